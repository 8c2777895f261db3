/*
 * Shows yearly figures as charts, one kind per tab, and lends the same pages to the report
 * generator. Changing the tab or pressing refresh leads through pcGraphsChange to compute, which
 * reads the period and the prefix lists from the controls, gets the figures and draws them. The
 * generator's path runs through show, which also passes the ledger being read for the report. Tab
 * positions and Page values are cast into each other, so their orders must agree.
 */
#include "accountancy/ui/annual_pages.h"

#include "accountancy/ui/admin_pages.h"
#include "platform/ui/charts/chart_view.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace kzo::accountancy {
namespace {

// Ties one edit to its setting: the key in the prefix lists, the object name of the widget and the
// caption beside it.
struct PrefixEdit {
    const char* key;
    const char* name;
    const char* caption;
};
// The first six make up the result, the others the balance.
constexpr PrefixEdit prefixEdits[] = {
    {"ETRUNOVER", "ETrunover", "Omzet"},
    {"ECOSTOFSALE", "Ecostofsales", "Kostprijs"},
    {"EOPERATECOST", "EOperatCost", "operationele kosten"},
    {"EINTREST", "EInterest", "Rente"},
    {"ETAXPAYED", "Etaxespayed", "belasting"},
    {"EDIVIDENT", "Edivident", "dividend"},
    {"ECLIQUIDEACTIVA", "EliquedActiva", "vlottende activa"},
    {"ECSTOCK", "EStock", "Voorraden"},
    {"ESTEADYACTIVA", "ESteadyActiva", "vaste activa"},
    {"ESHORTDEBTS", "EShortdebts", "kortl schulden"},
    {"ELONGDEBTS", "ELongDebts", "langl schulden"},
    {"EOWNERCAPITAL", "EOwnerCapital", "Kapitaal eigenaar"},
};
// Indexes 0 to 5 go to the result group and 6 to 11 to the balance group, so a row added to the
// first part of the table needs a higher number here.
constexpr int resultEdits = 6;

const QColor costsColour(Qt::blue);
const QColor turnoverColour(Qt::darkGreen);
const QColor profitColour(0xE6, 0xC2, 0x00); // a yellow that stands out on white

} // namespace

// Members are initialised in the order of their declaration, so the tab widget, the charts and the
// maps that the page builders fill must be declared before TabSheet7 and TabSheet8.
AnnualPages::AnnualPages()
    : DateTimePicker5(datePicker("DateTimePicker5", {2010, 1, 1})),
      DateTimePicker6(datePicker("DateTimePicker6", {2010, 12, 31})),
      cbReport(named<QComboBox>("cbReport")), pcGraphs(named<QTabWidget>("pcGraphs")),
      DBChart5(named<ChartView>("DBChart5")), DBChart6(named<ChartView>("DBChart6")),
      Mbookmarks(named<QPlainTextEdit>("Mbookmarks")), TabSheet7(makeReportPage()),
      TabSheet8(makeAccountsPage())
{
    cbReport->addItems(reportTemplates());
    // Connected after the tabs are in place, so building them computes nothing. The connection
    // lasts as long as pcGraphs, and its handler uses this object, which must therefore still
    // exist whenever the tab changes.
    on(pcGraphs, &QTabWidget::currentChanged, pcGraphs, [this] { pcGraphsChange(); });
}

// Registers the view under its page, where draw and savePicture find it. Ratios and Bookmarks get
// no entry, so neither may be passed to draw.
QWidget* AnnualPages::chartPage(Page page, const QString& name, const QString& chart)
{
    auto* view = charts_[page] = named<ChartView>(chart);
    return tabPage(name, vbox({{view, 1}}));
}

QWidget* AnnualPages::makeReportPage()
{
    // The order of the addTab calls must be that of the Page values, since pcGraphsChange turns a
    // tab's index straight into a Page.
    pcGraphs->addTab(chartPage(ProfitPerMonth, "tsProfitPerMonth", "DBCProffit"),
                     "Winst per maand");
    pcGraphs->addTab(chartPage(TurnoverPerMonth, "tsTurnoverPerMonth", "DBCTrunover"),
                     "Omzet per maand");
    pcGraphs->addTab(chartPage(ProfitAgainstLastYear, "tsProvAgainsLastyear", "DBChart1"),
                     "Winst t.o.v. vorig jaar.");
    pcGraphs->addTab(chartPage(TurnoverAgainstLastYear, "TSPRovComp", "DBChart2"),
                     "Omzet t.o.v. vorig jaar");
    pcGraphs->addTab(chartPage(DebtorsAgainstTurnover, "tsDebTurnover", "DBChart3"),
                     "Debiteuren vs omzet");
    pcGraphs->addTab(chartPage(CreditorsAgainstCosts, "tsCredVsCost", "DBChart4"),
                     "Crediteuren vs kosten");
    pcGraphs->addTab(chartPage(AllYears, "tsAllYears", "DBChart7"), "Jaren vergelijking");
    pcGraphs->addTab(tabPage("TSNumbers", hbox({{DBChart5, 4}, {DBChart6, 3}})), "Ratios");
    Mbookmarks->setReadOnly(true);
    Mbookmarks->setLineWrapMode(QPlainTextEdit::NoWrap);
    pcGraphs->addTab(
        tabPage("tsBookmarks",
                vbox({note("Genereer eenmaal een document om de bookmark lijst te vullen"),
                      {Mbookmarks, 1}})),
        "Bookmarks");

    cbReport->setMinimumContentsLength(24);
    auto* period = new FieldRows;
    period->addRow("Van", DateTimePicker5);
    period->addRow("Tot en met", DateTimePicker6);
    auto* report = new FieldRows;
    report->addRow("Sjabloon", cbReport);
    return tabPage(
        "TabSheet7",
        vbox({hbox({period,
                    {vbox({button("Ververs", "BitBtn10", [this] { pcGraphsChange(); }), stretch})},
                    stretch,
                    report,
                    {vbox({button("Genereer document", "BitBtn9", [this] { BitBtn9Click(); }),
                           stretch})}}),
              {pcGraphs, 1}}));
}

