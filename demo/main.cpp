// kzodemo --data DIR: makes DIR/demo.fdb and its sample files.
#include "demo/demo.h"
#include "platform/ui/qt_desktop.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

// Reaching the end of the try block returns 0, an exception prints its text and returns 1, and a
// missing --data ends with 2, as showHelp does not return.
int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Maakt de demo-administratie.");
    parser.addHelpOption();
    parser.addOption({"data", "De gegevensmap.", "DIR"});
    parser.process(application);
    if (!parser.isSet("data"))
        parser.showHelp(2);

    kzo::QtDesktop desktop;
    // The history asks desktop() for the date, so it is installed before makeDemo runs.
    kzo::installDesktop(&desktop);
    kzo::demo::makeDemo(QDir(parser.value("data")).absolutePath());
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
