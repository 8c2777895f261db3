// The data file of a designed form and the panel file of a search type, cut short at every length:
// each is an Error that leaves what was there, unless the cut took nothing but the closing break.
#include "host/design/data_file.h"
#include "host/ui/search_panel.h"
#include "platform/io/files.h"
#include "tests/support/cuts.h"
#include "tests/support/test_administration.h"

namespace kzo {
namespace {

// Reads the rows as an import does, before anything is written.
QList<Params> rowsIn(const QByteArray& content, const QList<Column>& types)
{
    // An Error thrown while parsing or decoding leaves through this function, so a caller gets the
    // rows of the whole file or none.
    const DataFile file = parseDataFile(content);
    QList<Params> rows;
    for (std::size_t row = 0; row < file.rows.size(); ++row) {
        const std::vector<QString> values = file.valuesOf(row);
        // params refers to the row just added. It must be filled before the next emplaceBack,
        // which may move the rows in memory.
        Params& params = rows.emplaceBack();
        for (qsizetype index = 0; index < types.size(); ++index)
            params.push_back(decodeDataValue(values[index], types[index]));
    }
    return rows;
}

TEST(TruncatedInput, OfADataFileIsAnError)
{
    const QList<Column> types{{.type = ColumnType::Integer},
                              {.type = ColumnType::Text},
                              {.type = ColumnType::Numeric, .scale = 2},
                              {.type = ColumnType::Timestamp},
                              {.type = ColumnType::Blob}};
    // The two rows hold what the format has to escape or tell apart: a tab, a backslash, the bytes
    // 0 and 255, milliseconds and nulls. 1950 at scale 2 is 19.50, and -5 at scale 1 is -0.5,
    // though its column has scale 2.
    QList<Params> rows{{12, "Jan\tde Vries\\", Decimal::fromScaled(1950, 2),
                        Value::Timestamp{QDate(2024, 3, 7), QTime(14, 5, 9, 120)},
                        QByteArray("\x00\xff", 2)},
                       {130, Value(), Decimal::fromScaled(-5, 1), Value(), QByteArray("PDF")}};
    // Enough rows for the sweep to skip lengths in the middle.
    for (int row = 1; row <= 80; ++row)
        rows.append(
            {row, "Zoë\n" + QString::number(row), Decimal::fromScaled(row, 2), Value(), Value()});
    // The names stand in the order of types, because values and types are matched by position
    // alone.
    QByteArray whole = dataFileHeader("WXCONTACT", {"ID", "SNAME", "FAMOUNT", "DSEEN", "BDATA"});
    for (const Params& row : rows) {
        std::vector<QString> encoded;
        for (qsizetype index = 0; index < types.size(); ++index)
            encoded.push_back(encodeDataValue(row[index], types[index].type));
        whole += dataFileLine(encoded);
    }
    // The closing part is given the row count, here 2 + 80 = 82.
    whole += dataFileEnd(rows.size());
    // The uncut file must give back the same rows. Without this check, an Error on each cut could
    // come from content that was never readable.
    ASSERT_EQ(rowsIn(whole, types), rows);

    for (const QByteArray& cut : cutsOf(whole))
        EXPECT_THAT(errorOf([&] { rowsIn(cut, types); }), HasText("beschadigd")) << cut.size();
}

class TruncatedPanelFile : public HostTest {};

TEST_F(TruncatedPanelFile, IsAnErrorThatLeavesThePanel)
{
    TSearchPanel saved;
    saved.setTypeName("STOCKS");
    saved.setBaseQuery("select * from STOCK s where s.FQTYONHAND > 0");
    saved.items() = {{.id = 1,
                      .SColumnOrigen = "s.SSTOCKCODE",
                      .WColumnTranslation = 5,
                      .WControlX = 10,
                      .WControly = 20,
                      .WControlWidth = 100,
                      .WControlHeigth = 20,
                      .WLength = 15,
                      .SUseStringLike = "E"},
                     {.id = 2, .SColumnOrigen = "s.SNAME", .SControlType = "S"}};
    const QTemporaryDir folder;
    const QString path = folder.filePath("stocks.kzosearch");
    saved.saveToFile(path);
    const QByteArray whole = readFile(path);

    // A fresh panel must load the uncut file first, so that later errors can be put down to the
    // cut.
    TSearchPanel panel;
    panel.loadFromFile(path);
    ASSERT_EQ(panel.items(), saved.items());
    ASSERT_EQ(panel.baseQuery(), saved.baseQuery());

    // These values differ from what the file holds, so a load that changed the panel before
    // failing would show in the checks below.
    panel.setBaseQuery("earlier");
    panel.items().clear();
    for (const QByteArray& cut : cutsOf(whole)) {
        writeFile(path, cut);
        const QString error = errorOf([&] { panel.loadFromFile(path); });
        // The part cut off is judged, not the part kept: if it is only white space, the file is
        // still complete and must load.
        if (whole.sliced(cut.size()).trimmed().isEmpty()) {
            EXPECT_EQ(error, "(no error)") << cut.size();
            EXPECT_EQ(panel.items(), saved.items());
            // That load replaced the panel's content, so the earlier state is put back for the
            // next cut.
            panel.setBaseQuery("earlier");
            panel.items().clear();
            continue;
        }
        EXPECT_THAT(error, HasText("geen geldig zoekscherm")) << cut.size();
        EXPECT_EQ(panel.baseQuery(), "earlier") << cut.size();
        EXPECT_THAT(panel.items(), testing::IsEmpty()) << cut.size();
    }
}

} // namespace
} // namespace kzo