QWidget* AnnualPages::makeAccountsPage()
{
    FieldRows* groups[2] = {new FieldRows, new FieldRows};
    for (int index = 0; index < int(std::size(prefixEdits)); ++index) {
        const auto& [key, name, caption] = prefixEdits[index];
        // EDIVIDENT at index 5 is the last in the result group and ECLIQUIDEACTIVA at index 6 the
        // first in the balance group.
        prefixes_[key] = groups[index < resultEdits ? 0 : 1]->add<QLineEdit>(caption, name);
    }
    return tabPage(
        "TabSheet8",
        vbox({hbox({{groupBox("Resultaat", groups[0]), 1}, {groupBox("Balans", groups[1]), 1}}),
              note("Elke lijst noemt, gescheiden door komma's, de begincijfers van "
                   "de rekeningen die erbij horen."),
              stretch}));
}

void AnnualPages::applySettings(const ProgramSettings& settings)
{
    for (const auto& [key, edit] : prefixes_.asKeyValueRange())
        edit->setText(settings.prefixes.value(key));
}

// Replaces the whole set of lists, so a key that has no edit on the page does not survive.
void AnnualPages::collectSettings(ProgramSettings& settings) const
{
    settings.prefixes = prefixLists();
}

Period AnnualPages::period() const
{
    return {DateTimePicker5->date(), DateTimePicker6->date()};
}

// Read anew from the edits at each call, so a changed prefix counts in the next computation even
// before the settings are saved.
PrefixLists AnnualPages::prefixLists() const
{
    PrefixLists lists;
    for (const auto& [key, edit] : prefixes_.asKeyValueRange())
        lists[key] = edit->text();
    return lists;
}

void AnnualPages::pcGraphsChange()
{
    // The null pointer means that no report is being made, so compute passes on no ledger sums.
    compute(Page(pcGraphs->currentIndex()), nullptr);
}

// Draws one page for the chosen period. An exception from the figures leaves this method, after
// the emptied charts have been drawn.
void AnnualPages::compute(Page page, LedgerReading* report)
{
    const Period chosen = period();
    // The pies and arrows are emptied first, and the page's own chart too, so that a computation
    // that fails part-way leaves no figures of an earlier run beside its error.
    for (const Page emptied :
         {ProfitPerMonth, TurnoverPerMonth, ProfitAgainstLastYear, TurnoverAgainstLastYear,
          DebtorsAgainstTurnover, CreditorsAgainstCosts})
        draw(emptied, {});
    // The comparison of years is emptied only for its own page; computing another page leaves it
    // as it was.
    if (page == AllYears)
        draw(page, {});
    const LedgerSums* ledger = report ? &report->sums() : nullptr;
    switch (page) {
    case TurnoverPerMonth:
        draw(page, {.slices = monthSlices(MonthPie::Turnover, chosen, ledger)});
        break;
    case ProfitPerMonth:
        draw(page, {.slices = monthSlices(MonthPie::Profit, chosen, ledger)});
        break;
    case AllYears:
        draw(page, {.years = compareYears(chosen, prefixLists(), ledger)});
        break;
    case ProfitAgainstLastYear:
        draw(page, {.arrows = arrowsOf(ArrowPage::Profit, chosen, prefixLists(), ledger)});
        break;
    case TurnoverAgainstLastYear:
        draw(page, {.arrows = arrowsOf(ArrowPage::Turnover, chosen, prefixLists(), ledger)});
        break;
    case DebtorsAgainstTurnover:
        draw(page,
             {.arrows = arrowsOf(ArrowPage::DebtorsVsTurnover, chosen, prefixLists(), ledger)});
        break;
    case CreditorsAgainstCosts:
        draw(page,
             {.arrows = arrowsOf(ArrowPage::CreditorsVsCosts, chosen, prefixLists(), ledger)});
        break;
    case Ratios: {
        // The bars that were computed before a failure are shown.
        const QScopeGuard draw([this] { drawRatios(); });
        // The guard above was made first, so it draws when this block is left, whether compute
        // returns or throws. Inside the block its name hides the method draw.
        figures_.compute(chosen, prefixLists(), ledger);
        break;
    }
    case Bookmarks:
        break;
    }
}

