/*
 * Calls the SOAP clients directly, without the plug-in or its windows, and checks both the request
 * that reaches the peer and the values read from the answer. The first test runs against the PHP
 * script; in the others web gives a prepared answer and keeps the request.
 */
#include "addresscheck/postcode_service.h"
#include "addresscheck/vat_check.h"
#include "addresscheck/vat_service.h"
#include "tests/addresscheck/peers.h"
#include "tests/support/checks.h"

namespace kzo::addresscheck {
namespace {

class Services : public testing::Test {
protected:
    QTemporaryDir base;
    // Must stay below base, whose path it needs when it is built.
    Peers peers{base.path()};
};

TEST_F(Services, PostcodeMessagesAreUnderstoodWithAndWithoutTheDescription)
{
    for (const auto description : {Description::Use, Description::Skip}) {
        auto service = GetkzopostcodePortType(description, base.path());
        // The password contains a euro sign and markup characters, which have to survive the
        // encoding of the call.
        const info found = service.kzoplexor("1012JS", "1", subscriber, subscriberPassword).value();
        ASSERT_EQ(found.addresses.size(), 1);
        const address& dam = found.addresses[0];
        EXPECT_EQ(QStringList({dam.areacode, dam.city, dam.geo_lat, dam.geo_long, dam.geo_precision,
                               dam.postcode, dam.province, dam.street, dam.subtitle})
                      .join(u'|'),
                  "020|Amsterdam|52.37|4.89|huis|1012JS|Noord-Holland|Dam|Centrum");

        // A wrong password is not a failed call: the answer arrives with an error code and no
        // addresses.
        const info refused = service.kzotaxcheck("NL1", subscriber, "wrong").value();
        EXPECT_TRUE(refused.addresses.isEmpty());
        EXPECT_EQ(refused.retinfo.reterrorcode, "1");
        EXPECT_EQ(service.kzopostcoderemark(5, "Één").service_id, 5);
        EXPECT_EQ(peers.postcodeCalls().last(), R"(["kzopostcoderemark",5,"Één"])");
    }
}

TEST_F(Services, PostcodeCallsCarryTheirActionAndEncoding)
{
    // The description is still served and just the call fails, which is why the first request is
    // for the description and the last is the call.
    peers.setPostcodeAnswer({.status = 503});
    auto service = GetkzopostcodePortType(Description::Use, base.path());
    EXPECT_THAT(errorOf([&] { service.kzoplexor("1012JS", "1", "", ""); }), HasText("503"));

    EXPECT_EQ(peers.web.requests().first().target, "/nwkzoplexor.php?wsdl");
    const PeerRequest call = peers.web.lastRequest();
    EXPECT_EQ(call.header("SOAPAction"), R"("kzopostcode#kzoplexor")");
    EXPECT_EQ(call.header("Content-Type"), "text/xml; charset=ISO-8859-1");
    EXPECT_THAT(call.body, HasText(R"(<m:kzoplexor xmlns:m="kzopostcode")"));
}

TEST_F(Services, VatCheckSendsTheTypedNumberInCapitalsAndAtMostTwentyOfIt)
{
    peers.setViesAnswer(viesAnswer("checkVat", "<valid>false</valid>"));
    // The first two characters become the country code. Of the other 23, space and dot included,
    // 20 are sent, so the last three digits are lost; the report shows the number as typed.
    const QString typed = "nl 1.23456789b01234567890";
    EXPECT_EQ(CheckOnTaxID(typed, base.path()),
              QStringList({"Taxid:" + typed, "Valide:False", "Name:", "Address:"}));

    const PeerRequest call = peers.web.lastRequest();
    EXPECT_EQ(call.header("SOAPAction"), R"("")");
    EXPECT_THAT(call.body,
                HasText(R"(<checkVat xmlns="urn:ec.europa.eu:taxud:vies:services:checkVat:types">)"
                        "<countryCode>NL</countryCode>"
                        "<vatNumber> 1.23456789B01234567</vatNumber></checkVat>"));
}

TEST_F(Services, ApproximateVatCheckSendsOnlyTheMembersThatAreSet)
{
    peers.setViesAnswer(viesAnswer("checkVatApprox", "<requestDate>2024-03-07+01:00</requestDate>"
                                                     "<traderCityMatch>2</traderCityMatch>"));
    const auto answer =
        GetcheckVatPortType(Description::Skip, base.path())
            .checkVatApprox({.countryCode = "BE", .vatNumber = "1", .traderCity = "Gent"});

    // The city directly follows the VAT number because unset members are left out, not sent empty.
    EXPECT_THAT(peers.web.lastRequest().body,
                HasText("</vatNumber><traderCity>Gent</traderCity></checkVatApprox>"));
    // The zone offset is dropped without shifting the day. A match missing from the answer stays
    // nullopt, distinct from Invalid, which is read from 2.
    EXPECT_EQ(answer.requestDate, QDate(2024, 3, 7));
    EXPECT_EQ(answer.traderCityMatch, matchCode::Invalid);
    EXPECT_EQ(answer.traderNameMatch, std::nullopt);
}

} // namespace
} // namespace kzo::addresscheck
