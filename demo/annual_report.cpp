// The annual work in the demo: a Dutch report template with the figures, a table per account and
// the charts, and the query files that it uses; and the accounts of the year-end clean-up.
#include "accountancy/settings_files.h"
#include "demo/demo.h"
#include "host/codes.h"
#include "platform/desktop.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/text/ansi.h"

namespace kzo::demo {

void addAnnualReport(const QString& baseFolder)
{
    const QString templates = baseFolder + "templates/";
    makeFolder(templates + "SQL");
    writeFile(templates + "Jaarrekening.rtf", toAnsi(readResource("demo/report/Jaarrekening.rtf")));
    for (const char* query : {"BEDRIJF", "BOEKINGEN", "REKENINGEN"}) {
        const QString file = QString("SQL/") + query + ".txt";
        writeFile(templates + file, toAnsi(readResource("demo/report/" + file)));
    }
}

} // namespace kzo::demo

namespace kzo::demo {

void addYearEnd()
{
    accountancy::IniFile settings = accountancy::IniFile::administration();
    settings.set("TAXPAY", QString::number(accountId("1590")));
    settings.set("FROMPRIV", QString::number(accountId("0700")));
    settings.set("TOPRIV", QString::number(accountId("0710")));
    settings.set("PRIVCLEAR", QString::number(accountId("0600")));
    settings.set("BATCH", QString::number(standard::generalJournal));
    settings.setFlag("ADMINDB", false);
    settings.save();

    // The checks open on last year, whose books are complete; the annual analysis starts on a
    // period of its own, so last year is chosen there. The interest of the loan (9000) is a figure
    // of its own, not an operating cost.
    accountancy::IniFile program = accountancy::IniFile::program();
    accountancy::ProgramSettings window;
    if (program.load())
        window.readFrom(program);
    const int lastYear = desktop().today().year() - 1;
    window.from = QDate(lastYear, 1, 1);
    window.to = QDate(lastYear, 12, 31);
    window.prefixes["EOPERATECOST"] = "4,5,6";
    window.prefixes["EINTREST"] = "9";
    window.writeTo(program);
    program.save();
}

} // namespace kzo::demo
