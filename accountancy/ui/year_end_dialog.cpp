/*
 * Lets the user choose the accounts and the journal for the yearly clearing, and runs that
 * clearing from two pages built alike, one for the private accounts and the result and one for the
 * tax. A caller may use openFor first to narrow the tabs; run then loads the saved choices, and
 * UpdateTabs shows a clearing page only when the choices suffice for it. Each pick goes through
 * UpdateTabs again. Closing writes the choices back, provided they were loaded.
 */
#include "accountancy/ui/year_end_dialog.h"

#include "accountancy/accountant_backup.h"
#include "accountancy/settings_files.h"
#include "accountancy/ui/admin_pages.h"
#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/ui/lookup_field.h"
#include "platform/text/formats.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QWindow>

namespace kzo::accountancy {
namespace {

// Serves as the starting width and, in refresh, as the least width.
constexpr int yearColumnWidth = 150;

// Active balance accounts of the plain account type.
LookupField* accountField(const QString& edit, const QString& button)
{
    // The extra condition starts with "and", the one for the journals in the constructor with
    // "where", so each has to fit the query of its own select type.
    return new LookupField(edit, button,
                           LookupRequest{.caption = "Selecteer rekening",
                                         .context = "WINTRA",
                                         .selectType = selectType::allLedgerAccounts,
                                         .type = LookupType::Account,
                                         .extraWhere =
                                             " and BInActive = 0 and BIncomeExpense = 0 and "
                                             "WaccountTypeID = 0"},
                           TDataBaseRoutines::GetAccountFullDescription);
}

QPlainTextEdit* helpMemo(const QString& name, const QString& text)
{
    auto* memo = named<QPlainTextEdit>(name, text);
    memo->setReadOnly(true);
    return memo;
}

} // namespace

TMainWintral::TMainWintral(QWidget* owner)
    : Form("MainWintral", "Tidora setup and process", owner),
      PageControl1(named<QTabWidget>("PageControl1")),
      ETaxPayments(accountField("ETaxPayments", "BBInput")),
      EFromPrivate(accountField("EFromPrivate", "BitBtn2")),
      EToPrivate(accountField("EToPrivate", "BitBtn3")),
      EClearPrivate(accountField("EClearPrivate", "BitBtn4")),
      EBatch(new LookupField("EBatch", "BitBtn6",
                             LookupRequest{.caption = "Selecteer journaal",
                                           .context = "WINTRA",
                                           .selectType = selectType::journals,
                                           .type = LookupType::Journal,
                                           .extraWhere = " where BCashbook = 0"},
                             TDataBaseRoutines::GetBatchNameById)),
      cbTimeReg(named<QCheckBox>("cbTimeReg", "Activeer tijdsregsitratie")),
      cbAdminDb(named<QCheckBox>("cbAdminDb", "Boekhouders database")),
      Label6(named<QLabel>("Label6"))
{
    // A window, not a dialog: it gets a taskbar button of its own.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    // private_ is filled in two steps: makeClearingPage sets its grid, and the returned widget
    // becomes its page, by which UpdateTabs finds the tab. The same goes for tax_ below.
    PageControl1->addTab(
        private_.page = makeClearingPage(
            private_, "TabSheet1", "StringGrid1", "BitBtn5", "Bcorrectlastpriv",
            "Per boekjaar staat hier wat er op de privérekeningen en als resultaat nog open "
            "staat. Opschonen boekt het oudste jaar dat nog niet op \"Check\" staat naar de "
            "rekening \"Prive saldo boeken\", als beginbalans via het gekozen journaal. Druk "
            "zo vaak op Opschonen, jaar na jaar, tot elk jaar \"Check\" toont."),
        "Verlies en winst");
    PageControl1->addTab(
        tax_.page = makeClearingPage(
            tax_, "tsTax", "StringGrid2", "BitBtn7", "Button1",
            "Per boekjaar staat hier de btw die van de jaren ervoor is blijven staan. "
            "Opschonen boekt die, voor het oudste jaar dat nog niet op \"Check\" staat, naar de "
            "rekening \"Afdrachten BTW rekening\", op de dag voor het begin van het jaar. Druk "
            "zo vaak op Opschonen, jaar na jaar, tot elk jaar \"Check\" toont."),
        "BTW");
    PageControl1->addTab(TabSheet2 = makeSetupPage(), "Setup");
    PageControl1->addTab(TabSheet3 = makeBackupPage(), "Boekhoudersbackup");
    // A pick can complete or break the set of accounts that a clearing needs, so each of the five
    // fields has the tabs judged anew.
    for (LookupField* field : {ETaxPayments, EFromPrivate, EToPrivate, EClearPrivate, EBatch})
        on(field, &LookupField::picked, this, [this] { UpdateTabs(); });
    auto* close = okButton("Sluiten", "BitBtn1");
    setLayout(vbox({{PageControl1, 1}, hbox({stretch, close})}));
    startAt(544, 506);
}

QWidget* TMainWintral::makeClearingPage(ClearingPage& page, const QString& name,
                                        const QString& gridName, const QString& refreshName,
                                        const QString& cleanName, const QString& help)
{
    // Starts without rows, which refresh adds; the three columns match the three cells that it
    // writes per year. The buttons keep a reference to the page, so it has to be a member of the
    // dialog.
    page.grid = named<QTableWidget>(gridName, 0, 3);
    page.grid->setHorizontalHeaderLabels({"Jaar", "Type", "Correctie"});
    page.grid->setColumnWidth(0, yearColumnWidth);
    page.grid->horizontalHeader()->setStretchLastSection(true);
    page.grid->verticalHeader()->hide();
    page.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return tabPage(
        name,
        vbox({{page.grid, 2},
              {helpMemo(name + "Help", help), 1},
              hbox({button("Ververs", refreshName, [this, &page] { refresh(page); }),
                    button("Opschonen", cleanName, [this, &page] { cleanUp(page); }), stretch})}));
}

QWidget* TMainWintral::makeSetupPage()
{
    auto* fields = new FieldRows;
    fields->addRow("Afdrachten BTW rekening", ETaxPayments);
    fields->addRow("Prive rekeningen vanaf", EFromPrivate);
    fields->addRow("Prive rekeningen tot en met", EToPrivate);
    fields->addRow("Prive saldo boeken", EClearPrivate);
    fields->addRow("Verwerkings jounraal", EBatch);
    fields->addRow(cbTimeReg);
    fields->addRow(cbAdminDb);
    return tabPage(
        "TabSheet2",
        vbox({fields,
              helpMemo("Memo2",
                       "Afdrachten BTW rekening: de rekening waarop de btw van vorige jaren wordt "
                       "geboekt.\nPrive rekeningen vanaf en tot en met: de reeks privérekeningen, "
                       "bijvoorbeeld van 0700 tot en met 0799.\nPrive saldo boeken: de rekening "
                       "waarop de privé-saldi en de winst worden geboekt.\nVerwerkings jounraal: "
                       "het journaal (geen kasboek) waarin de correcties worden geboekt.\n"
                       "Activeer tijdsregsitratie: registreer de tijd per administratie.\n"
                       "Boekhouders database: dit is de administratie van het kantoor zelf."),
              hbox({button("About", "Button2",
                           [] {
                               desktop().tell("Tidora, tijdregistratie en jaarafsluiting voor het "
                                              "administratiekantoor. Door het Tidora-team, "
                                              "2026. https://www.tidora.example");
                           }),
                    stretch})}));
}

ModalResult TMainWintral::run()
{
    // Without an administration the dialog opens unloaded, and closing it saves nothing.
    if (DMQXCoreLink) {
        // The values go first, because UpdateTabs judges the ids that are in the fields.
        LoadValues();
        UpdateTabs();
    } else {
        desktop().tell("Open eerst een administratie!");
    }
    return showModal();
}

QWidget* TMainWintral::makeBackupPage()
{
    return tabPage(
        "TabSheet3",
        vbox({{helpMemo("Memo1",
                        "1. Ontvang de backup van de klant (een .FDB-bestand of een ZIP-archief "
                        "daarmee).\n2. Maak of open in het programma een administratie voor de "
                        "klant.\n3. Lees de backup in met \"Inlezen in deze administratie\": de "
                        "gegevens van de klant komen op de plaats van de open administratie, met "
                        "een markering van het moment van inlezen.\n4. Boek de correcties (geen "
                        "terugboekingen).\n5. \"Export changes\" maakt de exportbestanden met "
                        "wat na de markering is geboekt.\n6. De klant leest ze in met de import "
                        "van documenten."),
               1},
              Label6,
              hbox({button("Inlezen in deze administratie", "Button3", [this] { Button3Click(); }),
                    button("Export changes", "BitBtn8", [this] { BitBtn8Click(); }), stretch})}));
}

// Opened from the time-registration window it is no transient of that window either.
void TMainWintral::showEvent(QShowEvent* event)
{
    if (QWindow* handle = windowHandle())
        handle->setTransientParent(nullptr);
    Form::showEvent(event);
}

void TMainWintral::openFor(Visit visit)
{
    // Marks that another window opened the dialog: Button3Click then leaves the request for the
    // host copy to that caller and closes the dialog after a restore.
    BNoAutoOpen = true;
    // A clean-up visit shows the setup without the backup page, and a backup visit the reverse.
    // The two clearing tabs are not touched here; UpdateTabs decides on them when run is called.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), visit == Visit::CleanUp);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), visit == Visit::Backup);
    PageControl1->setCurrentWidget(visit == Visit::CleanUp ? TabSheet2 : TabSheet3);
}

void TMainWintral::Button3Click()
{
    const Restore restore = restoreBackup(desktop());
    // A confirmed backup is always noted for hasConfirmedBackup, but the host copy is requested
    // here only when the dialog was not opened through openFor.
    if (restore == Restore::Confirmed) {
        confirmedBackup_ = true;
        if (!BNoAutoOpen)
            RequestHostCopy();
    }
    // After openFor, a restore that was done closes the dialog even if it was not confirmed, and
    // the caller tells the two apart with hasConfirmedBackup. With NotDone the dialog stays open
    // for another try.
    if (BNoAutoOpen && restore != Restore::NotDone)
        done(int(ModalResult::Ok));
}

void TMainWintral::BitBtn8Click()
{
    const bool exported = exportChanges(desktop());
    // The count is renewed whether or not the export succeeded; the folder opens only after
    // success.
    showChangesCount();
    if (exported)
        openAdministrationFolder(desktop());
}

void TMainWintral::showChangesCount()
{
    Label6->setText("Transacties klaar voor export " + QString::number(changesReadyForExport()));
}

// Closing is never refused: an error while saving is shown, and the dialog closes all the same.
bool TMainWintral::FormCloseQuery()
{
    // Without loaded values the fields do not show what is stored, and saving them would overwrite
    // the stored choices.
    if (isLoaded_)
        runGuarded([this] { SaveValues(); });
    return true;
}

YearEndAccounts TMainWintral::accounts() const
{
    // Filled by position, so the order has to follow the members of YearEndAccounts. The five ids
    // come from fields of one type, and two that were swapped would still compile.
    return {ETaxPayments->id(), EFromPrivate->id(), EToPrivate->id(), EClearPrivate->id(),
            EBatch->id()};
}

void TMainWintral::LoadValues()
{
    IniFile administration = IniFile::administration();
    // When the file cannot be loaded, the fields stay as they were built, and the loading goes on
    // with the shared file.
    if (administration.load()) {
        ETaxPayments->setId(administration.id("TAXPAY"));
        EFromPrivate->setId(administration.id("FROMPRIV"));
        EToPrivate->setId(administration.id("TOPRIV"));
        EClearPrivate->setId(administration.id("PRIVCLEAR"));
        EBatch->setId(administration.id("BATCH"));
        cbAdminDb->setChecked(administration.flag("ADMINDB"));
    }
    IniFile shared = IniFile::shared();
    if (shared.load())
        cbTimeReg->setChecked(shared.flag("TIMEREG"));
    showChangesCount();
    // Set last: an exception on the way here leaves it false, and closing the dialog then does not
    // save fields that were filled only in part.
    isLoaded_ = true;
}

void TMainWintral::SaveValues()
{
    IniFile administration(IniFile::administration().path());
    const YearEndAccounts chosen = accounts();
    // The keys have to stay paired with those in LoadValues, or a choice comes back in another
    // field.
    administration.set("TAXPAY", QString::number(chosen.taxPayments));
    administration.set("FROMPRIV", QString::number(chosen.fromPrivate));
    administration.set("TOPRIV", QString::number(chosen.toPrivate));
    administration.set("PRIVCLEAR", QString::number(chosen.clearPrivate));
    administration.set("BATCH", QString::number(chosen.journal));
    administration.setFlag("ADMINDB", cbAdminDb->isChecked());
    administration.save();
    IniFile shared = IniFile::shared();
    // Loaded first because only TIMEREG is set here; the other entries have to come from what the
    // file already holds.
    shared.load();
    shared.setFlag("TIMEREG", cbTimeReg->isChecked());
    shared.save();
}

void TMainWintral::UpdateTabs()
{
    const YearEndAccounts chosen = accounts();
    // The tab is looked up by its page, so this does not depend on the order of the tabs. A hidden
    // page is not refreshed below, which saves computing years that nobody sees.
    PageControl1->setTabVisible(PageControl1->indexOf(tax_.page), chosen.canClearTax());
    PageControl1->setTabVisible(PageControl1->indexOf(private_.page), chosen.canClearPrivate());
    if (chosen.canClearPrivate())
        refresh(private_);
    if (chosen.canClearTax())
        refresh(tax_);
}

void TMainWintral::refresh(ClearingPage& page)
{
    // The years are kept in the page because cleanUp works on them later, not on the text in the
    // grid.
    page.years = yearOverview(page.clearing, accounts());
    QTableWidget& grid = *page.grid;
    // With no years to show, the grid disappears instead of standing there empty.
    grid.setVisible(!page.years.isEmpty());
    grid.setRowCount(int(page.years.size()));
    const QString type = page.clearing == Clearing::Tax ? "Tax" : "Private";
    for (int row = 0; row < int(page.years.size()); ++row) {
        const YearRow& year = page.years[row];
        // A clean year reads "Check" in place of its amount. A year that is not clean and has an
        // amount of 250 shows that number as formatNumber writes it.
        const QStringList cells{formatDate(year.start) + "/" + formatDate(year.end), type,
                                year.isClean() ? "Check" : formatNumber(year.amount)};
        for (int column = 0; column < 3; ++column)
            grid.setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // At least as wide as a long date format needs.
    grid.resizeColumnToContents(0);
    // The fitted width counts only when it is larger: a content width of 180 stays 180, and one of
    // 120 becomes 150.
    grid.setColumnWidth(0, std::max(grid.columnWidth(0), yearColumnWidth));
}

void TMainWintral::cleanUp(ClearingPage& page)
{
    // Works from the years of the last refresh but with the accounts as they are chosen now.
    // UpdateTabs keeps the two in step by refreshing after each pick.
    const CleanUp done = cleanUpYear(page.clearing, page.years, accounts(), desktop());
    // After Posted the list has to be read again, since the next click starts from it. NotPosted
    // refreshes too; after any other outcome the grid stays as it is.
    if (done == CleanUp::Posted || done == CleanUp::NotPosted)
        refresh(page);
}

} // namespace kzo::accountancy
