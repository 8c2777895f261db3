// How a data file writes a text: the file's lines and tabs must never come from a value.
#include "host/design/data_file.h"
#include "host/ui/edit_panel.h"
#include "platform/io/files.h"
#include "tests/support/checks.h"
#include "tests/support/test_administration.h"

namespace kzo {
namespace {

TEST(DataFileText, EscapesWhatALineCannotHoldAndReadsItBack)
{
    // In the fifth pair the text is a backslash followed by the letter n. It is written with a
    // doubled backslash, which keeps it apart from a real line feed, written as one backslash and
    // n.
    for (auto [text, written] : {std::pair<QString, QString>{"gewoon", "gewoon"},
                                 {"a\\b", "a\\\\b"},
                                 {"naam\tnaam", "naam\\tnaam"},
                                 {"regel\nregel\r\n", "regel\\nregel\\r\\n"},
                                 {"\\n", "\\\\n"},
                                 {"", ""}}) {
        EXPECT_EQ(encodeDataValue(text, ColumnType::Text), written) << text;
        EXPECT_EQ(decodeDataValue(written, {.type = ColumnType::Memo}), Value(text)) << written;
    }
    // Null has a mark of its own, because an empty text is written as nothing at all and the two
    // must stay apart.
    EXPECT_EQ(encodeDataValue(Value(), ColumnType::Text), "\\N");
    EXPECT_TRUE(decodeDataValue("\\N", {}).isNull());
    // A backslash needs a known letter after it. With nothing or an unknown one behind it the
    // value is refused, not passed on as it stands.
    EXPECT_EQ(errorOf([] { decodeDataValue("los\\", {}); }), "een tekst eindigt op een losse \\");
    EXPECT_EQ(errorOf([] { decodeDataValue("a\\x", {}); }), "onbekend teken na \\: x");
}

// Decoding either accepts a text whole or throws: it does not round, shorten or wrap a value to
// make it fit. This table checks acceptance; the round trip further down compares the values
// themselves.
TEST(DataFileValue, RefusesWhatItsColumnCannotHoldAsItStands)
{
    const Column smallInt{.type = ColumnType::SmallInt};
    const Column integer{.type = ColumnType::Integer};
    // With a scale of 2, 1.005 has one decimal too many and is refused rather than rounded. The
    // row of twenty nines would be about 10 to the 22nd in hundredths, more than a 64-bit integer
    // holds.
    const Column amount{.type = ColumnType::Numeric, .scale = 2};
    // The size counts characters: "vijf!" has five and fits, "zesjes" has six and does not.
    const Column name{.type = ColumnType::Text, .size = 5};
    // The limit follows from the stored bytes, as the amount is counted in hundredths. Two bytes
    // reach from -32768 to 32767, so -327.68 and 327.67 fit and 327.68 does not. Four bytes end at
    // 2147483647, which is 21474836.47.
    const Column smallAmount{.type = ColumnType::Numeric, .scale = 2, .storedBytes = 2};
    const Column mediumAmount{.type = ColumnType::Numeric, .scale = 2, .storedBytes = 4};
    struct Case {
        Column column;
        QString text;
        bool isGood;
    };
    // Integer types are tried at the last value that fits and the first that does not. A float
    // must be finite, and with four stored bytes it must also stay within about 3.4e38. 2024 is a
    // leap year, so 29 February exists and 30 February does not. A date takes no time part, and a
    // timestamp wants the T and takes neither a Z nor an offset. A blob is base64 with its
    // padding: "QUI=" is good, without the sign or with the sign moved inward it is refused.
    for (const auto& [column, text, isGood] : std::initializer_list<Case>{
             {smallInt, "32767", true},
             {smallInt, "32768", false},
             {smallInt, "-32769", false},
             {integer, "2147483647", true},
             {integer, "2147483648", false},
             {{.type = ColumnType::Boolean}, "2", false},
             {{.type = ColumnType::BigInt}, "-9223372036854775808", true},
             {{.type = ColumnType::BigInt}, "9223372036854775807", true},
             {{.type = ColumnType::BigInt}, "9223372036854775808", false},
             {{.type = ColumnType::BigInt}, "-9223372036854775809", false},
             {amount, "12.50", true},
             {amount, "1.005", false},
             {amount, "99999999999999999999", false},
             // A NUMERIC(4,2) is kept in two bytes, a NUMERIC(9,2) in four.
             {smallAmount, "327.67", true},
             {smallAmount, "-327.68", true},
             {smallAmount, "327.68", false},
             {smallAmount, "999.99", false},
             {mediumAmount, "21474836.47", true},
             {mediumAmount, "21474836.48", false},
             {{.type = ColumnType::Float}, "1.5e300", true},
             {{.type = ColumnType::Float}, "nan", false},
             {{.type = ColumnType::Float, .storedBytes = 4}, "3.4e38", true},
             {{.type = ColumnType::Float, .storedBytes = 4}, "1.5e300", false},
             {{.type = ColumnType::Float}, "inf", false},
             {{.type = ColumnType::Float}, "-inf", false},
             {{.type = ColumnType::Date}, "2024-02-29", true},
             {{.type = ColumnType::Date}, "2024-02-29T10:00:00", false},
             {{.type = ColumnType::Date}, "2024-02-30", false},
             {{.type = ColumnType::Timestamp}, "2024-02-29T10:00:00.000", true},
             {{.type = ColumnType::Timestamp}, "2024-02-29T10:00:00.000Z", false},
             {{.type = ColumnType::Timestamp}, "2024-02-29T10:00:00+01:00", false},
             {{.type = ColumnType::Timestamp}, "2024-02-30T10:00:00.000", false},
             {{.type = ColumnType::Timestamp}, "2024-02-29 10:00:00.000", false},
             {{.type = ColumnType::Time}, "10:00:00.000", true},
             {{.type = ColumnType::Time}, "25:00:00", false},
             {{.type = ColumnType::Blob}, "QUJD", true},
             {{.type = ColumnType::Blob}, "QUI=", true},
             {{.type = ColumnType::Blob}, "QUI", false},
             {{.type = ColumnType::Blob}, "QU=I", false},
             {name, "vijf!", true},
             {name, "zesjes", false}}) {
        // The text is added to the message because a failure inside the loop would otherwise not
        // tell which case it was.
        if (isGood)
            EXPECT_NO_THROW(decodeDataValue(text, column)) << text;
        else
            EXPECT_THROW(decodeDataValue(text, column), Error) << text;
    }
}

TEST(DataFileFrame, RefusesTextThatIsNotUtf8)
{
    const QByteArray header = dataFileHeader("XT", {"SNAME"});
    // The character that also serves as a byte-order mark may begin a line's first value.
    const QByteArray marked = header + "\xef\xbb\xbfnaam\n" + dataFileEnd(1);
    // The three bytes EF BB BF must arrive as the character U+FEFF in front of "naam"; a reader
    // that strips them as a mark would lose part of the value.
    EXPECT_EQ(parseDataFile(marked).valuesOf(0),
              std::vector<QString>{QChar(0xfeff) + QString("naam")});
    // The same frame with a proper two-byte character is accepted, so the refusals below are due
    // to the bytes and not to the frame.
    EXPECT_NO_THROW(parseDataFile(header + "goed \xC3\xAB\n" + dataFileEnd(1)));
    // Four ways to be invalid: a byte that UTF-8 does not use, a lead byte without its
    // continuation, an encoded surrogate (U+D800), and a slash written in two bytes where one is
    // required.
    for (const QByteArray& bad : {QByteArray("\xFF"), QByteArray("\xC3"),
                                  QByteArray("\xED\xA0\x80"), QByteArray("\xC0\xAF")}) {
        EXPECT_EQ(errorOf([&] { parseDataFile(header + "a" + bad + "b\n" + dataFileEnd(1)); }),
                  "Het gegevensbestand is beschadigd (regel 4): de tekst is geen geldige UTF-8.")
            << bad.toHex().toStdString();
    }
}

using DataFileRoundTrip = HostTest;

// Every column type at the ends of its range, and the two hours of the clock changes in the
// users' time zone: the night that skips 02:00 to 03:00, and the one that has it twice.
TEST_F(DataFileRoundTrip, EveryColumnTypeComesBackAsItWasInTheUsersTimeZone)
{
    // The zone matters: in one without clock changes the hours below would be ordinary times and
    // the test would prove nothing about them.
    const ScopedTimeZone amsterdam("Europe/Amsterdam");
    db().execute("create table XALL (ID integer not null primary key, SI smallint, I integer,"
                 " BI bigint, NS numeric(4,2), NL numeric(18,4), D double precision, F float,"
                 " DA date, TI time, TS timestamp, BO boolean, VC varchar(10), CH char(3),"
                 " MEMO blob sub_type text, BL blob)");
    const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    const std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    using Moment = Value::Timestamp;
    // The low ends. 02:30 on 31 March 2024 does not exist on the Amsterdam clock, so a conversion
    // through local time would shift it. The memo holds the characters that need escaping, and the
    // blob is given its length because its first byte is zero.
    db().insert("XALL", {{"ID", 1},
                         {"SI", -32768},
                         {"I", std::numeric_limits<std::int32_t>::min()},
                         {"BI", lowest},
                         {"NS", Decimal("-327.68")},
                         {"NL", Decimal("-92233720368547.7580")},
                         {"D", Value(-1.5e300)},
                         {"F", Value(0.25)},
                         {"DA", QDate(1, 1, 1)},
                         {"TI", QTime(0, 0)},
                         {"TS", Moment{QDate(2024, 3, 31), QTime(2, 30)}},
                         {"BO", false},
                         {"VC", "tien teken"},
                         {"CH", "ab"},
                         {"MEMO", "regel\r\nregel\t\\"},
                         {"BL", QByteArray("\0\xff", 2)}});
    // The high ends, with 5e-324 as the smallest positive double. The numeric(18,4) value uses all
    // 18 digits. 02:30 on 27 October 2024 comes twice in Amsterdam. The empty memo and blob must
    // not come back as null, which row 4 has in the same columns.
    db().insert("XALL", {{"ID", 2},
                         {"SI", 32767},
                         {"I", std::numeric_limits<std::int32_t>::max()},
                         {"BI", highest},
                         {"NS", Decimal("327.67")},
                         {"NL", Decimal("92233720368547.7580")},
                         {"D", Value(5e-324)},
                         {"F", Value(-3.5)},
                         {"DA", QDate(9999, 12, 31)},
                         {"TI", QTime(23, 59, 59, 999)},
                         {"TS", Moment{QDate(2024, 10, 27), QTime(2, 30)}},
                         {"BO", true},
                         {"VC", QChar(0xfeff) + QString("ë")},
                         {"CH", "€"},
                         {"MEMO", ""},
                         {"BL", QByteArray("")}});
    // The last millisecond of the hour that is skipped.
    db().insert("XALL", {{"ID", 3}, {"TS", Moment{QDate(2024, 3, 31), QTime(2, 59, 59, 999)}}});
    db().insert("XALL", {{"ID", 4}});
    // The casts let the database itself print the double and the timestamp, so the comparison does
    // not lean on the conversion of those values in the client.
    const auto rows = [&] {
        return select("select ID, SI, I, BI, NS, NL, cast(D as varchar(30)), F, DA, TI,"
                      " cast(TS as varchar(24)), BO,"
                      " VC, CH, MEMO, BL from XALL order by ID");
    };
    const QStringList stored = rows();
    // Checked before the export: had the insert already shifted the times, comparing the rows
    // before and after would not show it.
    ASSERT_THAT(stored[0], HasText("2024-03-31 02:30:00.0000"));
    ASSERT_THAT(stored[1], HasText("2024-10-27 02:30:00.0000"));
    ASSERT_THAT(stored[1], HasText(QChar(0xfeff) + QString("ë")));

    TEditFormItem form(
        {.SFORMNAME = "XALL", .STABLE = "XALL", .SPRIMARYKEY = "ID", .SSUBKEY = "ID"},
        FieldUse::Edit);
    const QString file = folder.filePath("xall.kzodata");
    form.ExportData(file, {});
    const QByteArray written = readFile(file);
    // The tabs on both sides prove that the value is a whole field, without a zone or offset
    // behind it.
    EXPECT_THAT(written, HasText("\t2024-03-31T02:30:00.000\t"));
    EXPECT_THAT(written, HasText("\t2024-10-27T02:30:00.000\t"));
    EXPECT_THAT(written, HasText("\t2024-03-31T02:59:59.999\t"));
    EXPECT_THAT(written, HasText("\t-9223372036854775808\t"));
    // With the table emptied, the rows compared below can only have come from the file.
    db().execute("delete from XALL");
    form.ImportData(file, {});
    EXPECT_EQ(rows(), stored);
}

TEST_F(DataFileRoundTrip, ANumberThatItsColumnCannotHoldIsRefusedWithItsLineBeforeAnyRow)
{
    db().execute("create table XNUM (ID integer not null primary key, NS numeric(4,2),"
                 " NM numeric(9,2), SI smallint, I integer, BI bigint, F float)");
    // This row has the id of the good line below, so a partial import would show as NS changing
    // from 1.5 to 2.25.
    db().insert("XNUM", {{"ID", 1}, {"NS", Decimal("1.5")}});
    const auto rows = [&] { return select("select * from XNUM order by ID"); };
    const QStringList stored = rows();
    TEditFormItem form(
        {.SFORMNAME = "XNUM", .STABLE = "XNUM", .SPRIMARYKEY = "ID", .SSUBKEY = "ID"},
        FieldUse::Edit);
    const QStringList columns{"ID", "NS", "NM", "SI", "I", "BI", "F"};
    const QString file = folder.filePath("xnum.kzodata");
    // Most numbers lie one step past the end of their column: -327.69 is -32769 hundredths where
    // two bytes stop at -32768. 1e3 is small enough, but an integer column does not take the
    // exponent form. -1e39 exceeds what a four-byte float holds.
    for (const auto& [column, number] : {std::pair<QString, QString>{"NS", "999.99"},
                                         {"NS", "-327.69"},
                                         {"NM", "21474836.48"},
                                         {"SI", "32768"},
                                         {"I", "-2147483649"},
                                         {"BI", "9223372036854775808"},
                                         {"BI", "-9223372036854775809"},
                                         {"BI", "1e3"},
                                         {"F", "-1e39"}}) {
        std::vector<QString> good(columns.size(), "\\N");
        good[0] = "1";
        good[1] = "2.25";
        std::vector<QString> bad(columns.size(), "\\N");
        bad[0] = "2";
        bad[columns.indexOf(column)] = number;
        writeFile(file, dataFileHeader("XNUM", columns) + dataFileLine(good) + dataFileLine(bad)
                            + dataFileEnd(2));
        EXPECT_EQ(errorOf([&] { form.ImportData(file, {}); }),
                  "Het gegevensbestand is beschadigd (regel 5): " + column + ": \"" + number
                      + "\" is geen geldige waarde.")
            << number;
        // The good line came first, yet nothing of it may be stored: the file has to be checked as
        // a whole before a row is written.
        EXPECT_EQ(rows(), stored) << number;
    }
}

} // namespace
} // namespace kzo
