/*
 * Checks the annual report against a ledger of twelve bookings, small enough to work out by hand.
 * The fixture books two years straight into TRANSACT. The tests then either call the computing
 * functions directly or drive the window's report page and read back its charts and the written
 * document. Amounts are signed, debit positive and credit negative, so a sale is stored below zero
 * on its revenue account while the turnover is expected above it. Tests that add lines of their
 * own do so before the computation that has to see them, and template and query files are written
 * before the report is made.
 */
#include "accountancy/key_figures.h"
#include "accountancy/report_generator.h"
#include "accountancy/settings_files.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/text/ansi.h"
#include "tests/accountancy/accountancy_test.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QColor>
#include <QDateEdit>
#include <QDir>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLegendMarker>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStackedBarSeries>

#include <random>

namespace kzo::accountancy {
namespace {

using namespace Qt::StringLiterals;

// Both ends belong to the period, the last day as a whole: a line at 23:30 on 31 December still
// counts, one at midnight on 1 January does not.
const Period year2024{{2024, 1, 1}, {2024, 12, 31}};

// Two years of a small trade, the second beginning with an opening balance.
class AnnualReport : public AccountancyTest {
protected:
    // Books both years in the constructor, so that a test starts from the same ledger and the
    // figures worked out by hand hold until it posts something itself.
    AnnualReport()
    {
        // The ids come back by account code and post looks them up there, so this must run before
        // the first booking. The codes matter too, because the figures pick their accounts by
        // prefix: a turnover list of "8" reaches 8000.
        accounts = addAccounts({{"8000", AccountType::Ledger, true},
                                {"7000", AccountType::Ledger, true},
                                {"4000", AccountType::Ledger, true},
                                {"1100", AccountType::CashAndBank},
                                {"3000", AccountType::Ledger},
                                {"0200", AccountType::Ledger},
                                {"1400", AccountType::Ledger},
                                {"0800", AccountType::Ledger},
                                {"0600", AccountType::Ledger},
                                {"D1", AccountType::Debtor},
                                {"C1", AccountType::Creditor}});
        // Dated on the first day of 2023, so it is left out of the 2023 balance and taken into
        // that of 2024.
        post({2023, 1, 1}, "1100", "0600", 1000, true);
        post({2023, 3, 10}, "D1", "8000", 500);
        post({2023, 3, 20}, "7000", "3000", 200);
        post({2023, 5, 1}, "4000", "1100", 100);
        post({2023, 6, 1}, "1100", "0800", 300);
        post({2023, 7, 1}, "0200", "C1", 400);
        // Books the bank balance at the end of 2023 again: 1000 - 100 + 300 = 1200. Counted beside
        // the older lines it would double that money; 2024 is expected to end at 1700, not at
        // 2900.
        post({2024, 1, 1}, "1100", "0600", 1200, true);
        post({2024, 2, 1}, "D1", "8000", 1000);
        post({2024, 2, 15}, "7000", "3000", 600);
        post({2024, 4, 1}, "4000", "1400", 150);
        post({2024, 5, 1}, "1100", "D1", 500);
        // Turns the balance of 3000 round: -200 and -600 from the two years become 200, and C1
        // goes from -400 to -1400.
        post({2024, 8, 1}, "3000", "C1", 1000);
    }

    // Writes one booking as two lines of opposite sign, so the ledger stays in balance. The lines
    // go directly into the table, and an opening differs from other bookings only by its BLASTYEAR
    // flag.
    void post(QDate date, const QString& debit, const QString& credit, int amount,
              bool isOpening = false)
    {
        // Use only codes that the constructor added: QMap's operator[] gives 0 for an unknown code
        // instead of failing, and the line would then land on account 0.
        for (const auto& [account, signedAmount] : {std::pair{debit, amount}, {credit, -amount}})
            db().insert("TRANSACT", {{"WTRANSACTIONID", db().nextId("GEN_TRANSACT_ID")},
                                     {"WBATCHID", 1},
                                     {"WACCOUNTID", accounts[account]},
                                     {"DDATE", date},
                                     {"FAMOUNT", signedAmount},
                                     {"BLASTYEAR", int(isOpening)}});
    }

    // Returned by value from freshly made settings, so a test can empty or change a list without
    // affecting other tests.
    static PrefixLists defaults() { return ProgramSettings().prefixes; }

    // Sets the same year on the form as the direct computations use, so that what the page shows
    // or writes can be compared with the same figures worked out by hand.
    QWidget& openAnnualPage()
    {
        QWidget& form = openWindow();
        choose(form, "PageControl1", "Controles");
        choose(form, "PageControl3", "Jaar rekening");
        form.findChild<QDateEdit*>("DateTimePicker5")->setDate(year2024.from);
        form.findChild<QDateEdit*>("DateTimePicker6")->setDate(year2024.to);
        return form;
    }

