// kzohost [--data DIR] [administration.fdb]
#include "hostapp/host.h"
#include "hostapp/main_window.h"
#include "platform/db/engine_signals.h"
#include "platform/io/paths.h"
#include "platform/ui/guard.h"
#include "platform/ui/qt_desktop.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

using namespace kzo;

namespace {

void speakDutch(QTranslator& translator)
{
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    if (translator.load("qtbase_nl", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
}

// Once a signal has stopped the database engine, what the plug-ins still report while their
// windows close goes to the terminal: nobody is left to answer a message, and the host must end.
class ClosingDesktop : public QtDesktop {
public:
    ModalResult ask(const QString& text, MessageType, Buttons buttons) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return buttons == Buttons::Ok ? ModalResult::Ok : ModalResult::No;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("kzohost");
    QApplication::setQuitOnLastWindowClosed(false);
    QTranslator translator;
    speakDutch(translator);

    const QCommandLineOption data("data", "De map met gegevens.", "map",
                                  QDir::home().filePath(".local/share/kzohost"));
    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addOption(data);
    arguments.addPositionalArgument("administratie", "Standaard demo.fdb in die map.", "[bestand]");
    arguments.process(application);
    const QDir folder(QDir(arguments.value(data)).absolutePath());
    const QString file = arguments.positionalArguments().value(0, folder.filePath("demo.fdb"));

    QtDesktop screen;
    installDesktop(&screen);
    ClosingDesktop closing;
    std::unique_ptr<TDMQXCoreLink> link;
    Host host(folder.path(),
              filesMatching(QApplication::applicationDirPath() + "/../plugins", "*.kz5"), link);
    QObject::connect(&host.mainWindow(), &MainWindow::closed, &application,
                     [] { QApplication::exit(); });
    // Ctrl+C or a kill has stopped the database engine: the host ends too.
    whenTheEngineIsStoppedBySignal([&closing] {
        QMetaObject::invokeMethod(
            qApp,
            [&closing] {
                installDesktop(&closing);
                QApplication::exit(1);
            },
            Qt::QueuedConnection);
    });
    host.mainWindow().show();
    runGuarded([&] { host.openAdministration({.database = QFileInfo(file).absoluteFilePath()}); });
    return QApplication::exec();
}
