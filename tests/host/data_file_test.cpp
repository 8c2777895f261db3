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
        EXPECT_EQ(decodeDataValue(written, ColumnType::Memo), Value(text)) << written;
    }
    EXPECT_EQ(encodeDataValue(Value(), ColumnType::Text), "\\N");
    EXPECT_TRUE(decodeDataValue("\\N", ColumnType::Text).isNull());
    EXPECT_EQ(errorOf([] { decodeDataValue("los\\", ColumnType::Text); }),
              "een tekst eindigt op een losse \\");
    EXPECT_EQ(errorOf([] { decodeDataValue("a\\x", ColumnType::Text); }),
              "onbekend teken na \\: x");
}

} // namespace
} // namespace kzo
