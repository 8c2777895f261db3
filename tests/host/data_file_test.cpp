// How a data file writes a text: the file's lines and tabs must never come from a value.
#include "host/design/data_file.h"
#include "tests/support/checks.h"

namespace kzo {
namespace {

TEST(DataFileText, EscapesWhatALineCannotHoldAndReadsItBack)
{
    for (auto [text, written] : {std::pair<QString, QString>{"gewoon", "gewoon"},
                                 {"a\\b", "a\\\\b"},
                                 {"naam\tnaam", "naam\\tnaam"},
                                 {"regel\nregel\r\n", "regel\\nregel\\r\\n"},
                                 {"\\n", "\\\\n"},
                                 {"", ""}}) {
        EXPECT_EQ(encodeDataValue(text, ColumnType::Text), written) << text;
        EXPECT_EQ(decodeDataValue(written, {.type = ColumnType::Memo}), Value(text)) << written;
    }
    EXPECT_EQ(encodeDataValue(Value(), ColumnType::Text), "\\N");
    EXPECT_TRUE(decodeDataValue("\\N", {}).isNull());
    EXPECT_EQ(errorOf([] { decodeDataValue("los\\", {}); }), "een tekst eindigt op een losse \\");
    EXPECT_EQ(errorOf([] { decodeDataValue("a\\x", {}); }), "onbekend teken na \\: x");
}

} // namespace
} // namespace kzo

namespace kzo {
namespace {

TEST(DataFileValue, RefusesWhatItsColumnCannotHoldAsItStands)
{
    const Column smallInt{.type = ColumnType::SmallInt};
    const Column integer{.type = ColumnType::Integer};
    const Column amount{.type = ColumnType::Numeric, .scale = 2};
    const Column name{.type = ColumnType::Text, .size = 5};
    struct Case {
        Column column;
        QString text;
        bool isGood;
    };
    for (const auto& [column, text, isGood] : std::initializer_list<Case>{
             {smallInt, "32767", true},
             {smallInt, "32768", false},
             {smallInt, "-32769", false},
             {integer, "2147483647", true},
             {integer, "2147483648", false},
             {{.type = ColumnType::Boolean}, "2", false},
             {amount, "12.50", true},
             {amount, "1.005", false},
             {amount, "99999999999999999999", false},
             {{.type = ColumnType::Float}, "1.5e300", true},
             {{.type = ColumnType::Float}, "nan", false},
             {{.type = ColumnType::Float}, "inf", false},
             {{.type = ColumnType::Float}, "-inf", false},
             {{.type = ColumnType::Date}, "2024-02-29", true},
             {{.type = ColumnType::Date}, "2024-02-29T10:00:00", false},
             {{.type = ColumnType::Date}, "2024-02-30", false},
             {{.type = ColumnType::Timestamp}, "2024-02-29T10:00:00.000", true},
             {{.type = ColumnType::Time}, "10:00:00.000", true},
             {{.type = ColumnType::Time}, "25:00:00", false},
             {{.type = ColumnType::Blob}, "QUJD", true},
             {{.type = ColumnType::Blob}, "QUI=", true},
             {{.type = ColumnType::Blob}, "QUI", false},
             {{.type = ColumnType::Blob}, "QU=I", false},
             {name, "vijf!", true},
             {name, "zesjes", false}}) {
        if (isGood)
            EXPECT_NO_THROW(decodeDataValue(text, column)) << text;
        else
            EXPECT_THROW(decodeDataValue(text, column), Error) << text;
    }
}

TEST(DataFileFrame, RefusesTextThatIsNotUtf8)
{
    const QByteArray header = dataFileHeader("XT", {"SNAME"});
    EXPECT_NO_THROW(parseDataFile(header + "goed \xC3\xAB\n" + dataFileEnd(1)));
    for (const QByteArray& bad : {QByteArray("\xFF"), QByteArray("\xC3"),
                                  QByteArray("\xED\xA0\x80"), QByteArray("\xC0\xAF")}) {
        EXPECT_EQ(errorOf([&] { parseDataFile(header + "a" + bad + "b\n" + dataFileEnd(1)); }),
                  "Het gegevensbestand is beschadigd (regel 4): de tekst is geen geldige UTF-8.")
            << bad.toHex().toStdString();
    }
}

} // namespace
} // namespace kzo
