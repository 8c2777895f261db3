/*
 * Builds four tab pages over the row sets of a shared TimeBook and handles their buttons, filters
 * and double clicks. The grids show the book's sets directly, so a filter only reopens a set with
 * another query. The report page has a set of its own, filled for the chosen period. Invoicing and
 * consolidating work on the sessions that the grid leaves visible, passed on as keys. The page
 * builders use controls made in the constructor's initialisers, so those must exist first.
 */
#include "accountancy/ui/admin_pages.h"

#include "accountancy/grid_file.h"
#include "accountancy/hours_report.h"
#include "accountancy/invoicing.h"
#include "accountancy/settings.h"
#include "host/routines/database_routines.h"
#include "host/routines/stock_routines.h"
#include "host/ui/lookup.h"
#include "platform/text/formats.h"
#include "platform/ui/analysis/analysis_grid.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"
#include "platform/ui/navigator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace kzo::accountancy {

QDateEdit* datePicker(const QString& name, QDate date)
{
    auto* picker = named<QDateEdit>(name, date);
    picker->setCalendarPopup(true);
    return picker;
}

// The margin is half the font's height, so it grows with the font: a height of 16 pixels gives 8
// on each side.
QWidget* tabPage(const QString& name, QLayout* content)
{
    QWidget* page = panel(name, content);
    const int margin = page->fontMetrics().height() / 2;
    content->setContentsMargins(margin, margin, margin, margin);
    return page;
}

// The width follows from the font: four plus signs and one line height, so with a plus of 8 pixels
// and a height of 16 it is 48.
QPushButton* addButton(const QString& name, std::function<void()> handler)
{
    QPushButton* plus = button("+", name, std::move(handler));
    plus->setToolTip("Werkzaamheid toevoegen");
    plus->setFixedWidth(plus->fontMetrics().horizontalAdvance("+") * 4
                        + plus->fontMetrics().height());
    return plus;
}

// The report set shares the book's connection, so the book must outlive these pages. The grid
// pointers have no value until the page builders in the body set them.
AdminPages::AdminPages(TimeBook& book)
    : book_(book), ZReportData(book.connection()), mroundto(named<QLineEdit>("mroundto", "15")),
      cbAsQuote(named<QCheckBox>("cbAsQuote", "Als offerte")),
      cbProcfilter(named<QComboBox>("cbProcfilter")),
      DateTimePicker1(datePicker("DateTimePicker1", desktop().today().addDays(-30))),
      DateTimePicker2(datePicker("DateTimePicker2", desktop().today())),
      cbFilterstock(named<QComboBox>("cbFilterstock")), cbFilterDeb(named<QComboBox>("cbFilterDeb"))
{
    setObjectName("PageControl2");
    addTab(makeProcessingPage(), "Verwerken");
    addTab(makeReportPage(), "Rapportage");
    addTab(makeActivitiesPage(), "Werkzaamheden");
    addTab(makeAdministrationsPage(), "Administraties");
    // Connected after the tabs are added, because the first tab added to an empty tab widget
    // already changes the current index. Index 1 is the report, so the order of the addTab calls
    // above matters here.
    on(this, &QTabWidget::currentChanged, this, [this] {
        if (currentIndex() == 1)
            Button3Click();
    });
}

// Puts the period back to the last thirty days, whatever was chosen before: on 31 March it runs
// from 1 March to 31 March. The report itself is not reopened here; that happens when its tab is
// chosen or its button is pressed.
void AdminPages::readOptions()
{
    cbAsQuote->setChecked(settings::asQuote.read());
    mroundto->setText(QString::number(settings::roundTo.read()));
    DateTimePicker1->setDate(desktop().today().addDays(-30));
    DateTimePicker2->setDate(desktop().today());
    setCurrentIndex(0);
}

// The rounding is not written here, as BitBtn2Click stores it when sessions are processed.
void AdminPages::writeOptions() const
{
    settings::asQuote.write(cbAsQuote->isChecked());
}

