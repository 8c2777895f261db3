/*
 * Pins down the text layer: decimal arithmetic, formats by locale, name and value lists,
 * conversion to and from the ANSI code page, XML text and string cutting. Most tests are tables of
 * input and expected output, so a new edge case is usually one more row. Locale and time zone are
 * set through scoped objects, which confine the setting to their block. Marks and accents are
 * written as escapes where the exact bytes or code points matter.
 */
#include "platform/text/ansi.h"
#include "platform/text/formats.h"
#include "platform/text/lines.h"
#include "platform/text/strings.h"
#include "platform/text/xml.h"
#include "tests/support/checks.h"

namespace kzo {
namespace {

using namespace Qt::StringLiterals;

TEST(Decimal, RoundsByTheRuleThatIsNamed)
{
    struct Case {
        const char *number, *halfUp, *halfEven, *towardZero;
    };
    // At two decimals 1.005 is exactly halfway: half up gives 1.01, half even keeps the even 0 and
    // gives 1.00, written as 1. For 2.675 the 7 is odd, so half even goes up too. 0.0051 lies
    // above the half, so only TowardZero drops it. A negative number that rounds to zero loses its
    // sign.
    for (const auto& [number, halfUp, halfEven, towardZero] : {Case{"1.005", "1.01", "1", "1"},
                                                               {"-1.005", "-1.01", "-1", "-1"},
                                                               {"2.675", "2.68", "2.68", "2.67"},
                                                               {"-0.004", "0", "0", "0"},
                                                               {"0.0051", "0.01", "0.01", "0"}}) {
        EXPECT_EQ(Decimal(number).rounded(2).toPlainText(), halfUp);
        EXPECT_EQ(Decimal(number).rounded(2, Rounding::HalfEven).toPlainText(), halfEven);
        EXPECT_EQ(Decimal(number).rounded(2, Rounding::TowardZero).toPlainText(), towardZero);
    }
}

TEST(Decimal, CalculatesExactly)
{
    EXPECT_EQ(Decimal("0.1") + Decimal("0.2"), Decimal("0.30"));
    EXPECT_EQ(Decimal("1.15") * 100, 115);
    EXPECT_EQ(Decimal(50).dividedBy(60, 4), Decimal("0.8333"));
    // The quotient is -12.5, and a half is rounded away from zero, to -13.
    EXPECT_EQ(Decimal("-1").dividedBy(Decimal("0.08"), 0), -13);
    // Multiplied with all its decimals, the digits would be 123456789123456000000000, more than 64
    // bits hold. The product fits only when the needless zeros are dropped.
    EXPECT_EQ(Decimal("123456789.123456") * Decimal("1000.000000"), Decimal("123456789123.456"));
    EXPECT_LT(Decimal("-2"), Decimal("-1.999"));
    // The nearest double lies just below 1.005; the short decimal form is what must come out, or
    // rounding to 1.01 would fail later.
    EXPECT_EQ(Decimal::fromDouble(1.005), Decimal("1.005"));
    EXPECT_EQ(Decimal("-0.5").toFixedText(2, u','), "-0,50");
}

TEST(Decimal, WritesAsManyDecimalsAsAsked)
{
    // Missing decimals are filled with zeros and surplus ones rounded, halves away from zero:
    // 12.345 becomes 12.35 and -0.5 becomes -1. What rounds to zero is written without a minus.
    for (auto [number, places, text] : {std::tuple{"0", 2, "0.00"},
                                        {"4.2", 2, "4.20"},
                                        {"0.05", 2, "0.05"},
                                        {"12.345", 2, "12.35"},
                                        {"-12.344", 2, "-12.34"},
                                        {"-0.004", 2, "0.00"},
                                        {"7", 0, "7"},
                                        {"-0.5", 0, "-1"},
                                        {"1234567.8", 3, "1234567.800"}})
        EXPECT_EQ(Decimal(number).toFixedText(places), text) << number;
}

TEST(Decimal, RefusesWhatItCannotHold)
{
    for (const char* text : {"", "-", ".", "1,5", "1.2.3", "1e5", "12a", "99999999999999999999"})
        EXPECT_FALSE(Decimal::parse(QString(text))) << text;
    // This number itself is held, but twice it, 18000000000000000000, is beyond a signed 64-bit
    // integer. The sum has to be an error, not a wrapped result.
    const Decimal large("9000000000000000000");
    EXPECT_EQ(errorOf([&] { large + large; }), "Het getal is te groot.");
    EXPECT_THAT(errorOf([&] { large.dividedBy(0, 2); }), HasText("nul"));
}

TEST(Formats, FollowTheLocale)
{
    // A moment is read as the wall clock shows it, also in the hour that the clock skips.
    const QDateTime moment({2024, 3, 7}, {14, 5, 9}, Qt::UTC);
    {
        const ScopedLocale dutch("nl_NL");
        // On this date the clock in Amsterdam goes from 02:00 straight to 03:00, so 02:30 does not
        // exist there. It must still come out as 02:30, not moved by an hour.
        const ScopedTimeZone amsterdam("Europe/Amsterdam");
        for (const char* text : {"31-3-2024 02:30", "2024-03-31 02:30"})
            EXPECT_EQ(Value(parseDateTime(text)).toTimestamp(),
                      (Value::Timestamp{QDate(2024, 3, 31), QTime(2, 30)}))
                << text;
    }
    {
        const ScopedLocale dutch("nl_NL");
        EXPECT_EQ(formatNumber(Decimal("1234.50")), "1234,5");
        EXPECT_EQ(parseNumber(" 12,50"), Decimal("12.5"));
        // In Dutch the point groups thousands, so 1.250 could mean 1250 or 1.25. It is refused
        // instead of guessed.
        EXPECT_THAT(errorOf([] { parseNumber("1.250"); }), HasText("geen geldig getal"));
        EXPECT_EQ(formatDateTime(moment), "07-03-2024 14:05:09");
        EXPECT_EQ(parseDateTime("7-3-2024 14:05:09"), moment);
        EXPECT_THAT(errorOf([] { parseDate("30-02-2024"); }), HasText("geen geldige datum"));
    }
    const ScopedLocale english("en_US");
    EXPECT_EQ(formatNumber(Decimal("1234.5"), 2), "1234.50");
    EXPECT_EQ(formatDate(moment.date()), "3/7/2024");
    EXPECT_EQ(parseDateTime("2024-03-07T14:05:09"), moment);
}

TEST(NameValues, FirstLineWinsInAnyCaseAndAnEmptyValueRemoves)
{
    // A lone return, a lone line feed and the pair each end a line. The value starts after the
    // first equals sign, so URL holds a=b.
    NameValues list("EDIT=1\rtypeid=10\nTYPEID=13\r\nURL=a=b\r\n");
    EXPECT_EQ(list.value("TypeId"), "10");
    EXPECT_EQ(list.value("URL"), "a=b");
    EXPECT_FALSE(list.find("TYPE"));
    list.set("edit", "");
    list.set("NEW", "x");
    // Setting edit to nothing removed EDIT, the second TYPEID stayed, and the new name came last.
    // Every line is written with the same line end.
    EXPECT_EQ(list.text(), "typeid=10\r\nTYPEID=13\r\nURL=a=b\r\nNEW=x\r\n");
}

TEST(Ansi, WritesAQuestionMarkForWhatTheCodePageLacks)
{
    // The emoji takes two UTF-16 units but must give one question mark, as the ł does.
    EXPECT_EQ(toAnsi(u"é€Ÿ ł😀"), "\xe9\x80\x9f ??");
    // These bytes have no mark and are not valid UTF-8, so they are read by the code page.
    EXPECT_EQ(decodeText("\xe9\x80\x9f"), "é€Ÿ");
    EXPECT_EQ(decodeText("\xef\xbb\xbf\xc3\xa9"), "é");
    EXPECT_EQ(decodeText(QByteArray("\xff\xfe\xe9\0", 4)), "é");
}

// Some programs and systems write an accent as a mark after its letter; the code page holds the
// letter and its accent as one.
TEST(Ansi, WritesADecomposedLetterAsTheOneThatItStandsFor)
{
    QByteArray bytes = "F1;";
    // No single character exists for q with an accent, so the q stays and its mark becomes a
    // question mark. The last one is the angstrom sign, which stands for the same letter as Å.
    appendAnsi(bytes, u"Cafe\u0301 Zoe\u0308 A\u030a q\u0301 \u212b");
    EXPECT_EQ(bytes, "F1;Caf\xe9 Zo\xeb \xc5 q? \xc5");
    EXPECT_EQ(toAnsi(u"e\u0301e\u0301"), "\xe9\xe9");
}

// A mark at the start of the bytes names their encoding; bytes that break it are not text.
TEST(Ansi, ReadsMarkedBytesStrictly)
{
    const QByteArray utf16Mark("\xff\xfe", 2);
    const QByteArray utf16BigMark("\xfe\xff", 2);
    struct Case {
        QByteArray bytes;
        std::optional<QString> mark;
        std::optional<QString> text;
    };
    // Only the first mark is taken off; a second is part of the text. The failing rows hold a
    // broken or unfinished UTF-8 sequence, half a surrogate pair followed by an A, and half a
    // UTF-16 unit. Bytes without a mark fall back on the code page. Lengths are given where a
    // literal holds a zero byte, which would otherwise end it.
    for (const auto& [bytes, mark, text] : std::initializer_list<Case>{
             {"\xe9\x80", std::nullopt, u"é€"_s},
             {"\xef\xbb\xbf\xc3\xa9", "UTF-8", u"é"_s},
             {"\xef\xbb\xbf\xef\xbb\xbf\xc3\xa9", "UTF-8", u"\ufeffé"_s},
             {"\xef\xbb\xbf\xe9\x80", "UTF-8", std::nullopt},
             {"\xef\xbb\xbf\xc3", "UTF-8", std::nullopt},
             {utf16Mark + QByteArray("\xe9\0", 2), "UTF-16", u"é"_s},
             {utf16BigMark + QByteArray("\0\xe9", 2), "UTF-16", u"é"_s},
             {utf16Mark + QByteArray("\x00\xd8\x41\0", 4), "UTF-16", std::nullopt},
             {utf16Mark + QByteArray("\xe9", 1), "UTF-16", std::nullopt}}) {
        EXPECT_EQ(byteOrderMarkOf(bytes), mark) << bytes.toHex().constData();
        EXPECT_EQ(decodeMarkedText(bytes), text) << bytes.toHex().constData();
    }
}

TEST(Xml, AValueKeepsAMarkOfItsOwn)
{
    const auto document = parseXml("\xef\xbb\xbf<a><b>\xef\xbb\xbfx</b></a>", "antwoord");
    EXPECT_EQ(textOf(document.child("a").child("b")), u"\ufeffx"_s);
    EXPECT_EQ(errorOf([] { parseXml("\xef\xbb\xbf<a>\xe9</a>", "Het antwoord"); }),
              "Het antwoord zegt UTF-8 te zijn, maar is dat niet.");
}

TEST(Strings, NeverCutACharacterInTwo)
{
    // The emoji is one character but two UTF-16 units. Two units of this text would end inside it,
    // so firstUnits gives just the a.
    EXPECT_EQ(firstCharacters("a😀b", 2), "a😀");
    EXPECT_EQ(firstUnits("a😀b", 2), "a");
    EXPECT_EQ(firstUnits("a😀b", 3), "a😀");
    EXPECT_EQ(characterCount(u"a😀b"), 3);
}

TEST(Strings, SplitAStreetLineAtItsLastNumber)
{
    struct Case {
        const char *line, *street, *number;
    };
    // What follows the last number, such as bis, is in neither part. The 2 in 2e Kade stays with
    // the street because a later number follows. Without a number both parts are empty.
    for (const auto& [line, street, number] : {Case{"Dorpsstraat 7 bis", "Dorpsstraat", "7"},
                                               {"2e Kade 2", "2e Kade", "2"},
                                               {"12", "", "12"},
                                               {"Markt", "", ""}}) {
        EXPECT_EQ(splitAtLastNumber(line).street, street);
        EXPECT_EQ(splitAtLastNumber(line).number, number);
    }
}

} // namespace
} // namespace kzo
