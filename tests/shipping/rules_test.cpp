/*
 * Checks the shipping rules that can be called with plain values, without an administration or a
 * window: the option for a context, the insured amount, address splitting, the product mapping and
 * the GLS codes. Most tests walk a table that pairs input with the expected result. No state is
 * shared between tests; within the mapping test the order matters, because a switch is flipped
 * halfway.
 */
#include "shipping/address.h"
#include "shipping/links/gls.h"
#include "shipping/mapping.h"
#include "shipping/plugin_switch.h"
#include "shipping/recipient.h"
#include "tests/support/checks.h"

namespace kzo::shipping {
namespace {

TEST(PluginSwitch, DependsOnTheContext)
{
    // Keys match by case, so "doc" gives no option. A number may follow a space, as in "INIT= 7",
    // or be followed by other text, as in "15;x". A negative or unreadable INIT gives an empty
    // option.
    for (const auto& [context, option] : {std::pair{"DOC", "USETORNELPLUGIN"},
                                          {"DOCTYPE=103", "USETORNELPLUGIN"},
                                          {"DOCTYPE=15;x", "USETORNELPLUGIN2"},
                                          {"ACCOUNTID=3\r\nINIT= 7", "USETORNELPLUGIN"},
                                          {"DOCTYPE=10\r\nINIT=-1", ""},
                                          {"INIT=abc", ""},
                                          {"DOCTYPE=14", ""},
                                          {"doc", ""}}) {
        EXPECT_EQ(switchOptionFor(context), option) << context;
    }
}

TEST(InsuredAmount, GoesUpToTheNextFiveHundred)
{
    // The results fit rounding to a whole amount first and then taking the next multiple of 500
    // strictly above it: 499.40 becomes 499 and gives 500, while 499.60 becomes 500 and gives
    // 1000. Zero is therefore still insured for 500.
    for (auto [amount, insured] :
         {std::pair{"0", 500}, {"499.40", 500}, {"499.60", 1000}, {"1234.56", 1500}})
        EXPECT_EQ(insuredAmount(Decimal(amount)), insured) << amount;
}

TEST(Addresses, AreSplitByTheFormatOfTheirCountry)
{
    using enum AddressFormat;
    // The flag has a default so that just the American case needs to name it.
    struct Case {
        AddressLines lines;
        AddressFormat format;
        const char* expected;
        bool fromUsa = false;
    };
    // With the number last, the leading digit of "2e Kade 2 a" stays in the street, and "Am Markt"
    // without a number is all street. Under General the country line counts: "onbekend" is no
    // Dutch postcode, so street and number stay empty too and the city alone survives. In "B-1000
    // Brussel" the digits become the postcode and the text around them the city. An undefined
    // format, 7, still splits the Belgian address, and the American postcode keeps its space where
    // the others lose it.
    for (const auto& [lines, format, expected, fromUsa] : std::initializer_list<Case>{
             {{"Hoofdstraat 12-14b", " 1234 ab", "Ede"},
              NumberLast,
              "Hoofdstraat|12-14|b|1234AB|Ede"},
             {{"2e Kade 2 a", "1"}, NumberLast, "2e Kade|2|a|1|"},
             {{"Am Markt", "48143"}, NumberLast, "Am Markt|||48143|"},
             {{"221 Baker Street", "nw1 6xe"}, NumberFirst, "Baker Street|221||NW16XE|"},
             {{"Dam 1", "1234 AB AMSTERDAM", "", "nederland", true},
              General,
              "Dam|1||1234AB|AMSTERDAM"},
             {{"Dam 1", "onbekend", "Ede", "Nederland"}, General, "||||Ede"},
             {{"Meir 1", "B-1000 Brussel", "", "Belgium", true},
              General,
              "Meir|1||1000|B- Brussel"},
             {{"Meir 1", "B-1000", "", "Belgium"}, AddressFormat(7), "Meir|1||1000|"},
             {{"5 Main St", "NY 10001", "New York"},
              General,
              "Main St|5||NY 10001|New York",
              true}}) {
        const Address a = SplitStreetAndNumber(lines, format, fromUsa);
        EXPECT_EQ((QStringList{a.street, a.number, a.addition, a.postcode, a.city}.join(u'|')),
                  expected);
    }
}

TEST(Mapping, FindsTheFirstEntryThatFits)
{
    // Both entries share stock item 3 and meet at the amount 100, so the checks below can tell
    // whether stock, amount, country, carrier or order decided.
    TParcelwareCollection mapping{.ParcelItems = {{.FAmount = Decimal("7.5"),
                                                   .StockID = 3,
                                                   .TNTCodeAndDescription = "A",
                                                   .FToAmount = 100,
                                                   .Country = "Nederland",
                                                   .SendType = Carrier::Gls},
                                                  {.FAmount = 100,
                                                   .StockID = 3,
                                                   .TNTCodeAndDescription = "B",
                                                   .FToAmount = 200,
                                                   .Country = "ALL",
                                                   .SendType = Carrier::Dpd}},
                                  .DefStockID = 9};
    const auto find = [&](int stock, const char* amount, const char* country,
                          Carrier carrier = Carrier::Any) {
        const auto* entry =
            mapping.FindOnAmountOrProdCode(stock, Decimal(amount), country, carrier);
        return entry ? entry->TNTCodeAndDescription : "none";
    };
    // Stock 9 is the default item and belongs to neither entry, so the amount has to find A: 7.50
    // does, 7.49 does not.
    EXPECT_EQ(find(9, "7.50", "Nederland"), "A");
    EXPECT_EQ(find(9, "7.49", "Nederland"), "none");
    // Item 3 matches by stock although the amount is 0. Countries compare by case, so "NEDERLAND"
    // passes over A and reaches B, which takes ALL.
    EXPECT_EQ(find(3, "0", "NEDERLAND"), "B");
    EXPECT_EQ(find(3, "0", "Nederland", Carrier::Dpd), "B");
    // From here the range decides and the stock item no longer does. Both ends are inclusive: 100
    // fits both entries and the first wins, 200 still fits B, and 200.01 fits none even for item
    // 3.
    mapping.FindOnAmountFromTo = true;
    EXPECT_EQ(find(0, "100", "Nederland"), "A");
    EXPECT_EQ(find(0, "200", "Nederland"), "B");
    EXPECT_EQ(find(3, "200.01", "Nederland"), "none");
}

TEST(GlsCodes, FollowFromReferenceCountryAndAmount)
{
    const auto none = std::nullopt;
    const Decimal cash("12.5");
    struct Case {
        std::optional<QString> country;
        std::optional<Decimal> cashOnDelivery;
        bool amountInBarcode;
        const char* extraCode;
    };
    // The reference "xy-12/3ß" is reduced to XY123, without the ß, and padded with zeros to 10
    // characters, or to 9 with cash on delivery. An amount of 12.5 is written in cents over 7
    // digits, 0001250. So the third case reads 0000XY123, 0001250, 1234. With a country the code
    // starts with E and three digits, 000 when the country is empty, and the postcode digits are
    // left out.
    for (const auto& [country, cashOnDelivery, amountInBarcode, extraCode] :
         {Case{none, none, false, "00000XY1231234"},
          {none, none, true, "00000XY12312340000000"},
          {none, cash, false, "0000XY12300012501234"},
          {none, cash, true, "0000XY123000120001250"},
          {"056", none, true, "E05600000XY1230000000"},
          {"", cash, false, "E0000000XY1230001250"}}) {
        const PackageCodes codes = glsCodes({"xy-12/3ß", "1234AB", country, cashOnDelivery},
                                            {"12345678", 5, amountInBarcode}, "00004");
        EXPECT_EQ(codes.extraCode, extraCode);
        // An empty country still counts as given; a missing one is what puts the space in the
        // postcode.
        EXPECT_EQ(codes.postalBarcode, country ? "1234AB" : "1234 AB");
        EXPECT_EQ(codes.shipmentCode, "NVRL=12345678&VREF=00000XY123&CHK=10456");
        // The GLS number 12345678, the running number 00004 and one closing digit.
        EXPECT_EQ(codes.barcode, "12345678000040");
    }
}

} // namespace
} // namespace kzo::shipping
