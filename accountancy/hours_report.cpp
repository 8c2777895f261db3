#include "accountancy/hours_report.h"

#include "platform/io/files.h"

namespace kzo::accountancy {

void openHoursReport(DataSet& report, QDate from, QDate to)
{
    report.open(readResource("accountancy/hours_report.sql"), {from, to});
}

QList<AnalysisColumn> hoursReportColumns()
{
    // The group's caption takes the first column, so the hidden one comes last. Both sums are
    // whole numbers; the minutes give the exact time.
    return {{.title = "Werkzaamheden", .column = "TIMENAME"},
            {.title = "Start", .column = "DDATESTART"},
            {.title = "Eind", .column = "DDATEEND"},
            {.title = "Uren", .column = "HOURES", .places = 2, .sumLabel = "Totaal uren : "},
            {.title = "Minuten", .column = "MINUTES", .sumLabel = "Totaal minuten : "},
            {.title = "Naam", .column = "SNAME", .isHidden = true}};
}

} // namespace kzo::accountancy
