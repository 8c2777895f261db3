// Imports an order file into a file administration, and prints each line of the import's log as it
// comes. With a count, it waits to be killed when it has logged that many new documents: inside
// the last one's transaction, whose debtor and head are written and whose lines are not.
//
//     import_orders <administration.fdb> <orders.xml> [<count>]
#include "host/core_link.h"
#include "platform/io/files.h"
#include "tests/support/scripted_user.h"
#include "webshop/order_import.h"

#include <QApplication>
#include <QFileInfo>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

class PrintedLog : public kzo::webshop::Log, public kzo::webshop::Progress {
public:
    explicit PrintedLog(int stopAt) : stopAt_(stopAt) {}

    void add(const QString& line) override
    {
        std::puts(line.toUtf8().constData());
        std::fflush(stdout);
        if (line.endsWith(" aangemaakt") && ++created_ == stopAt_) {
            for (;;)
                pause();
        }
    }
    void replaceAll(const QString& text) override { add(text); }
    void start(const QString&, qint64) override {}
    void at(qint64) override {}

private:
    int stopAt_;
    int created_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fputs("import_orders <administration.fdb> <orders.xml> [<count>]\n", stderr);
        return 2;
    }
    using namespace kzo;
    ScriptedUser user;
    const QString administration = QString::fromLocal8Bit(argv[1]);
    const QString folder = QFileInfo(administration).absolutePath() + u'/';
    const TDMQXCoreLink link(DatabaseAddress{.database = administration},
                             HostFolders{.program = folder + "program",
                                         .base = folder,
                                         .save = folder + QFileInfo(administration).baseName()});
    PrintedLog log(argc == 4 ? std::atoi(argv[3]) : 0);
    try {
        webshop::OrderImport(log, log, {})
            .run(QString::fromUtf8(readFile(QString::fromLocal8Bit(argv[2]))),
                 {{2008, 1, 1}, {0, 0}});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