QWidget* AdminPages::makeProcessingPage()
{
    // Start and end each appear in two columns over one field, once as a date and once as a time.
    // The lookups take their names from the book's lists, so a renamed activity shows up after
    // reopenLists.
    cxGrid1 = named<AnalysisGrid>(
        "cxGrid1", "cxGrid1", book_.ZQRegEntry,
        QList<AnalysisColumn>{
            {.title = "ID", .column = "WLOGID", .isReadOnly = true},
            {.title = "Administratie",
             .column = "WBOOKID",
             .lookup = {&book_.ZQReglist, "WBOOKSID", "SNAME"}},
            {.title = "Werkzaamheden",
             .column = "WTIMEID",
             .lookup = {&book_.ZRateList, "WTIMEID", "SNAME"}},
            {.title = "Startdatum", .column = "DDATESTART", .showAs = ShowAs::Date},
            {.title = "starttijd", .column = "DDATESTART", .showAs = ShowAs::Time},
            {.title = "Eind datum", .column = "DDATEEND", .showAs = ShowAs::Date},
            {.title = "Eind tijd", .column = "DDATEEND", .showAs = ShowAs::Time},
            {.title = "Factuurgemaakt", .column = "BBILLED", .showAs = ShowAs::CheckBox}});
    cxGrid1->setEditable(true);
    cbProcfilter->addItems({"Te verwerken", "Verwerkt"});
    // The activated signal comes only from a choice by the user, so filling the box does not run a
    // query. The same holds for the filters of the other pages.
    on(cbProcfilter, &QComboBox::activated, this, [this] { cbProcfilterChange(); });
    mroundto->setMaximumWidth(mroundto->fontMetrics().averageCharWidth() * 8);
    auto* options = new FieldRows;
    options->addRow("Afronding naar boven in minuten", mroundto);
    options->addRow("Filter", cbProcfilter);
    options->addRow(cbAsQuote);
    return tabPage("tsProcess",
                   vbox({new Navigator(book_.ZQRegEntry),
                         {cxGrid1, 1},
                         hbox({options, stretch,
                               vbox({button("Verwerk", "BitBtn2", [this] { BitBtn2Click(); }),
                                     button("Consolideer zichtbare records op eerste record",
                                            "Button2", [this] { Button2Click(); })})})}));
}

QWidget* AdminPages::makeReportPage()
{
    // The set is opened before the grid is built on it and grouped by its columns.
    openHoursReport(ZReportData, DateTimePicker1->date(), DateTimePicker2->date());
    cxGrid3 = named<AnalysisGrid>("cxGrid3", "cxGrid3", ZReportData, hoursReportColumns());
    cxGrid3->groupBy("Naam");
    cxGrid3->sortBy("Werkzaamheden");
    return panel(
        "tsReport",
        vbox({hbox({new QLabel("Vanaf"), DateTimePicker1, new QLabel("Tot en met"), DateTimePicker2,
                    button("Ververs", "Button3", [this] { Button3Click(); }), stretch,
                    button("Export", "BitBtn3", [this] { BitBtn3Click(); })}),
              {cxGrid3, 1}}));
}

QWidget* AdminPages::makeActivitiesPage()
{
    auto* grid = named<DataGrid>(
        "DBGrid2", book_.ZQHoureRates,
        QList<GridColumn>{{"Nr", "WTIMEID", {}, false, true},
                          {"Werkzaamheden", "SNAME"},
                          {"Artikel", "WSTOCKID", [](const Value& id) {
                               return TDataBaseStockRoutines::GetStockFullDescription(id.toInt());
                           }}});
    grid->setEditable(true);
    // Double click is left out of the edit triggers, since it opens the article lookup instead of
    // an editor.
    grid->setEditTriggers(DataGrid::EditKeyPressed | DataGrid::AnyKeyPressed);
    on(grid, &DataGrid::doubleClicked, this, [this] { DBGrid2DblClick(); });
    cbFilterstock->addItems({"Alle", "Nieuw"});
    // Index 1 is "Nieuw", so the order of the items added above decides which listing is opened.
    on(cbFilterstock, &QComboBox::activated, this, [this] {
        book_.openActivities(cbFilterstock->currentIndex() == 1 ? Listing::New : Listing::All);
    });
    return tabPage("tsActivities",
                   vbox({hbox({new Navigator(book_.ZQHoureRates),
                               addButton("bNewActivity", [this] { Button1Click(); }), stretch,
                               new QLabel("Filter"), cbFilterstock}),
                         {grid, 1},
                         note("Dubbelklik op een regel om er een artikel aan te koppelen.")}));
}

