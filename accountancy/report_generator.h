// The annual report: an RTF template whose tags are filled with the key figures, pictures of the
// charts and the results of query files, written into a new output folder.
#pragma once

#include "accountancy/key_figures.h"

namespace kzo::accountancy {

// The charts, in the order of their tags.
struct ReportImage {
    const char* name;
    const char* file;
};
inline constexpr ReportImage reportImages[] = {
    {"IMGPROF", "Proffit.bmp"},
    {"IMGTURN", "Turnover.bmp"},
    {"IMGTURNVSLY", "Turnovervslastyear.bmp"},
    {"IMGPROFVSLY", "Proffitvslastyear.bmp"},
    {"IMGTURNVSDEB", "TurnovervsDebtor.bmp"},
    {"IMGCOSTVSCRED", "CostrvsCredtor.bmp"},
    {"RATIO1", "Ratio1.bmp"},
    {"RATIO2", "Ratio2.bmp"},
    {"IMGYEARS", "years.bmp"},
};

// What the generator asks of the window that shows the charts. Both sum the report's ledger.
class ReportCharts {
public:
    virtual ~ReportCharts() = default;
    // Shows the "Ratios" page and computes the key figures.
    virtual const KeyFigures& computeRatios(LedgerReading& ledger) = 0;
    // Shows and computes the chart's page, but for the two ratio charts, and saves its picture.
    virtual void savePicture(int image, const QString& path, LedgerReading& ledger) = 0;
    // One line per entry, before any is filled in.
    virtual void showBookmarks(const QStringList& lines) = 0;
};

// NAME=value; a value that begins with "@" marks a query file.
struct Bookmark {
    QString name;
    QString value;

    bool isQuery() const { return value.startsWith(u'@'); }
};

// The templates in the base folder, by name.
QStringList reportTemplates();

struct ReportRequest {
    QString templateName;
    Period period;
    bool listBookmarks = false;
};

// Writes Jaarrekening.rtf into a new output folder and opens that folder. Nothing is created when
// the template or a prefix list is missing; a failing query file leaves the folder without a
// document.
// Gives the folder.
QString generateReport(const ReportRequest& request, ReportCharts& charts);

// Text from the database as RTF shows it.
QString rtfText(const QString& text);

} // namespace kzo::accountancy
