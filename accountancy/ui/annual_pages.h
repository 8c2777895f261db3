// The annual analysis pages of the checks: "Jaar rekening" with its charts, key figures and
// report, and "Instellen rekeningen" with the prefix lists of the account groups.
#pragma once

#include "accountancy/annual_analysis.h"
#include "accountancy/report_generator.h"
#include "accountancy/settings_files.h"

#include <QTabWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace kzo {
class ChartView;
}

namespace kzo::accountancy {

class AnnualPages : private ReportCharts {
public:
    AnnualPages();

    QWidget* reportPage() const { return TabSheet7; }
    QWidget* accountsPage() const { return TabSheet8; }
    void applySettings(const ProgramSettings& settings);
    void collectSettings(ProgramSettings& settings) const;

    // Recomputes the chart page that is shown.
    void pcGraphsChange();

private:
    enum Page {
        ProfitPerMonth,
        TurnoverPerMonth,
        ProfitAgainstLastYear,
        TurnoverAgainstLastYear,
        DebtorsAgainstTurnover,
        CreditorsAgainstCosts,
        AllYears,
        Ratios,
        Bookmarks
    };

    QWidget* makeReportPage();
    QWidget* makeAccountsPage();
    QWidget* chartPage(Page page, const QString& name, const QString& chart);
    Period period() const;
    PrefixLists prefixLists() const;
    // What a chart page shows; empty figures draw its chart bare.
    struct PageFigures {
        QList<ChartValue> slices;
        QList<Arrow> arrows;
        YearsComparison years;
    };
    // Sums the ledger of a report, or when there is none a reading of what the page shows.
    void compute(Page page, LedgerReading* report);
    void draw(Page page, const PageFigures& figures);
    void show(Page page, LedgerReading& report);
    void drawRatios();
    void BitBtn9Click();

    const KeyFigures& computeRatios(LedgerReading& ledger) override;
    void savePicture(int image, const QString& path, LedgerReading& ledger) override;
    void showBookmarks(const QStringList& lines) override;

    KeyFigures figures_;
    QDateEdit* DateTimePicker5;
    QDateEdit* DateTimePicker6;
    QComboBox* cbReport;
    QTabWidget* pcGraphs;
    QMap<Page, ChartView*> charts_;
    ChartView* DBChart5;
    ChartView* DBChart6;
    QPlainTextEdit* Mbookmarks;
    QMap<QString, QLineEdit*> prefixes_; // by the key of the program file
    QWidget* TabSheet7;
    QWidget* TabSheet8;
};

} // namespace kzo::accountancy
