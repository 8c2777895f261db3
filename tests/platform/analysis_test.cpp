/*
 * Checks how a grid filters, groups, sums, edits and exports the rows of a data set, and how a
 * chart drills down into them. The fixture puts three items in a scratch database and opens one
 * data set, which the grid and the charts share. Analysis gives rows as indexes from 0 into that
 * data set, whereas the helpers read and click rows as the grid shows them. The expected texts
 * depend on the Dutch locale: decimal commas, day before month and Dutch month names.
 */
#include "platform/io/files.h"
#include "platform/text/xml.h"
#include "platform/ui/analysis/analysis_grid.h"
#include "platform/ui/analysis/grid_export.h"
#include "platform/ui/analysis/xls_workbook.h"
#include "platform/ui/charts/chart_view.h"
#include "platform/ui/charts/drill_down_chart.h"
#include "tests/platform/scratch_database.h"
#include "tests/support/controls.h"
#include "tests/support/scripted_user.h"
#include "tests/support/spreadsheet.h"

#include <QPieSeries>
#include <QTest>

namespace kzo {
namespace {

class Analysing : public ScratchDatabase {
protected:
    Analysing()
    {
        // Two items share the name b, and the other has a name with characters that text, HTML and
        // XML must escape. Items 2 and 3 fall in the same month, item 1 in the next.
        runScript(connection, R"(
            insert into ITEM (ID, NAME, PRICE, SEEN) values (1, 'b', 10.40, '2024-03-07 09:30');
            insert into ITEM (ID, NAME, PRICE, SEEN) values (2, '<a>"', 9.00, '2024-02-01 10:00');
            insert into ITEM (ID, NAME, PRICE, SEEN) values (3, 'b', 100.40, '2024-02-20 11:00'))");
        items.open("select * from ITEM order by ID");
        grid.show();
    }

    QStringList headings() const
    {
        QStringList captions;
        for (const Analysis::Line& line : grid.analysis().lines()) {
            if (line.kind == Analysis::Line::Kind::Heading)
                captions.append(grid.analysis().group(line.number).caption);
        }
        return captions;
    }

    // Each export goes to the same path, so a result has to be read before the next one is made.
    QString exported(ExportFormat format)
    {
        exportGrid(grid.analysis(), format, folder.filePath("export"));
        return folder.filePath("export");
    }

