// The "Controles" pages of the time-registration window: the sales and purchase checks with the
// invoice-number check, quick corrections, the countries' codes, the transactions view and the
// annual analysis.
#pragma once

#include "accountancy/booking_check.h"
#include "accountancy/settings_files.h"
#include "accountancy/ui/annual_pages.h"

#include <QTabWidget>

class QDateEdit;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;

namespace kzo {
class AnalysisGrid;
}

namespace kzo::accountancy {

class CheckPages : public QTabWidget {
public:
    CheckPages();

    void applySettings(const ProgramSettings& settings);
    // The period comes from the purchase check when that page, or any but the sales check's, is
    // shown.
    void collectSettings(ProgramSettings& settings) const;

private:
    struct JournalPage {
        Journal journal;
        QLineEdit* prefixes;
        QDateEdit* from;
        QDateEdit* to;
        QPlainTextEdit* memo;
        AnalysisGrid* grid;
    };

    QWidget* makeJournalPage(JournalPage& page, const QStringList& names, const QString& title,
                             const QString& prefixLabel, const QString& checkCaption);
    QWidget* makeCorrectionsPage();
    QWidget* makeCountriesPage();
    QWidget* makeTransactionsPage();
    void runCheck(JournalPage& page);
    void Button4Click();
    void BAccBackupClick();
    void Button5Click();
    void BitBtn11Click();
    void PageControl3Change();

    DataSet ZQCheckData;
    DataSet countries_;
    DataSet transactions_;
    JournalPage sales_;
    JournalPage purchases_;
    QLineEdit* EDefCountryName;
    QDateTimeEdit* dtTrnFrom;
    QDateTimeEdit* dtTrnTo;
    QWidget* countriesPage_;
    AnnualPages annual_;
};

} // namespace kzo::accountancy