QWidget* AdminPages::makeAdministrationsPage()
{
    auto* grid = named<DataGrid>(
        "DBGrid3", book_.ZQRegmain,
        QList<GridColumn>{{"Nr", "WBOOKSID", {}, false, true},
                          {"Naam", "SNAME"},
                          {"Debiteur", "WACCOUNTID",
                           [](const Value& id) {
                               return TDataBaseRoutines::GetAccountFullDescription(id.toInt());
                           }},
                          {"Toegevoegd", "DDATEADDED", {}, false, true},
                          {"Laatst geopend", "DDATELASTOPEN", {}, false, true},
                          {"Database", "SBOOKSNAME", {}, false, true}});
    grid->setEditable(true);
    // As in the activities' grid, a double click must stay free, here for the debtor lookup.
    grid->setEditTriggers(DataGrid::EditKeyPressed | DataGrid::AnyKeyPressed);
    on(grid, &DataGrid::doubleClicked, this, [this] { DBGrid3DblClick(); });
    cbFilterDeb->addItems({"Alle", "Nieuw"});
    on(cbFilterDeb, &QComboBox::activated, this, [this] {
        book_.openAdministrations(cbFilterDeb->currentIndex() == 1 ? Listing::New : Listing::All);
    });
    return panel(
        "tsAdministrations",
        vbox({hbox({new Navigator(book_.ZQRegmain), stretch, new QLabel("Filter"), cbFilterDeb}),
              {grid, 1},
              note("Dubbelklik op een regel om er een debiteur aan te koppelen.")}));
}

// Rows of the analysis are positions in ZQRegEntry, valid only while that set stays as it is. They
// are turned into WLOGID keys at once, so that the result still names the same sessions after the
// set is reopened.
QList<int> AdminPages::visibleSessions() const
{
    QList<int> ids;
    for (const int row : cxGrid1->analysis().rows())
        ids.append(book_.ZQRegEntry.row(row)["WLOGID"].toInt());
    return ids;
}

void AdminPages::BitBtn2Click()
{
    const int block = toInteger(mroundto->text(), 0);
    // Stored before the invoicing starts, so the chosen rounding is kept even if the invoicing
    // fails.
    settings::roundTo.write(block);
    invoiceSessions(book_, visibleSessions(),
                    {.block = block, .asQuote = cbAsQuote->isChecked(), .now = desktop().now()},
                    desktop());
    // Reopens the sessions under the current filter, so that the grid shows their state after the
    // invoicing.
    cbProcfilterChange();
}

void AdminPages::cbProcfilterChange()
{
    book_.openSessions(cbProcfilter->currentIndex() == 1 ? Billing::Invoiced : Billing::ToInvoice);
}

void AdminPages::Button2Click()
{
    if (!desktop().confirm("Are you sure?"))
        return;
    // The order of the visible rows matters, because the button promises to consolidate on the
    // first record; sorting the grid can change which one that is.
    consolidateSessions(book_, visibleSessions());
}

void AdminPages::Button3Click()
{
    // Reopens the set that cxGrid3 already shows, so the grid and its grouping need not be built
    // again. Both the button and the switch to this tab come here.
    openHoursReport(ZReportData, DateTimePicker1->date(), DateTimePicker2->date());
}

void AdminPages::BitBtn3Click()
{
    exportToChosenFile(cxGrid3->analysis(), desktop());
}

void AdminPages::Button1Click()
{
    const auto name = desktop().askText("Enter name", "Enter a name", {});
    // The tests run from left to right: a cancelled question adds nothing, a refused name reports
    // no change, and an unset callback is not called, as calling an empty std::function throws.
    if (name && book_.addActivity(*name) && activitiesChanged)
        activitiesChanged();
}

void AdminPages::DBGrid2DblClick()
{
    DataSet& activities = book_.ZQHoureRates;
    // Without a row there is no article to start from and nothing to post.
    if (activities.isEmpty())
        return;
    const auto choice = KZOGetLookupValue({.caption = "Selecteer artikel",
                                           .context = "WINTRA",
                                           .selectType = selectType::allLedgerAccounts,
                                           .type = LookupType::Stock,
                                           .currentId = activities["WSTOCKID"].toInt()});
    if (!choice)
        return;
    activities.set("WSTOCKID", choice->id);
    // Posting also runs the book's afterPost hook, which reopens the name lists but not this set.
    // With the filter on "Nieuw", a linked activity therefore stays in view until the filter is
    // chosen again.
    activities.post();
}

// Works like DBGrid2DblClick, but links a debtor to the current administration. Cancelling the
// lookup leaves the row as it was.
void AdminPages::DBGrid3DblClick()
{
    DataSet& books = book_.ZQRegmain;
    if (books.isEmpty())
        return;
    const auto choice = KZOGetLookupValue({.caption = "Selecteer debiteur",
                                           .context = "WINTRA",
                                           .selectType = selectType::debtors,
                                           .type = LookupType::Account,
                                           .currentId = books["WACCOUNTID"].toInt()});
    if (!choice)
        return;
    books.set("WACCOUNTID", choice->id);
    books.post();
}

} // namespace kzo::accountancy