    ScopedLocale dutch{"nl_NL"};
    ScriptedUser user;
    // Must come before the grid, which refers to it. The grid is made while the set is still
    // closed; the constructor's body opens it once the items are there.
    DataSet items{connection, "ITEM", "ID", DataSet::Updates::Immediate};
    AnalysisGrid grid{"grid",
                      items,
                      {{"Naam", "NAME"},
                       {"Dag", "SEEN", ShowAs::Date, {}, {}, {}, Grouping::ByMonth},
                       {"Tijd", "SEEN", ShowAs::Time},
                       {.title = "Prijs", .column = "PRICE", .sumLabel = "Som "}}};
};

TEST_F(Analysing, FiltersLookForTextOrCompareValues)
{
    // Without an operator the filter looks in the shown text regardless of case, so "10" finds
    // both 10,40 and 100,40. With an operator it compares values: ">10,4" leaves out 10.40 itself,
    // and ">x" finds nothing because x is no number. "=10:00" compares the time alone, whatever
    // the date.
    const std::tuple<QString, QString, std::vector<int>> cases[] = {
        {"Naam", "B", {0, 2}},          {"Naam", "<>b", {1}},   {"Prijs", "10", {0, 2}},
        {"Prijs", ">10,4", {2}},        {"Prijs", ">x", {}},    {"Prijs", "<=10,4", {0, 1}},
        {"Dag", "<01-03-2024", {1, 2}}, {"Tijd", "=10:00", {1}}};
    for (const auto& [title, filter, rows] : cases) {
        type(grid, "filter:" + title, filter);
        EXPECT_EQ(grid.analysis().rows(), rows) << filter;
        click(grid, "clearFilter");
    }
    EXPECT_EQ(rowsOf(grid, "grid").size(), 3);
}

TEST_F(Analysing, GroupsAreSortedSummedAndFolded)
{
    grid.sortBy("Prijs", Qt::DescendingOrder);
    grid.groupBy("Dag");
    EXPECT_EQ(headings(), (QStringList{"Dag : februari 2024", "Dag : maart 2024"}));
    // The months stay in order of time; sorting by price works within each. February holds 100.40
    // before 9.00, which are rows 2 and 1.
    EXPECT_EQ(grid.analysis().rows(), (std::vector{2, 1, 0}));
    // 10.40 + 9.00 + 100.40 = 119.80, and the sum is shown without decimals.
    EXPECT_EQ(textOf(grid, "sum:Prijs"), "Som 120");

    // Folds February: its items disappear, but its heading and its sum of 109.40, shown as 109,
    // remain.
    clickCell(grid, "grid", 0);
    EXPECT_EQ(rowsOf(grid, "grid"), (QStringList{"|||", "|||Som 109", "|||",
                                                 "b|07-03-2024|09:30:00|10,40", "|||Som 10"}));
}

TEST_F(Analysing, DatesGroupRelativeToToday)
{
    Analysis ages(items,
                  {{.title = "Dag", .column = "SEEN", .grouping = Grouping::RelativeToToday}});
    ages.setGrouped(0, true);
    ages.arrange();
    // These captions hold while today counts as 7 March 2024, the date of item 1; both February
    // items then fall in the previous month.
    EXPECT_EQ(ages.group(0).caption, "Dag : Vorige maand");
    EXPECT_EQ(ages.group(1).caption, "Dag : Vandaag");
}

TEST_F(Analysing, EditingATimeChangesThatRowAndKeepsItsDate)
{
    grid.setEditable(true);
    // Puts item 2, the cheapest, on top. Row 0 of the grid is then row 1 of the data set, so an
    // edit that mixed up the two would change item 1.
    grid.sortBy("Prijs");
    typeInCell(grid, "grid", 0, 2, "16:45");
    items.post();
    EXPECT_EQ(connection.queryValue("select SEEN from ITEM where ID = 2").toDateTime(),
              QDateTime({2024, 2, 1}, {16, 45}));
}

TEST_F(Analysing, ExportsHoldTheGroupsAndEscapeTheirValues)
{
    grid.groupBy("Dag");
    // Leaves item 2 alone. The sum of 9 therefore appears twice in each export, once for the group
    // and once for the whole.
    grid.filterOnly("Prijs", "<10");

    EXPECT_EQ(readTextFile(exported(ExportFormat::Text)),
              "Naam\tDag\tTijd\tPrijs\r\nDag : februari 2024\r\n"
              "\"<a>\"\"\"\t01-02-2024\t10:00:00\t9,00\r\n\t\t\tSom 9\r\n\t\t\tSom 9\r\n");
    EXPECT_THAT(readFile(exported(ExportFormat::Html)), HasText("<td>&lt;a&gt;&quot;</td>"));
    const auto xml = parseXml(readFile(exported(ExportFormat::Xml)), "export");
    EXPECT_EQ(textOf(xml.select_node("/grid/group/row/cell[@column='Naam']").node()), "<a>\"");
    // XPath counts from 1, so the fourth cell is Prijs.
    EXPECT_EQ(textOf(xml.select_node("/grid/footer/cell[4]").node()), "Som 9");
    EXPECT_EQ(readSpreadsheet(exported(ExportFormat::Excel)).value(0),
              (QStringList{"Naam|Dag|Tijd|Prijs", "Dag : februari 2024|||",
                           "<a>\"|@2024-2-1 0:0:0|@0-0-0 10:0:0|#9", "|||#9", "|||#9"}));
}

TEST_F(Analysing, AWorkbookShowsEveryCellAsTheGridDoes)
{
    connection.execute("update ITEM set WEIGHT = 0.83333333 where ID = 1");
    // The set is opened again because the weight was written past it, straight through the
    // connection.
    items.open("select * from ITEM order by ID");
    AnalysisGrid weights(
        "weights", items,
        {{"Naam", "NAME"},
         {"Dag", "SEEN", ShowAs::Date},
         {"Gezien", "SEEN"},
         {"Tijd", "SEEN", ShowAs::Time},
         {.title = "Prijs", .column = "PRICE", .sumLabel = "Som \"x\" "},
         {.title = "Uren", .column = "WEIGHT", .places = 2, .sumLabel = "Uren : ", .sumPlaces = 2},
         {"Eerste", "ID", ShowAs::CheckBox}});
    weights.filterOnly("Naam", "b");
    exportGrid(weights.analysis(), ExportFormat::Excel, folder.filePath("weights.xls"));

    // The three parts of the format are for positive, negative and zero values, so the cell holds
    // 1 or 0 and is shown as a ticked or an empty box.
    const QString box = "[\"\u2611\";;\"\u2610\"]";
    EXPECT_EQ(readSpreadsheet(folder.filePath("weights.xls"), CellFormats::Shown).value(0),
              (QStringList{"Naam|Dag|Gezien|Tijd|Prijs|Uren|Eerste",
                           "b|@2024-3-7 0:0:0[dd-mm-yyyy]|@2024-3-7 9:30:0[dd-mm-yyyy hh:mm:ss]|"
                           "@0-0-0 9:30:0[hh:mm:ss]|#10.4[0.00]|#0.833333[0.00]|#1"
                               + box,
                           "b|@2024-2-20 0:0:0[dd-mm-yyyy]|@2024-2-20 11:0:0[dd-mm-yyyy hh:mm:ss]|"
                           "@0-0-0 11:0:0[hh:mm:ss]|#100.4[0.00]||#0"
                               + box,
                           "||||#110.8[\"Som \"\\\"\"x\"\\\"\" \"0]|#0.833333[\"Uren : \"0.00]|"}));
    EXPECT_EQ(textOf(weights, "sum:Uren"), "Uren : 0,83");
}

TEST_F(Analysing, AWorkbookGoesOnPastAFullSheetAndAFullRecord)
{
    // This is 1 + 2 x 6000 = 12001 UTF-16 units, far more than the 8224 bytes one record of an xls
    // file can hold.
    const QString longText = "é" + QString("😀").repeated(6000);
    XlsWorkbook workbook({"Tekst"});
    workbook.addRow({longText});
    // The texts begin with an equals sign and must come back as text, not as formulas. With the
    // long text as the first, these make 65536 rows.
    for (int row = 2; row <= 65536; ++row)
        workbook.addRow({"=r" + QString::number(row)});
    writeFile(folder.filePath("big.xls"), workbook.toBytes());

    const auto sheets = readSpreadsheet(folder.filePath("big.xls"));
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_TRUE(sheets[0][1] == longText);
    // A sheet has room for 65536 rows, one of which is the heading. So 65535 rows fit, and the
    // last one starts a second sheet with a heading of its own.
    EXPECT_EQ(sheets[0].last(), "=r65535");
    EXPECT_EQ(sheets[1], (QStringList{"Tekst", "=r65536"}));
}

TEST_F(Analysing, AChartDrillsDownByClickAndUpByRightClick)
{
    DrillDownChart chart(items, "Prijzen", {{"Naam", "NAME"}}, {"Nr", "ID"}, {{"Prijs", "PRICE"}});
    chart.show();
    auto& view = control<ChartView>(chart, "chart");
    const auto* pie = static_cast<QPieSeries*>(view.chart()->series().first());
    // The two items named b make one slice: 10.40 + 100.40 = 110.8.
    EXPECT_EQ(pie->slices().last()->value(), 110.8);

    Q_EMIT pie->slices().last()->clicked();
    // Lets work that the click put in the event queue run before the categories are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(chart.categories(), (QStringList{"1", "3"}));
    EXPECT_EQ(textOf(chart, "dataLevel"), "Alles › b, per Nr");

    // Each kind of diagram is drawn at the lower level, and the way back up must still work after
    // them.
    for (const QString diagram : {"Kolomdiagram", "Staafdiagram", "Lijndiagram"})
        choose(chart, "diagram", diagram);
    QTest::mouseClick(view.viewport(), Qt::RightButton);
    EXPECT_EQ(chart.categories(), (QStringList{"<a>\"", "b"}));
}

} // namespace
} // namespace kzo
