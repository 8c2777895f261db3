// The annual report in the demo: a Dutch template with the figures, a table per account and the
// charts, and the query files that it uses.
#include "demo/demo.h"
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
