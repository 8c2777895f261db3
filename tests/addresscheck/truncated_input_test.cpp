// The answers of the three services, cut short at every length: a SOAP answer is an Error, and a
// search page gives each value whole or not at all.
#include "addresscheck/kvk_page.h"
#include "addresscheck/postcode_service.h"
#include "addresscheck/vat_service.h"
#include "tests/addresscheck/peers.h"
#include "tests/support/checks.h"
#include "tests/support/cuts.h"

namespace kzo::addresscheck {
namespace {

using testing::AnyOf;

// The page is decoded as the site sends it, without a charset, so a cut may split a character.
TEST(TruncatedInput, OfASearchPageGivesWholeValuesOnly)
{
    // The snippet holds a remark that the later kenmerk paragraph replaces, so the remark can have
    // two whole values while the page grows.
    const QString snippet = R"(<p class="snippet-result"><b>123</b> Oude&nbsp;naam <b>x</b></p>)";
    const QByteArray whole = kvkPage("Caf&#233; &amp; Zoë", "Lange&nbsp;Poten 4", "2511CL",
                                     snippet
                                         + R"(<p class="status">Failliet</p>)"
                                           R"(<p class="kenmerk">Per 1 mei ’24</p>)");
    const auto pageOf = [](const QByteArray& bytes) { return HttpResponse{.body = bytes}.text(); };
    const KvkEntry full = readKvkPage(pageOf(whole));
    // The full page is pinned down first. If a field were empty here for lack of parsing, the loop
    // below would accept the empty value at every length and prove nothing.
    ASSERT_EQ(full.lines().join(u'|'),
              "Café & Zoë|Lange Poten 4|2511CL Den Haag||Hoofdvestiging|Per 1 mei ’24");
    ASSERT_EQ(full.status, "Failliet");

    for (const QByteArray& cut : cutsOf(whole)) {
        const KvkEntry entry = readKvkPage(pageOf(cut));
        const std::pair<QString, QString> values[] = {
            {entry.Naam, full.Naam},     {entry.straat, full.straat},
            {entry.Huisnr, full.Huisnr}, {entry.Postcode, full.Postcode},
            {entry.Plaats, full.Plaats}, {entry.extraLine, full.extraLine},
            {entry.status, full.status}, {entry.wwwadress, full.wwwadress}};
        // A half-read value fails: "Faill" is neither empty nor "Failliet". The size of the cut is
        // printed to find the length that went wrong.
        for (const auto& [value, wholeValue] : values)
            EXPECT_THAT(value, AnyOf("", wholeValue)) << cut.size();
        // Until the mark is read, the snippet gives the remark.
        EXPECT_THAT(entry.remark, AnyOf("", "Oude naam", full.remark)) << cut.size();
    }
}

const QString address = "http://soap.example/";

// The status is 200 for whole and cut answers alike, so an error can only come from the body.
HttpResponse answerOf(const QByteArray& body, const QString& contentType)
{
    return {.status = 200, .contentType = contentType, .body = body};
}

TEST(TruncatedAnswer, OfThePostcodeServiceIsAnError)
{
    const QString contentType = "text/xml; charset=ISO-8859-1";
    // The city is sent as the single byte E9, which is é in ISO-8859-1. The literal is split after
    // it because d and a are hexadecimal digits and would otherwise be taken into the escape.
    const QByteArray whole =
        "<?xml version='1.0' encoding='ISO-8859-1'?><SOAP-ENV:Envelope "
        "xmlns:SOAP-ENV='http://schemas.xmlsoap.org/soap/envelope/'><SOAP-ENV:Body>"
        "<ns1:kzoplexorResponse xmlns:ns1='kzopostcode'><return><addresses><item><city>Ede</city>"
        "<street>Markt</street><postcode>6711AA</postcode></item><item><city>Br\xe9"
        "da</city></item></addresses><retinfo><credits>12</credits><service_id>5</service_id>"
        "</retinfo></return></ns1:kzoplexorResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    // The second item has no street or postcode and must still count as an address. Reading the
    // whole answer without error shows that the errors below come from the cutting.
    const info found =
        readPostcodeAnswer(answerOf(whole, contentType), "kzoplexor", address).value();
    ASSERT_EQ(found.addresses.size(), 2);
    ASSERT_EQ(found.addresses[1].city, "Bréda");
    ASSERT_EQ(found.retinfo.credits, 12);

    // The error must name the host of the service, which is taken from the address passed in.
    for (const QByteArray& cut : cutsOf(whole)) {
        EXPECT_THAT(
            errorOf([&] { readPostcodeAnswer(answerOf(cut, contentType), "kzoplexor", address); }),
            HasText("soap.example"))
            << cut.size();
    }
}

TEST(TruncatedAnswer, OfViesIsAnError)
{
    const PeerAnswer whole = viesAnswer(
        "checkVatApprox", "<countryCode>BE</countryCode><vatNumber>1</vatNumber>"
                          "<requestDate>2024-03-07+01:00</requestDate><valid>true</valid>"
                          "<traderName>Één</traderName><traderNameMatch>1</traderNameMatch>");
    // The accented name and the match code are checked on the whole answer, so that the reader is
    // known to accept this body before it is shortened.
    const checkVatApproxResponse answer =
        readCheckVatApproxAnswer(answerOf(whole.body, whole.contentType), address);
    ASSERT_TRUE(answer.valid);
    ASSERT_EQ(answer.traderName, "Één");
    ASSERT_EQ(answer.traderNameMatch, matchCode::Valid);

    // The content type stays that of the whole answer; only the body gets shorter.
    for (const QByteArray& cut : cutsOf(whole.body)) {
        EXPECT_THAT(
            errorOf([&] { readCheckVatApproxAnswer(answerOf(cut, whole.contentType), address); }),
            HasText("soap.example"))
            << cut.size();
    }
}

} // namespace
} // namespace kzo::addresscheck