// Empty figures still give a chart with its title, which is how compute clears a page. The page
// must have a view in charts_.
void AnnualPages::draw(Page page, const PageFigures& figures)
{
    ChartView& view = *charts_[page];
    switch (page) {
    case TurnoverPerMonth:
        return view.display(
            pieChart("Omzet per maand", figures.slices, {.explodeBiggest = 10, .rotation = 60}));
    case ProfitPerMonth:
        return view.display(
            pieChart("Verhouding", figures.slices, {.explodeBiggest = 15, .rotation = 70}));
    case AllYears:
        return view.display(areaChart("Jaren vergelijking",
                                      {{"Kosten", costsColour, figures.years.costs},
                                       {"Omzet", turnoverColour, figures.years.turnover}},
                                      {"Winst", profitColour, figures.years.profit}));
    case ProfitAgainstLastYear:
        return view.display(arrowChart("Periode winst vergelijking", figures.arrows));
    case TurnoverAgainstLastYear:
        return view.display(arrowChart("Periode omzet vergelijking", figures.arrows));
    case DebtorsAgainstTurnover:
        return view.display(
            arrowChart("Debiteuren vs omzet\nVorige jaar -> Dit jaar per periode", figures.arrows));
    case CreditorsAgainstCosts:
        return view.display(arrowChart("Crediteuren vs kosten\nVorige jaar -> Dit jaar per periode",
                                       figures.arrows));
    case Ratios:
    case Bookmarks:
        return;
    }
}

void AnnualPages::drawRatios()
{
    // Two charts share the page: a smaller legend keeps their labels whole.
    const auto shown = [](ChartView* view, Chart chart) {
        // The font comes from a chart made for this call, so repeated drawing does not shrink it
        // further: 10 points become 8.5 each time. The legend is changed before the chart is moved
        // into the view.
        QFont font = chart->legend()->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        chart->legend()->setFont(font);
        view->display(std::move(chart));
    };
    shown(DBChart5, barChart("2 jaren vergelijking", figures_.amounts, Marks::None));
    shown(DBChart6, barChart("Ratios", figures_.ratios, Marks::Values));
}

// Its errors reach the generator, which stops at them.
void AnnualPages::show(Page page, LedgerReading& report)
{
    {
        // Without the blocker, changing the tab would run pcGraphsChange and compute the page an
        // extra time without the report's ledger. The inner block ends the blocking before the
        // computation starts.
        const QSignalBlocker quietly(pcGraphs);
        pcGraphs->setCurrentIndex(page);
    }
    compute(page, &report);
}

// The result refers to a member that the next computation of the ratios overwrites, so a caller
// that needs the figures longer must copy them.
const KeyFigures& AnnualPages::computeRatios(LedgerReading& ledger)
{
    show(Ratios, ledger);
    return figures_;
}

void AnnualPages::savePicture(int image, const QString& path, LedgerReading& ledger)
{
    // The chart pages of the report's pictures, in the order of its image tags.
    constexpr Page pages[] = {ProfitPerMonth,
                              TurnoverPerMonth,
                              TurnoverAgainstLastYear,
                              ProfitAgainstLastYear,
                              DebtorsAgainstTurnover,
                              CreditorsAgainstCosts,
                              Ratios,
                              Ratios,
                              AllYears};
    // The image number must be from 0 to 8 and follow the order of reportImages: 0 is the profit
    // per month, 6 and 7 are the two ratio charts and 8 is the comparison of years.
    const Page page = pages[image];
    // The ratio charts are saved as they stand, without a new computation, so computeRatios must
    // have run for this report first.
    if (page == Ratios) {
        (QString(reportImages[image].name) == "RATIO1" ? DBChart5 : DBChart6)->saveAsBitmap(path);
        return;
    }
    // Computes and draws the page with the report's ledger, so the picture belongs to the report
    // and not to what was on screen before.
    show(page, ledger);
    charts_[page]->saveAsBitmap(path);
}

void AnnualPages::showBookmarks(const QStringList& lines)
{
    Mbookmarks->setPlainText(lines.join(u'\n'));
}

void AnnualPages::BitBtn9Click()
{
    // The current tab is read before the generator starts, because show changes it while the
    // report is being made. Bookmarks are asked for only if their page was in front when the
    // button was pressed.
    generateReport({.templateName = cbReport->currentText(),
                    .period = period(),
                    .listBookmarks = pcGraphs->currentIndex() == Bookmarks},
                   *this);
}

} // namespace kzo::accountancy
