// The hours report: every session of a period, by administration and activity.
#pragma once

#include "platform/ui/analysis/analysis.h"

namespace kzo::accountancy {

// Invoiced or not; sessions without an administration or activity are listed too.
void openHoursReport(DataSet& report, QDate from, QDate to);

// Grouped by the administration's name, hidden itself, and summed in minutes and hours.
QList<AnalysisColumn> hoursReportColumns();

} // namespace kzo::accountancy