    // Ends in a slash, so callers append a file name directly.
    QString templates() { return link->GetLocalBaseDir() + "templates/"; }
    // Names of the report folders made so far. An empty list means that a run stopped before it
    // made one.
    QStringList outputFolders()
    {
        return QDir(link->GetLocalSaveDir()).entryList({"Output*"}, QDir::Dirs);
    }

    // Account ids by account code, filled once by the constructor.
    QMap<QString, int> accounts;
};

// Compares each figure for this year, for last year and for the difference between them, then
// computes again with the same object to show that nothing is left over from an earlier run.
TEST_F(AnnualReport, WorksOutEveryFigureOfBothYears)
{
    KeyFigures figures;
    figures.compute(year2024, defaults());
    // One row per figure. It holds a pointer to the member, so that a single loop can read the
    // same field from the three result records.
    struct Expected {
        // The rows build on one another. Activa 3300 is 1700 + 1000 + 200 + 400, from bank,
        // debtors, stock and steady assets; Passiva -1850 is -1400 - 150 - 300. Last year's
        // current ratio is (200 + 500) / -400 = -1.75, and the quick ratio takes out the stock of
        // -200 first: 900 / -400 = -2.25. OwnerCapital -1200 is the opening of -1000 from 2023
        // with that year's result of 200.
        double TYearResultsRec::*field;
        double thisYear;
        double lastYear;
    };
    using R = TYearResultsRec;
    // By hand: an opening balance dated on the first day counts only for later years, and
    // the owner's capital takes the results of the years before.
    const Expected expected[] = {
        {&R::Turnover, 1000, 500},
        {&R::TurnOverRate, 1000.0 / 3300, 500.0 / 900},
        {&R::Proffit, 250, 200},
        {&R::grossProffit, 400, 300},
        {&R::grossProffitRate, 0.4, 0.6},
        {&R::ProffitRate, 0.25, 0.4},
        {&R::Activa, 3300, 900},
        {&R::Passiva, -1850, -700},
        {&R::FinRate, 3050.0 / 1200, 0},
        {&R::OwnerCapital, -1200, 0},
        {&R::Debtors, 1000, 500},
        {&R::Creditors, -1400, -400},
        {&R::CostPrice, 600, 200},
        {&R::OperationCost, 150, 100},
        {&R::Intrest, 0, 0},
        {&R::Taxes, 0, 0},
        {&R::Divident, 0, 0},
        {&R::LiquidActiva, 1700, 200},
        {&R::Stock, 200, -200},
        {&R::SteadyActiva, 400, 400},
        {&R::ShortDebts, -150, 0},
        {&R::LongDebts, -300, -300},
        {&R::TotalCost, 1750, 800},
        {&R::TotalCostRate, 1000.0 / 1750, 0.625},
        {&R::QuickRatio, 2500.0 / -1550, -2.25},
        {&R::CurrentRatio, 2700.0 / -1550, -1.75},
        {&R::PaymentDeb, 1, 1},
        {&R::PaymentCred, -284.8, -178},
    };
    // Fails when a figure is added to figureFields without a row here, so no figure goes
    // unchecked.
    ASSERT_EQ(std::size(expected), std::size(figureFields));
    // The index is printed with a failure because the rows carry no names: 8 means the ninth row,
    // FinRate.
    for (int stem = 0; stem < int(std::size(expected)); ++stem) {
        const auto& [field, thisYear, lastYear] = expected[stem];
        EXPECT_NEAR(figures.ResultsThisyear.*field, thisYear, 1e-9) << stem;
        EXPECT_NEAR(figures.ResultsLastyear.*field, lastYear, 1e-9) << stem;
        // This year minus last year, sign included: for PaymentCred -284.8 - (-178) = -106.8,
        // which the template test prints as DIV_PAYCRED.
        EXPECT_NEAR(figures.ResultsDiv.*field, thisYear - lastYear, 1e-9) << stem;
    }

    // An emptied optional list gives 0, not what an earlier computation found.
    PrefixLists lists = defaults();
    // The prefix 40 takes in account 4000, which has 150 in 2024. The next run empties the list on
    // the same KeyFigures object, so a leftover 150 would show.
    lists["EINTREST"] = "40";
    figures.compute(year2024, lists);
    EXPECT_EQ(figures.ResultsThisyear.Intrest, 150);
    lists["EINTREST"] = "";
    figures.compute(year2024, lists);
    EXPECT_EQ(figures.ResultsThisyear.Intrest, 0);
}

// An empty mandatory list ends the computation with an error, but what was worked out before it
// stays in the object. The order of the steps inside compute is therefore part of what is checked
// here.
TEST_F(AnnualReport, StopsAtTheFirstEmptyMandatoryList)
{
    KeyFigures figures;
    PrefixLists lists = defaults();
    lists["ECSTOCK"] = "";
    // The inner catch compares the message and throws on, so that EXPECT_THROW still sees the
    // exception and can check its type.
    EXPECT_THROW(
        {
            try {
                figures.compute(year2024, lists);
            } catch (const Error& error) {
                EXPECT_STREQ(error.what(), "Error Stock has no value!");
                throw;
            }
        },
        Error);
    EXPECT_EQ(figures.ResultsThisyear.LiquidActiva, 1700) << "the steps before it are done";
    // The step that failed: its field holds 0, not the 200 of a full run.
    EXPECT_EQ(figures.ResultsThisyear.Stock, 0);
    EXPECT_EQ(figures.amounts.size(), 4) << "profit and turnover bars";
}

TEST_F(AnnualReport, BuildsOneLikeConditionPerPrefix)
{
    // An empty list gives no condition at all, and the empty part after a closing comma falls
    // away. An empty part between two commas does become '%', which matches whatever code there
    // is. The quote in o'k is doubled so that it stays inside the SQL string.
    for (const auto& [list, filter] :
         {std::pair{"10,11,2", " Account.SAccountcode like '10%' or  Account.SAccountcode like "
                               "'11%' or  Account.SAccountcode like '2%'"},
          {"", ""},
          {"8,", " Account.SAccountcode like '8%'"},
          {"8,,o'k", " Account.SAccountcode like '8%' or  Account.SAccountcode like '%' or  "
                     "Account.SAccountcode like 'o''k%'"}})
        EXPECT_EQ(accountCodeFilter(list), filter) << list;
}

TEST_F(AnnualReport, ALineOnThePeriodsLastEveningCountsAndOneAtTheNextMidnightDoesNot)
{
    // Books a sale of 70 at each of the two moments. The lines are inserted here because post
    // takes a date without a time of day.
    for (const QDateTime& moment :
         {QDateTime({2024, 12, 31}, {23, 30}), QDateTime({2025, 1, 1}, {})})
        for (const auto& [account, amount] : {std::pair{"D1", 70}, {"8000", -70}})
            db().insert("TRANSACT", {{"WTRANSACTIONID", db().nextId("GEN_TRANSACT_ID")},
                                     {"WBATCHID", 2},
                                     {"WACCOUNTID", accounts[account]},
                                     {"DDATE", moment},
                                     {"FAMOUNT", amount}});
    QStringList slices;
    for (const auto& [month, amount, colour] : monthSlices(MonthPie::Turnover, year2024))
        slices << month + ":" + QString::number(amount);
    EXPECT_EQ(slices, (QStringList{"2:1000", "12:70"}));
    // 1000 + 70. With the line of the next midnight it would be 1140.
    EXPECT_EQ(compareYears(year2024, defaults()).turnover.last().value, 1070);
}

// Looks at the pie first and then at the arrows, which start at last year's amount of a month and
// end at this year's. A booking is added halfway, so the order of the parts matters.
TEST_F(AnnualReport, DrawsTheMonthsOfBothYearsAsArrows)
{
    // A month of only wages is a loss, which the pie shows by its sign.
    QStringList slices;
    for (const auto& [month, amount, colour] : monthSlices(MonthPie::Profit, year2024))
        slices << month + ":" + QString::number(amount);
    // February is 1000 of sales less 600 of cost price. The other bookings of 2024 touch no result
    // account, so their months have no slice.
    EXPECT_EQ(slices, (QStringList{"2:400", "4:-150"}));

    // February: 1000 this year, none a year before; March: only last year's 500.
    const QList<Arrow> turnover = arrowsOf(ArrowPage::Turnover, year2024, defaults());
    ASSERT_EQ(turnover.size(), 1) << "a month with only last year's bookings is not shown";
    // Both ends are dated in last year's month, which is why the arrow ends on the 28th although
    // February 2024 has 29 days.
    EXPECT_EQ(turnover[0].from.date, QDate(2023, 2, 1));
    EXPECT_EQ(turnover[0].from.value, 0);
    EXPECT_EQ(turnover[0].to.date, QDate(2023, 2, 28));
    EXPECT_EQ(turnover[0].to.value, 1000);

    // Gives February 2023 a sale, so that its profit arrow starts at 70 instead of 0. March and
    // May 2023 have results too, but the same months of 2024 have none, so they get no arrow.
    post({2023, 2, 10}, "D1", "8000", 70);
    const QList<Arrow> profit = arrowsOf(ArrowPage::Profit, year2024, defaults());
    QStringList drawn;
    for (const auto& [from, to] : profit)
        drawn << from.date.toString(Qt::ISODate) + " " + QString::number(from.value) + " -> "
                     + to.date.toString(Qt::ISODate) + " " + QString::number(to.value);
    EXPECT_EQ(drawn,
              (QStringList{"2023-02-01 70 -> 2023-02-28 400", "2023-04-01 0 -> 2023-04-30 -150"}));
    // One row for each of the two arrows above. If the call below added its rows to these, there
    // would be four.
    EXPECT_EQ(select("select count(*) from REPORT_TRANSPORT where WFIELDTYPE = 100"),
              QStringList{"2"})
        << "each computation replaces the rows of its kind";
    arrowsOf(ArrowPage::Profit, year2024, defaults());
    EXPECT_EQ(select("select count(*) from REPORT_TRANSPORT where WFIELDTYPE = 100"),
              QStringList{"2"});

    // Here the two ends are different quantities, both of this year: the month's turnover and its
    // change in debtors. May has no sale, only the 500 that D1 pays, which lowers the debtors.
    const QList<Arrow> debtors = arrowsOf(ArrowPage::DebtorsVsTurnover, year2024, defaults());
    ASSERT_EQ(debtors.size(), 2);
    EXPECT_EQ(debtors[0].from.value, 1000) << "turnover of February";
    EXPECT_EQ(debtors[0].to.value, 1000) << "debtors of February";
    EXPECT_EQ(debtors[1].to.value, -500) << "debtors of May";
}

// Writes each slice as "month:amount" without its colour, so that a failed comparison prints lists
// that can be read.
QStringList slicesOf(const QList<ChartValue>& slices)
{
    QStringList texts;
    for (const auto& [month, amount, colour] : slices)
        texts << month + ":" + QString::number(amount);
    return texts;
}

// Keeps the dates of both ends beside the values, so that a comparison also covers the months the
// arrows are drawn in.
QStringList drawnArrows(const QList<Arrow>& arrows)
{
    QStringList texts;
    for (const auto& [from, to] : arrows)
        texts << from.date.toString(Qt::ISODate) + " " + QString::number(from.value) + " -> "
                     + to.date.toString(Qt::ISODate) + " " + QString::number(to.value);
    return texts;
}

// Leaves out the dates; a test that needs one looks at the point itself.
QList<double> valuesOf(const QList<DatedValue>& points)
{
    QList<double> values;
    for (const DatedValue& point : points)
        values << point.value;
    return values;
}

TEST_F(AnnualReport, SumsAPeriodThatBeginsAndEndsInsideAMonth)
{
    // Sales on either side of both ends, in both years, and an opening balance booked after
    // the start, which the balances leave out.
    const Period period{{2024, 2, 10}, {2024, 7, 15}};
    // The 7 and the 40 lie a day before the start, the 10 a day after the end; the 30, the 20 and
    // the 5 lie on a boundary day and count. That leaves 30 + 20 = 50 this year and 500 + 5 = 505
    // last year, as the 1000 of 1 February is also too early.
    for (const auto& [date, amount] : {std::pair{QDate(2023, 2, 9), 7},
                                       {QDate(2023, 7, 15), 5},
                                       {QDate(2024, 2, 9), 40},
                                       {QDate(2024, 2, 10), 30},
                                       {QDate(2024, 7, 15), 20},
                                       {QDate(2024, 7, 16), 10}})
        post(date, "D1", "8000", amount);
    post({2024, 2, 12}, "1100", "0600", 50, true);

    // Each part reads what it needs on its own, or sums the reading of the whole report.
    const LedgerSums report(period);
    // With a null pointer each function reads the ledger for itself; in the second round they
    // share one reading. Both rounds must give the same figures.
    for (const LedgerSums* ledger : {static_cast<const LedgerSums*>(nullptr), &report}) {
        const char* reading = ledger ? "the report's" : "its own";
        KeyFigures figures;
        figures.compute(period, defaults(), ledger);
        EXPECT_EQ(figures.ResultsThisyear.Turnover, 50) << reading;
        EXPECT_EQ(figures.ResultsLastyear.Turnover, 505) << reading;
        // A balance also takes what lies before the period: 500 + 7 + 5 + 1000 + 40 + 30 + 20 -
        // 500 = 1102. Only the 10 of 16 July is too late.
        EXPECT_EQ(figures.ResultsThisyear.Debtors, 1102) << reading;
        EXPECT_EQ(figures.ResultsLastyear.Debtors, 512) << reading;
        // The opening of 1 January 2024 now lies before the start and counts, the 50 of 12
        // February does not: 1000 - 100 + 300 + 1200 + 500 = 2900.
        EXPECT_EQ(figures.ResultsThisyear.LiquidActiva, 2900) << reading;
        EXPECT_EQ(figures.ResultsLastyear.LiquidActiva, 1200) << reading;

        EXPECT_EQ(slicesOf(monthSlices(MonthPie::Turnover, period, ledger)),
                  (QStringList{"2:30", "7:20"}))
            << reading;
        // Only the 30 sold on the 10th stands against February's cost price of 600, hence -570.
        EXPECT_EQ(slicesOf(monthSlices(MonthPie::Profit, period, ledger)),
                  (QStringList{"2:-570", "4:-150", "7:20"}))
            << reading;
        EXPECT_EQ(drawnArrows(arrowsOf(ArrowPage::Turnover, period, defaults(), ledger)),
                  (QStringList{"2023-02-01 0 -> 2023-02-28 30", "2023-07-01 5 -> 2023-07-31 20"}))
            << reading;

        // Four periods, against three for the whole of 2024: the first booking, of 1 January 2023,
        // lies before last year's start on 10 February, so the comparison goes back one year
        // further.
        const YearsComparison years = compareYears(period, defaults(), ledger);
        EXPECT_EQ(years.turnover.value(0).date, QDate(2021, 7, 15)) << reading;
        EXPECT_EQ(valuesOf(years.turnover), (QList<double>{0, 0, 505, 50})) << reading;
        EXPECT_EQ(valuesOf(years.costs), (QList<double>{0, 0, -300, -750})) << reading;
    }
}

TEST_F(AnnualReport, APeriodWithoutBookingsKeepsTheBalancesOfTheYearsBefore)
{
    struct Expected {
        Period period;
        double turnover;
        double lastTurnover;
        double debtors;
        QList<double> years;
    };
    // A negative count goes forward: 2 gives 2022, before the first booking, and -1 gives 2025,
    // after the last one. Nothing is sold in 2025, yet D1 still owes 500 + 1000 - 500 = 1000.
    for (const auto& [period, turnover, lastTurnover, debtors, years] :
         {Expected{year2024.yearsBack(2), 0, 0, 0, {0, 0, 0}},
          Expected{year2024.yearsBack(-1), 0, 1000, 1000, {0, 500, 1000, 0}}}) {
        const LedgerSums report(period);
        for (const LedgerSums* ledger : {static_cast<const LedgerSums*>(nullptr), &report}) {
            const QString reading =
                period.from.toString("yyyy ") + (ledger ? "the report's" : "its own");
            KeyFigures figures;
            figures.compute(period, defaults(), ledger);
            EXPECT_EQ(figures.ResultsThisyear.Turnover, turnover) << reading;
            EXPECT_EQ(figures.ResultsLastyear.Turnover, lastTurnover) << reading;
            EXPECT_EQ(figures.ResultsThisyear.Debtors, debtors) << reading;
            EXPECT_EQ(monthSlices(MonthPie::Profit, period, ledger).size(), 0) << reading;
            EXPECT_EQ(arrowsOf(ArrowPage::Turnover, period, defaults(), ledger).size(), 0)
                << reading;
            EXPECT_EQ(valuesOf(compareYears(period, defaults(), ledger).turnover), years)
                << reading;
        }
    }
}

// The months or years along the chart's foot: none when it holds no figures.
QStringList marksOf(QWidget& form, const QString& chart)
{
    // Without an axis value(0) is null and so is the cast. The text returned for that case keeps a
    // missing axis from passing as an axis without marks.
    auto* axis = qobject_cast<QCategoryAxis*>(
        control<QChartView>(form, chart).chart()->axes(Qt::Horizontal).value(0));
    return axis ? axis->categoriesLabels() : QStringList{"(no axis)"};
}

TEST_F(AnnualReport, AChartThatFailsPartWayKeepsNoFiguresOfTheRunBefore)
{
    QWidget& form = openAnnualPage();
    for (const auto& [page, chart] :
         {std::pair{"Jaren vergelijking", "DBChart7"}, {"Omzet t.o.v. vorig jaar", "DBChart2"}}) {
        // A good list first, so that the chart has marks which the failing run must take away. In
        // the second round this also puts back the list that the first one emptied.
        type(form, "ETrunover", "8");
        choose(form, "pcGraphs", page);
        EXPECT_NE(marksOf(form, chart), QStringList{}) << page;
        type(form, "ETrunover", "");
        user.reads("Error Trunover has no value!");
        click(form, "BitBtn10");
        EXPECT_EQ(marksOf(form, chart), QStringList{}) << page;
    }
}

// Goes down the whole tree, since childItems returns only an item's direct children.
QList<QGraphicsSimpleTextItem*> textsUnder(QGraphicsItem* item)
{
    QList<QGraphicsSimpleTextItem*> texts;
    for (QGraphicsItem* child : item->childItems()) {
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(child))
            texts.append(text);
        texts += textsUnder(child);
    }
    return texts;
}

TEST_F(AnnualReport, TheRatioMarksStandClearOfEachOtherAndOfTheNeighbouringBars)
{
    QWidget& form = openAnnualPage();
    choose(form, "pcGraphs", "Ratios");
    // Lets the pending layout work run first, so that the positions asked for below belong to the
    // final size of the chart.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QChart& chart = *form.findChild<QChartView*>("DBChart6")->chart();
    ASSERT_EQ(form.size(), QSize(1000, 640)) << "the window's starting size";

    QList<QRectF> bars;
    QStringList legend;
    auto* series = static_cast<QStackedBarSeries*>(chart.series().value(0));
    const QList<QLegendMarker*> markers = chart.legend()->markers(series);
    for (QBarSet* bar : series->barSets()) {
        // A set's bar stands at its last value, so the index of that value is also the bar's place
        // along the axis.
        const double place = bar->count() - 1;
        // Takes the full width of the place, half a step to either side, from zero up to the
        // value. Pixels count downwards, so a positive value gives a negative height until
        // normalized turns the rectangle round.
        bars.append(QRectF(chart.mapToPosition({place - 0.5, 0}),
                           chart.mapToPosition({place + 0.5, bar->at(bar->count() - 1)}))
                        .normalized());
        const QLegendMarker* marker = markers.value(int(bars.size()) - 1);
        legend.append(marker->label() + "|" + marker->brush().color().name());
        EXPECT_EQ(marker->brush().color(), bar->color()) << bar->label().toStdString();
    }
    const QString green = "#2e8b57", blue = "#1f5fbf";
    EXPECT_EQ(legend, (QStringList{"Nettowinst marge|" + green, "Nettowinst marge|" + blue,
                                   "Omlooptijd|" + green, "Omlooptijd|" + blue, "RTV|" + green,
                                   "RTV|" + blue, "Financieel ratio |" + green,
                                   "Financieel ratio|" + blue, "REV|" + green, "REV|" + blue}));

    const QList<QGraphicsSimpleTextItem*> marks = textsUnder(&chart);
    ASSERT_EQ(marks.size(), bars.size());
    // Marks and bars share an index. A mark may touch its own bar, but not the bar of another
    // mark, nor another mark.
    for (int one = 0; one < marks.size(); ++one) {
        ASSERT_TRUE(marks[one]->isVisible()) << "a bar of " << bars[one].width() << " pixels";
        // boundingRect is in the item's own coordinates; only after mapping to the chart can marks
        // and bars be compared.
        const QRectF mark = marks[one]->mapRectToItem(&chart, marks[one]->boundingRect());
        EXPECT_GT(mark.width(), 0);
        for (int other = 0; other < marks.size(); ++other) {
            if (other == one)
                continue;
            EXPECT_FALSE(
                mark.intersects(marks[other]->mapRectToItem(&chart, marks[other]->boundingRect())))
                << marks[one]->text().toStdString() << " covers "
                << marks[other]->text().toStdString();
            EXPECT_FALSE(mark.intersects(bars[other]))
                << marks[one]->text().toStdString() << " covers bar " << other;
        }
    }
}

TEST_F(AnnualReport, ComparesThePeriodsBackToTwoBeforeTheFirstBooking)
{
    const YearsComparison years = compareYears(year2024, defaults());
    ASSERT_EQ(years.turnover.size(), 3) << "2024, 2023 of the first booking, and 2022";
    EXPECT_EQ(years.turnover.first().date, QDate(2022, 12, 31));
    EXPECT_EQ(years.turnover.last().value, 1000);
    // Costs come out negative, so that turnover and costs add up to the profit: 1000 - 750 = 250.
    EXPECT_EQ(years.costs.last().value, -750);
    EXPECT_EQ(years.profit.last().value, 250);
    EXPECT_EQ(years.profit[1].value, 200);
    EXPECT_EQ(years.profit[0].value, 0);

    // Counting back to 1990 would take more than thirty periods; the comparison stops at thirteen.
    post({1990, 5, 5}, "D1", "8000", 1);
    EXPECT_EQ(compareYears(year2024, defaults()).turnover.size(), 13);
}

TEST_F(AnnualReport, FillsATemplateWithFiguresPicturesAndQueries)
{
    makeFolder(templates() + "SQL");
    // A tag <@NAME@> is replaced by a value. Where >@NAME@< follows, the text between the two is
    // repeated for each row of the query in the file of that name; without it, as for COUNT, the
    // query's single value is filled in.
    writeTextFile(templates() + "Jaar.rtf",
                  "{\\rtf1\\ansi <@TY_YEAR@>/<@LY_YEAR@>/<@TY_YEAR@> omzet <@TY_TRUNOVER@> "
                  "<@LY_GROSSPROF@> <@DIV_PAYCRED@>\\par <@IMGYEARS@><@IMGYEARS@>\\par "
                  "<@ACCOUNTS@><@SACCOUNTCODE@> <@SDESCRIPTION@> <@TOTAL@> in <@TY_YEAR@>\\par "
                  ">@ACCOUNTS@<\\par som <@COUNT@>; <@NONE@>x>@NONE@<}");
    // @@GO@@ separates the blocks: the update runs first, the select supplies the rows, and the
    // text after the last separator must not be run, as it is no SQL. The select returns neither
    // code nor description, so the tags for those have to be filled through WACCOUNTID.
    writeTextFile(templates() + "SQL/ACCOUNTS.txt",
                  "update ACCOUNT set SDESCRIPTION = 'Omzet {\\}' where SACCOUNTCODE = '8000'"
                  "\r\n@@GO@@\r\nselect WACCOUNTID, sum(FAMOUNT) as TOTAL from TRANSACT "
                  "where DDATE between <@FROMDATE@> and <@TODATE@> and WACCOUNTID in (select "
                  "WACCOUNTID from ACCOUNT where SACCOUNTCODE in ('1100', '8000')) group by 1 "
                  "order by 1\r\n@@GO@@\r\nignored");
    // The debit lines of both years add up to 6950; a third of that, rounded to two decimals, is
    // 2316.67.
    writeTextFile(templates() + "SQL/COUNT.txt",
                  "select sum(FAMOUNT) / 3.0 from TRANSACT where FAMOUNT > 0");
    writeTextFile(templates() + "SQL/NONE.txt", "select * from ACCOUNT where 1 = 0");
    // A letter that needs an RTF escape, and text that looks like a tag. The tag must come out as
    // it is, which shows that inserted values are not searched for tags again.
    db().execute("update ACCOUNT set SDESCRIPTION = ? where SACCOUNTCODE = '1100'",
                 {u"Bank ł <@ACCOUNTS@>"_s});
    QWidget& form = openAnnualPage();
    EXPECT_EQ(itemsOf(form, "cbReport"), QStringList{"Jaar"});
    choose(form, "pcGraphs", "Bookmarks");
    click(form, "BitBtn9");

    const QStringList folders = outputFolders();
    ASSERT_EQ(folders, QStringList{"Output20240307140509"});
    const QString folder = link->GetLocalSaveDir() + folders[0] + "/";
    EXPECT_EQ(user.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
    // The picture's tag stands twice in the template, but both fields refer to one file.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"Jaarrekening.rtf", "years.bmp"}));
    const QString picture = "{\\field{\\*\\fldinst{INCLUDEPICTURE \"years.bmp\" MERGEFORMAT \\\\d "
                            "\\\\w3000 \\\\h4500 \\\\pm1 \\\\px0 \\\\py0 \\\\pw0}}}";
    // Values from the database are RTF; what they bring of their own tag stays as it is.
    const auto amount = [](QString text) { return text.replace(u'.', QLocale().decimalPoint()); };
    // Each picture field also holds the picture, for readers that do not update fields.
    QString document = fromAnsi(readFile(folder + "Jaarrekening.rtf"));
    const QRegularExpression result(
        R"(\{\\fldrslt\{\\pict\\pngblip\\picw1280\\pich760\\picwgoal9071\\pichgoal5386 89504e47[0-9a-f]+\}\})");
    // The picture data is counted and then cut out, so that the rest of the document can be
    // compared as exact text.
    EXPECT_EQ(document.count(result), 2);
    document.remove(result);
    // Rows follow the account id, and 8000 was added before 1100. The bank's 1700 is 1200 + 500,
    // because this query also sums the opening of 2024.
    EXPECT_EQ(document, "{\\rtf1\\ansi 2024/2023/2024 omzet " + amount("1000.00 300.00 -106.80")
                            + "\\par " + picture + picture + "\\par 8000 Omzet \\{\\\\\\} "
                            + amount("-1000.00") + " in 2024\\par 1100 Bank \\u322? <@ACCOUNTS@> "
                            + amount("1700.00") + " in 2024\\par \\par som " + amount("2316.67")
                            + "; }");
    const QStringList bookmarks = textOf(form, "Mbookmarks").split(u'\n');
    // The 84 are the 28 figures, each as TY, LY and DIV. The three query files come first, and the
    // years follow at index 3 + 9 = 12.
    EXPECT_EQ(bookmarks.size(), 3 + 9 + 2 + 84);
    EXPECT_EQ(bookmarks.value(0), "ACCOUNTS = <@ACCOUNTS@>  = >@ACCOUNTS@<");
    EXPECT_EQ(bookmarks.value(12), "TY_YEAR = <@TY_YEAR@>  = 2024");
}

TEST_F(AnnualReport, TheChartsAfterAQueryFileThatBooksShowItsBookings)
{
    makeFolder(templates() + "SQL");
    writeTextFile(templates() + "Jaar.rtf", "{\\rtf1 <@TY_TRUNOVER@> <@BOOK@> <@IMGTURNVSLY@>}");
    const QString booking =
        "insert into TRANSACT (WTRANSACTIONID, WBATCHID, WACCOUNTID, DDATE, FAMOUNT) values "
        "(gen_id(GEN_TRANSACT_ID, 1), 3, (select WACCOUNTID from ACCOUNT where SACCOUNTCODE = "
        "'8000'), date '2024-03-05', -25)";
    // Booked by a block before the query, or by the query itself, which returns what it wrote.
    QWidget& form = openAnnualPage();
    // Both forms book a sale of 25 in March 2024 and return it as 25, with the sign turned because
    // revenue is stored as a credit.
    for (const QString& file :
         {booking
              + "\r\n@@GO@@\r\nselect sum(-FAMOUNT) from TRANSACT where DDATE = date "
                "'2024-03-05'\r\n@@GO@@\r\n",
          booking + " returning -FAMOUNT"}) {
        writeTextFile(templates() + "SQL/BOOK.txt", file);
        click(form, "BitBtn9");
        const QString folder = link->GetLocalSaveDir() + outputFolders().last() + "/";
        const auto amount = [](QString text) {
            return text.replace(u'.', QLocale().decimalPoint());
        };
        // The two words after the RTF header are the turnover and the query's value. The turnover
        // is still 1000, as it was worked out before the booking.
        EXPECT_EQ(fromAnsi(readFile(folder + "Jaarrekening.rtf")).section(u' ', 1, 2),
                  amount("1000.00 25.00"))
            << "the figures come before the query file: " << file;
        // The rows behind the turnover arrows: this year's amount, the first day of last year's
        // month and last year's amount. March is there only because of the new 25, next to the 500
        // of 2023; February had no sale the year before.
        EXPECT_EQ(select("select FIELD1, FIELD2, coalesce(FIELD3, '') from REPORT_TRANSPORT where "
                         "WFIELDTYPE = 101 order by ID"),
                  (QStringList{"1000.00|2023-02-01|", "25.00|2023-03-01|500.00"}))
            << file;
        // Restores the ledger for the second file; otherwise March would add up to 50.
        db().execute("delete from TRANSACT where WBATCHID = 3");
    }
}

TEST_F(AnnualReport, FillsAnAccountsDescriptionWithALineBreakWhole)
{
    makeFolder(templates() + "SQL");
    // The description reaches the document in two ways, looked up through WACCOUNTID and as a
    // column of the query itself. In both, the line break must become a single space.
    writeTextFile(templates() + "Jaar.rtf", "{\\rtf1 <@REK@>[<@SDESCRIPTION@>|<@SNAME@>]>@REK@<}");
    writeTextFile(
        templates() + "SQL/REK.txt",
        "select WACCOUNTID, SDESCRIPTION as SNAME from ACCOUNT where SACCOUNTCODE = '8000'");
    db().execute(
        "update ACCOUNT set SDESCRIPTION = 'Omzet\r\nbinnenland' where SACCOUNTCODE = '8000'");
    click(openAnnualPage(), "BitBtn9");
    const QString folder = link->GetLocalSaveDir() + outputFolders().value(0) + "/";
    EXPECT_EQ(fromAnsi(readFile(folder + "Jaarrekening.rtf")),
              "{\\rtf1 [Omzet binnenland|Omzet binnenland]}");
}

// Draws each picture in a colour of its own, so that the document tells which one it holds.
class ChangingCharts : public ReportCharts {
public:
    const KeyFigures& computeRatios(LedgerReading&) override { return figures; }
    void savePicture(int, const QString& path, LedgerReading&) override
    {
        QImage picture(4, 4, QImage::Format_RGB32);
        // Each picture moves 40 degrees further round the colour circle, so nine in a row differ
        // and the tenth would repeat the first.
        picture.fill(QColor::fromHsv(++saved * 40 % 360, 255, 255));
        picture.save(path, "BMP");
    }
    void showBookmarks(const QStringList&) override {}

    KeyFigures figures;
    int saved = 0;
};

TEST_F(AnnualReport, EncodesAPictureOnceHoweverOftenItsTagStands)
{
    makeFolder(templates() + "SQL");
    writeTextFile(templates() + "Veel.rtf", "{\\rtf1 " + QString("<@IMGPROF@>").repeated(3) + "}");
    ChangingCharts charts;
    const QString folder = generateReport({.templateName = "Veel", .period = year2024}, charts);
    EXPECT_EQ(charts.saved, 3) << "each tag draws its chart";
    const QString document = fromAnsi(readFile(folder + "Jaarrekening.rtf"));
    QStringList pictures;
    for (const auto& match : QRegularExpression(R"(\\pngblip[^}]*)").globalMatch(document))
        pictures.append(match.captured());
    ASSERT_EQ(pictures.size(), 3);
    // The charts were drawn in three different colours, so three equal pictures mean that one
    // encoding served each of the tags.
    EXPECT_EQ(pictures.count(pictures[0]), 3);
}

TEST_F(AnnualReport, WritesNothingForAMissingTemplateOrAnEmptyList)
{
    makeFolder(templates() + "SQL");
    writeTextFile(templates() + "Jaar.rtf", "{\\rtf1 <@NOPE@>}");
    writeTextFile(templates() + "SQL/NOPE.txt", "select * from NO_SUCH_TABLE");
    QWidget& form = openAnnualPage();
    type(form, "ETrunover", "");
    user.reads("Error Trunover has no value!");
    click(form, "BitBtn9");
    // The empty list stops the run before a folder is made.
    EXPECT_EQ(outputFolders(), QStringList{});

    type(form, "ETrunover", "8");
    user.reads("NO_SUCH_TABLE");
    click(form, "BitBtn9");
    ASSERT_EQ(outputFolders().size(), 1);
    // The failing query comes later: the folder is already there, but the document must not be.
    EXPECT_EQ(QDir(link->GetLocalSaveDir() + outputFolders()[0]).entryList(QDir::Files),
              QStringList{})
        << "no half-written document";

    removeFile(templates() + "Jaar.rtf");
    // A second later a new folder would get a name of its own, so the count below would notice it.
    user.clock = user.clock.addSecs(1);
    user.reads("Jaar.rtf");
    click(form, "BitBtn9");
    EXPECT_EQ(outputFolders().size(), 1);
    EXPECT_TRUE(user.opened.isEmpty());
}

} // namespace
} // namespace kzo::accountancy
