/*
 * Builds the tabs and keeps three data sets behind them: the checked bookings, the countries and
 * the transactions. The sales and purchase grids both look at ZQCheckData, so a check on either
 * page replaces what both of them show. Settings come in through applySettings, which puts one
 * period on both journal pages and on the transactions page, and go out through collectSettings,
 * which takes the period of one journal page. The button handlers read the editors at the moment
 * of the click, so a changed date or prefix has no effect before that.
 */
#include "accountancy/ui/check_pages.h"

#include "accountancy/accountant_backup.h"
#include "accountancy/administration_checks.h"
#include "accountancy/country_codes.h"
#include "accountancy/grid_file.h"
#include "accountancy/ui/admin_pages.h"
#include "accountancy/ui/year_end_dialog.h"
#include "host/core_link.h"
#include "platform/text/formats.h"
#include "platform/ui/analysis/analysis_grid.h"
#include "platform/ui/bound_editors.h"
#include "platform/ui/charts/drill_down_chart.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"
#include "platform/ui/memo.h"
#include "platform/ui/navigator.h"
#include "platform/ui/radio_group.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>

namespace kzo::accountancy {
namespace {

// The titles are more than captions: makeJournalPage sorts by "Datum" and runCheck filters on
// "Controle ok", so a title changed here has to change there as well. The description column holds
// an id, whose text is read through the core link for display.
QList<AnalysisColumn> checkColumns()
{
    return {{.title = "Trn nr", .column = "WTRANSACTIONID"},
            {.title = "Batch nr", .column = "WBATCHID"},
            {.title = "Datum", .column = "DDATE", .showAs = ShowAs::Date},
            {.title = "Referentie", .column = "SREFERENCE"},
            {.title = "Omschrijving",
             .column = "WDESCRIPTIONID",
             .display = [](const Value& id) { return coreLink().ReadDescription(id.toInt()); }},
            {.title = "Bedrag", .column = "FAMOUNT"},
            {.title = "Uitstaand", .column = "FOUTSTANDINGAMOUNT"},
            {.title = "Betaaldatum", .column = "DPAYMENTDATE", .showAs = ShowAs::Date},
            {.title = "Rekening nr", .column = "SACCOUNTCODE"},
            {.title = "Controle ok", .column = "BLINKSUSED", .showAs = ShowAs::CheckBox},
            {.title = "Rekening naam", .column = "SDESCRIPTION"},
            {.title = "Opmerking", .column = "SRESULT"}};
}

// Keeps a time next to the date, which the journal pages' date pickers do not; the transactions
// period needs it to end at 23:59 instead of at midnight.
QDateTimeEdit* momentPicker(const QString& name, const QDateTime& moment)
{
    auto* picker = named<QDateTimeEdit>(name, moment);
    picker->setCalendarPopup(true);
    return picker;
}

} // namespace

// The moments given to the two transaction pickers, 1 January 2010 0:00 and 31 December 2010
// 23:59, stand until applySettings replaces them.
CheckPages::CheckPages()
    : ZQCheckData(hostConnection()),
      countries_(hostConnection(), "COUNTRIES", "COUNTRIES_ID", DataSet::Updates::Immediate),
      transactions_(hostConnection()), sales_{Journal::Sales}, purchases_{Journal::Purchases},
      EDefCountryName(named<QLineEdit>("EDefCountryName", "Nederland")),
      dtTrnFrom(momentPicker("dtTrnFrom", QDateTime(QDate(2010, 1, 1), QTime(0, 0)))),
      dtTrnTo(momentPicker("dtTrnTo", QDateTime(QDate(2010, 12, 31), QTime(23, 59))))
{
    setObjectName("PageControl3");
    // A new country has no id yet and gets one just before it is stored; a changed country already
    // has its id and must keep it.
    countries_.beforePost = [this] {
        if (countries_["COUNTRIES_ID"].isNull())
            countries_.set("COUNTRIES_ID", nextCountryId());
    };
    // The grids need the list's columns before there is anything to check.
    checkBookings(ZQCheckData, {.journal = Journal::Sales}, [](const QString&) {});
    addTab(makeJournalPage(sales_, {"EDebPROFLOSSRange", "dtFrom", "dtTo", "MDebCheck", "cxGrid4"},
                           "Debiteuren", "OMZET", "Controle debiteuren"),
           "Debiteuren");
    addTab(makeJournalPage(
               purchases_,
               {"EPurRange", "DateTimePicker3", "DateTimePicker4", "MCredCheck", "cxGrid5"},
               "Controle crediteuren", "INKOPEN", "Controle crediteuren"),
           "Controle crediteuren");
    addTab(makeCorrectionsPage(), "Snelle correcties");
    // The page is remembered because PageControl3Change recognises it by its pointer, whatever its
    // position among the tabs.
    addTab(countriesPage_ = makeCountriesPage(), "Landen");
    addTab(makeTransactionsPage(), "Transacties");
    addTab(annual_.reportPage(), "Jaar rekening");
    addTab(annual_.accountsPage(), "Instellen rekeningen");
    // Connected after the last addTab: adding the first page already changes the current one, at a
    // moment when countriesPage_ has not been set.
    on(this, &QTabWidget::currentChanged, this, [this] { PageControl3Change(); });
}

// The names are read by position: prefixes, first date, last date, memo, grid. The buttons keep a
// reference to the page, so it has to live as long as the widgets do, as the members sales_ and
// purchases_ do.
QWidget* CheckPages::makeJournalPage(JournalPage& page, const QStringList& names,
                                     const QString& title, const QString& prefixLabel,
                                     const QString& checkCaption)
{
    page.prefixes = named<QLineEdit>(names[0]);
    // Both dates start empty; applySettings fills them in.
    page.from = datePicker(names[1], {});
    page.to = datePicker(names[2], {});
    page.memo = named<QPlainTextEdit>(names[3]);
    page.memo->setReadOnly(true);
    page.memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    page.grid = named<AnalysisGrid>(names[4], names[4], ZQCheckData, checkColumns());
    page.grid->sortBy("Datum");
    auto* fields = new FieldRows;
    fields->addRow(prefixLabel, page.prefixes);
    fields->addRow("Van", page.from);
    fields->addRow("Tot en met", page.to);
    const bool isSales = page.journal == Journal::Sales;
    auto* buttons = vbox(
        {button(checkCaption, isSales ? "BitBtn4" : "BitBtn6", [this, &page] { runCheck(page); }),
         button("Export", isSales ? "BitBtn5" : "BitBtn7",
                [&page] { exportToChosenFile(page.grid->analysis(), desktop()); })});
    // Button5Click works with the dates and the memo of the sales page, so the purchase page does
    // not get this button.
    if (isSales)
        buttons->addWidget(button("Factuurnummer controle", "Button5", [this] { Button5Click(); }));
    buttons->addStretch();
    auto* split = named<QSplitter>(title + "Split", Qt::Vertical);
    split->addWidget(page.memo);
    split->addWidget(page.grid);
    split->setStretchFactor(1, 3);
    split->setSizes({150, 450});
    return tabPage(title + "Page", vbox({hbox({fields, {buttons}, stretch}), {split, 1}}));
}

QWidget* CheckPages::makeCorrectionsPage()
{
    auto* fields = new FieldRows;
    fields->addRow("Land", EDefCountryName);
    EDefCountryName->setMaximumWidth(EDefCountryName->fontMetrics().averageCharWidth() * 40);
    return tabPage(
        "tsCorrections",
        vbox(
            {note("Zet rekeningen met geen land op\nVoor controle moeten de rekeningen "
                  "zijn \ningedeeld in een land.",
                  "Memo1"),
             fields,
             hbox({button("Zet rekeningen met geen land op", "Button4", [this] { Button4Click(); }),
                   stretch}),
             hbox({button("BTW en winst opschonen", "BitBtn8",
                          [this] {
                              // The dialog exists for this one click. openFor has to come before
                              // run, because run returns when the dialog has been closed.
                              TMainWintral dialog(window());
                              dialog.openFor(TMainWintral::Visit::CleanUp);
                              dialog.run();
                          }),
                   button("Boekhoudersbackup", "BAccBackup", [this] { BAccBackupClick(); }),
                   stretch}),
             stretch}));
}

QWidget* CheckPages::makeCountriesPage()
{
    // Grid, editors and navigator share countries_, so there is one current row for all of them
    // and no copying between them.
    auto* grid = named<DataGrid>("cxGrid2", countries_,
                                 QList<GridColumn>{{"Land", "COUNTRIES_NAME"},
                                                   {"ISO", "COUNTRIES_ISO_CODE_2"},
                                                   {"OB", "ICLCODE"}});
    QList<Choice> choices;
    // The label shows code and name together, while the value meant for ICLCODE is the code alone.
    for (const auto& [code, name] : euCodes)
        choices.append({QString(code) + ' ' + name, code});
    auto* codes = named<RadioGroup>("rgICLCODE", "Landen koppeling met OB aangifte", choices, 2);
    auto* name = named<QLineEdit>("COUNTRIES_NAME");
    bindEditor(name, countries_, "COUNTRIES_NAME");
    bindEditor(codes, countries_, "ICLCODE");
    auto* fields = new FieldRows;
    fields->addRow("Land", name);
    return tabPage(
        "tsCountries",
        hbox({{grid, 2}, {vbox({fields, codes, new Navigator(countries_), stretch}), 3}}));
}

QWidget* CheckPages::makeTransactionsPage()
{
    // Opened with two empty moments so that the grid and the chart have a data set to be built on;
    // the period of the pickers is first used in BitBtn11Click.
    openTransactions(transactions_, {}, {});
    const auto groups = [](GroupType type) {
        return TDataBaseRoutines::FillStringsWithReportingGroups(type);
    };
    auto* list = named<AnalysisGrid>(
        "cxGrid6Lijst", "cxGrid6Lijst", transactions_,
        transactionColumns(groups(GroupType::CostCentre1), groups(GroupType::CostCentre2)));
    auto* chart = named<DrillDownChart>(
        "cxGrid6Diagram", transactions_, "Datum overzicht",
        QList<AnalysisColumn>{
            {.title = "Rekening", .column = "SACCOUNT"},
            {.title = "Datum", .column = "DDATE", .showAs = ShowAs::Date, .isHidden = true},
            {.title = "Transacties", .column = "SREFERENCE"},
            {.title = "Transactie", .column = "WTRANSACTIONID"},
            {.title = "rekeningtype", .column = "WACCOUNTTYPEID", .isHidden = true},
            {.title = "Verlies en winst rekening", .column = "BINCOMEEXPENSE", .isHidden = true},
            {.title = "Verwerkingsnr", .column = "WBATCHID", .isHidden = true}},
        AnalysisColumn{.title = "Datum", .column = "DDATE", .showAs = ShowAs::Date},
        QList<AnalysisColumn>{{.title = "Bedrag", .column = "FAMOUNT", .isHidden = true},
                              {.title = "Debit", .column = "FDEBIT"},
                              {.title = "Credit", .column = "FCREDIT"}});
    // List and diagram are two views of transactions_, so one reload serves both.
    auto* levels = named<QTabWidget>("cxGrid6");
    levels->addTab(list, "Lijst");
    levels->addTab(chart, "Diagram");
    return tabPage(
        "tsTransactions",
        vbox({hbox({new QLabel("Van"), dtTrnFrom, new QLabel("Tot en met"), dtTrnTo,
                    button("Inladen", "BitBtn11", [this] { BitBtn11Click(); }), stretch}),
              {levels, 1}}));
}

void CheckPages::applySettings(const ProgramSettings& settings)
{
    sales_.prefixes->setText(settings.salesLedgers);
    purchases_.prefixes->setText(settings.purchaseLedgers);
    // Both journal pages start with the same period, but the user can change them apart from each
    // other afterwards.
    for (const JournalPage* page : {&sales_, &purchases_}) {
        page->from->setDate(settings.from);
        page->to->setDate(settings.to);
    }
    // A period of 1 January to 31 March becomes 1 January 0:00 to 31 March 23:59. Setting the
    // pickers does not load transactions; that waits for the button.
    dtTrnFrom->setDateTime(QDateTime(settings.from, QTime(0, 0)));
    // Up to and including the last minute of the period's last day.
    dtTrnTo->setDateTime(QDateTime(settings.to, QTime(23, 59)));
    annual_.applySettings(settings);
}

void CheckPages::collectSettings(ProgramSettings& settings) const
{
    settings.salesLedgers = sales_.prefixes->text();
    settings.purchaseLedgers = purchases_.prefixes->text();
    // Index 0 is the sales check because the constructor adds that page first; a page put before
    // it would make this pick the wrong dates. One period is saved, so if sales has January and
    // purchases has February while "Landen" is shown, February is saved and both pages get it at
    // the next applySettings.
    const JournalPage& period = currentIndex() == 0 ? sales_ : purchases_;
    settings.from = period.from->date();
    settings.to = period.to->date();
    annual_.collectSettings(settings);
}

void CheckPages::runCheck(JournalPage& page)
{
    page.memo->clear();
    // The memo and the grids are shown the result at the end, the grids with only the failed
    // bookings; a memo that grows by a line per finding takes longer than the check itself.
    QStringList findings;
    const auto write = [&findings](const QString& line) { findings.append(line); };
    {
        // The two locals below are undone in reverse order: show runs first, with the signals of
        // ZQCheckData still blocked, and then the blocker lets them through again.
        const QSignalBlocker quietly(ZQCheckData);
        // Runs on leaving the block, also when checkBookings throws, so the findings gathered up
        // to then still reach the memo.
        const QScopeGuard show([&] {
            showLog(*page.memo, findings);
            // Both grids are filtered, not just the one of this page, since the new bookings
            // appear in both.
            for (AnalysisGrid* grid : {sales_.grid, purchases_.grid})
                grid->filterOnly("Controle ok", "=" + flagText(false));
        });
        checkBookings(ZQCheckData,
                      {page.journal, page.prefixes->text(), page.from->date(), page.to->date()},
                      write);
    }
}

void CheckPages::Button4Click()
{
    if (!desktop().confirm("Weet u het zeker deze aanpassing kan niet ongedaan worden gemaakt!"))
        return;
    // The success message below is reached only when this call returns without an exception.
    setDefaultCountry(EDefCountryName->text());
    desktop().ask("Landen zijn aangepast!", MessageType::Confirmation, Buttons::Ok);
}

// The host takes the backup over only once the dialog is closed, and only one confirmed in it.
void CheckPages::BAccBackupClick()
{
    TMainWintral dialog(window());
    dialog.openFor(TMainWintral::Visit::Backup);
    dialog.run();
    // openFor has told the dialog not to ask for the host copy itself, so it is asked for here,
    // once. It takes a backup confirmed in the dialog, a restored file that is really there and a
    // window that is not modal.
    if (dialog.hasConfirmedBackup() && QFileInfo(restoredBackup()).isFile() && !window()->isModal())
        RequestHostCopy();
}

void CheckPages::Button5Click()
{
    // The memo is shared with runCheck, so this replaces the findings of the last sales check,
    // while the grid keeps its bookings. The prefixes play no part here; the two dates are the
    // whole selection.
    sales_.memo->clear();
    for (const QString& line : invoiceNumberCheck(sales_.from->date(), sales_.to->date()))
        sales_.memo->appendPlainText(line);
}

void CheckPages::BitBtn11Click()
{
    openTransactions(transactions_, dtTrnFrom->dateTime(), dtTrnTo->dateTime());
}

void CheckPages::PageControl3Change()
{
    // The query runs again on each visit to the page, so the list shows the countries as they are
    // stored at that moment, sorted by name.
    if (currentWidget() == countriesPage_)
        countries_.open("Select * from countries\norder by countries_name");
}

} // namespace kzo::accountancy
