// The setup-and-process dialog: the accounts and the journal of the year-end bookings, the two
// switches of the time registration, and the pages that clean up the past years.
#pragma once

#include "accountancy/year_end.h"
#include "platform/ui/form.h"

class QCheckBox;
class QLabel;
class QTabWidget;
class QTableWidget;

namespace kzo {
class LookupField;
}

namespace kzo::accountancy {

class TMainWintral : public Form {
public:
    explicit TMainWintral(QWidget* owner = nullptr);

    // Loads the settings first; without an open administration it says so and loads nothing.
    ModalResult run();

    // Opened from the time-registration window, the dialog shows one of its two pages and leaves
    // taking a backup over to that window.
    enum class Visit { CleanUp, Backup };
    void openFor(Visit visit);
    // A backup was read in, checked and confirmed during this run.
    bool hasConfirmedBackup() const { return confirmedBackup_; }

protected:
    bool FormCloseQuery() override;
    void showEvent(QShowEvent* event) override;

private:
    struct ClearingPage {
        Clearing clearing;
        QTableWidget* grid;
        QList<YearRow> years;
        QWidget* page;
    };

    QWidget* makeClearingPage(ClearingPage& page, const QString& name, const QString& gridName,
                              const QString& refreshName, const QString& cleanName,
                              const QString& help);
    QWidget* makeSetupPage();
    QWidget* makeBackupPage();
    void Button3Click();
    void BitBtn8Click();
    void showChangesCount();
    YearEndAccounts accounts() const;
    void LoadValues();
    void SaveValues();
    void UpdateTabs();
    void refresh(ClearingPage& page);
    void cleanUp(ClearingPage& page);

    bool isLoaded_ = false;
    bool BNoAutoOpen = false;
    bool confirmedBackup_ = false;
    QTabWidget* PageControl1;
    LookupField* ETaxPayments;
    LookupField* EFromPrivate;
    LookupField* EToPrivate;
    LookupField* EClearPrivate;
    LookupField* EBatch;
    QCheckBox* cbTimeReg;
    QCheckBox* cbAdminDb;
    QLabel* Label6;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    ClearingPage private_{Clearing::Private};
    ClearingPage tax_{Clearing::Tax};
};

} // namespace kzo::accountancy
