// "Genereer document" on the "Jaar rekening" page over three years of a ledger, with the demo's
// template and query files: the key figures, the charts, the query files and the document.
#include "accountancy/settings_files.h"
#include "accountancy/ui/check_pages.h"
#include "bench/benchmark.h"
#include "bench/ledger.h"
#include "platform/db/statement.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/text/ansi.h"
#include "tests/support/controls.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>

namespace kzo {
namespace {

const QDate from(2024, 1, 1);
const QDate to(2024, 12, 31);

// The demo's template and query files, as a user keeps them in the base folder.
void copyTemplate(const QString& folder)
{
    const QString source = KZO_SOURCE_DIR "/demo/report/";
    makeFolder(folder + "SQL");
    copyFile(source + "Jaarrekening.rtf", folder + "Jaarrekening.rtf");
    for (const QString& name : QDir(source + "SQL").entryList(QDir::Files))
        copyFile(source + "SQL/" + name, folder + "SQL/" + name);
}

// The ledger read once, as the figures and charts need it, then the query files as they stand,
// with the period filled in.
Decimal reportBarely(Connection& connection, const QString& folder)
{
    const Decimal turnover = sumLedgerBarely(connection, Sums::PerMonth);
    for (const QString& name : QDir(folder + "SQL").entryList(QDir::Files)) {
        QString sql = fromAnsi(readFile(folder + "SQL/" + name));
        sql.replace("<@FROMDATE@>", from.toString("''yyyy-MM-dd''"))
            .replace("<@TODATE@>", to.toString("''yyyy-MM-dd''"));
        Statement query(connection, sql);
        for (query.open({}); query.next();) {
        }
    }
    return turnover;
}

const Benchmark annualReport("annual-report", 2'000'000, [](int rows, Stopwatch& time) {
    BenchAdministration administration;
    Connection& connection = administration.db();
    const Decimal turnover = fillLedger(administration, rows);
    const QString templates = administration.link->GetLocalBaseDir() + "templates/";
    copyTemplate(templates);

    accountancy::CheckPages pages;
    pages.applySettings(accountancy::ProgramSettings());
    pages.resize(1200, 800);
    pages.show();
    for (int page = 0; page < pages.count(); ++page) {
        if (pages.tabText(page) == "Jaar rekening")
            pages.setCurrentIndex(page);
    }
    control<QDateEdit>(pages, "DateTimePicker5").setDate(from);
    control<QDateEdit>(pages, "DateTimePicker6").setDate(to);
    choose(pages, "cbReport", "Jaarrekening");
    for (int round = 0; round < time.rounds; ++round) {
        administration.user.clock = administration.user.clock.addSecs(1);
        time.job([&] {
            click(pages, "BitBtn9");
            QApplication::processEvents();
        });
        time.floor([&] {
            if (reportBarely(connection, templates) != turnover)
                throw Error("The floor's turnover is not the ledger's.");
        });
    }
    const QStringList documents =
        QDir(administration.link->GetLocalSaveDir()).entryList({"Output*"}, QDir::Dirs);
    if (documents.size() != time.rounds || administration.user.opened.size() != time.rounds)
        throw Error("Not every round wrote and opened its document.");
});

} // namespace
} // namespace kzo
