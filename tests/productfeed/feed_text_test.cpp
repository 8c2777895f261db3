/*
 * Checks the text helpers of the feeds on small inputs: blanking separators and line breaks,
 * appending a shortened text, and removing tags.
 */
#include "platform/text/strings.h"
#include "tests/support/checks.h"
#include "webshop/feeds/feed_text.h"

namespace kzo::feeds {
namespace {

TEST(FeedText, BlanksTheSeparatorAndLineBreaks)
{
    // \r\n and \n each become one blank, while a lone \r disappears: "d\re" gives "de". The
    // semicolon is blanked only when it is the separator.
    for (auto [text, separator, clean] :
         {std::tuple{"a;b\r\nc\nd\re", u';', "a b cd e"}, {"a;b\tc", u'\t', "a;b c"}})
        EXPECT_EQ(CleanExportText(text, separator), clean) << text;
}

TEST(FeedText, AppendsTheCleanedTextCutAsACutOfTheCleanedText)
{
    // A character of two code units and half of one, to put the cut inside and beside a surrogate
    // pair.
    const QString smile = QString::fromUtf16(u"\U0001F600");
    const QString lone = QString(QChar(0xd83d));
    for (const QString& text : QStringList{"a;b\r\nc", "ab\n\ncd", smile + "a" + smile, "a" + smile,
                                           lone + ";b", lone + lone + "x", "x" + lone, ""}) {
        for (const qsizetype characters : {0, 1, 2, 3, 10}) {
            QString line = "veld;";
            appendCleanText(line, text, u';', characters);
            // Cleaning and cutting in one go must equal cleaning first and cutting afterwards.
            EXPECT_EQ(line, "veld;" + firstCharacters(CleanExportText(text, u';'), characters))
                << text << " " << characters;
        }
    }
}

TEST(FeedText, StripsWholeTagsOnly)
{
    // A tag runs from a < to the next >, so "<<b>>" leaves ">"; a < that is never closed stays.
    for (auto [text, stripped] : {std::pair{"<b>vet</b> en <i>schuin</i>", "vet en schuin"},
                                  {"3 > 2 <br/>waar", "3 > 2 waar"},
                                  {"a <b>b</b> < c", "a b < c"},
                                  {"<<b>>", ">"},
                                  {"geen", "geen"}})
        EXPECT_EQ(StripHtmlTags(text), stripped) << text;
}

} // namespace
} // namespace kzo::feeds
