/*
 * Drives the plug-in's page against a local HTTP peer that plays the postcode service, and checks
 * what is requested, what the user is asked and what is stored or sent. The constructor must set
 * credentials and service address before a page is opened. Replies and dialog answers are set up
 * ahead of the process() or post() that needs them.
 */
#include "shipping/schema.h"
#include "tests/shipping/shipping_test.h"
#include "tests/support/http_peer.h"

namespace kzo::shipping {
namespace {

class PostcodeCheck : public ShippingTest {
protected:
    PostcodeCheck()
    {
        addPostcodeCache();
        settings::postcodeKey.write("key");
        settings::postcodeSecret.write("secret");
        setService(settings::postcodeService.key, service.url());
    }

    HttpPeer service;
};

TEST_F(PostcodeCheck, AsksOncePerAddressAndOffersCorrections)
{
    // The reply differs from the customer in two ways: "Hoofdstr" is offered as a correction,
    // while "EDE" is stored as "Ede" without a question. The purposes hold no residency, which
    // brings the second question, about a business address. After it the parcel carries SUHLZ,
    // though the mapping gave SUDHY.
    service.onGet("/rest/*", {.body = R"({"streetNen": "Hoofdstr", "municipality": "EDE",
                                          "addressType": "building", "purposes": ["office", "shop"]})"});
    db().execute("update SYSVARS set SVARIANTCODE = 'KR_'");
    prepare("SUDHY", Carrier::General);
    user.answers("Straatnaam is niet gelijk wilt u stoppen, (alle is aanpassen) ?\r\n"
                 " kzo \"Hoofdstraat\"\r\n check\"Hoofdstr\"",
                 ModalResult::All);
    user.answers(
        "zakelijk wilt u stoppen?(alle is aanpassen)\r\n kzo \"SUDHY\"\r\n check \" office shop\"",
        ModalResult::All);
    EXPECT_EQ(process(), noError);
    EXPECT_EQ(stored("SSTREETNAME, SCITY, SPRODUCTCCODE"), "Hoofdstr|Ede|SUHLZ");

    // The correction went into the first parcel and not to the customer, so a second invoice
    // raises the street question again. Answering Yes here means stop.
    openPage(addInvoice(customer));
    user.answers("Straatnaam", ModalResult::Yes);
    EXPECT_EQ(process(), "Gebruiker heeft geannuleerd.");

    // Two invoices with one address make one request, so the second question was answered from the
    // cache.
    ASSERT_EQ(service.requests().size(), 1);
    // The customer's "1234 ab" and "12a" must have been normalised and split before the request:
    // postcode, number and addition are separate path segments.
    EXPECT_EQ(service.lastRequest().target, "/rest/addresses/postcode/1234AB/12/a");
    EXPECT_EQ(service.lastRequest().header("Authorization"), "Basic a2V5OnNlY3JldA==");
}

TEST_F(PostcodeCheck, ACorrectionThatDoesNotFitIsNamedAndNotSent)
{
    // This street has 44 characters where 40 fit, hence the "4 tekens te lang" below. Accepting
    // the correction must not cut it silently.
    service.onGet("/rest/*",
                  {.body = R"({"streetNen": "Burgemeester Van Walsum Sluizen-en-Havenkade",
                                          "municipality": "Ede", "addressType": "building",
                                          "purposes": ["residency"]})"});
    prepare("GLS01", Carrier::Gls);
    user.answers("Straatnaam is niet gelijk", ModalResult::All);
    EXPECT_EQ(process(), "Het pakket is niet verzonden, want het adres past niet:\r\nStraatnaam "
                         "\"Burgemeester Van Walsum Sluizen-en-Havenkade\" is 4 tekens te lang "
                         "(er passen er 40 in).");
    EXPECT_FALSE(isSent());
    EXPECT_THAT(registered(), testing::IsEmpty());
}

TEST_F(PostcodeCheck, AnUnknownAddressLeavesTheChoiceToTheUser)
{
    QWidget& form = prepare("GLS01", Carrier::Gls);
    // A slash or question mark in the number would change the path or start a query, so both must
    // arrive percent-encoded, as %2F and %3F.
    type(form, "SHOUSNR", "1/2?x");
    user.answers(
        "Geen object gevonden wilt u stoppen?\r\n kzo \"1234AB | 1/2?x | a | Hoofdstraat\"",
        ModalResult::Yes);
    EXPECT_EQ(process(), "Geen object gevonden");
    EXPECT_EQ(service.lastRequest().target, "/rest/addresses/postcode/1234AB/1%2F2%3Fx/a");
    EXPECT_THAT(registered(), testing::IsEmpty());

    // The JSON breaks off inside a string. The user first reads the error and then gets the same
    // question as for an unknown address; No carries on with the address as typed, and the parcel
    // is sent.
    service.onGet("/rest/*", {.body = R"({"streetNen": "Hoof)"});
    user.reads("Error");
    user.answers("Geen object gevonden", ModalResult::No);
    EXPECT_EQ(post(), noError);
    EXPECT_TRUE(isSent());
}

TEST_F(PostcodeCheck, AMemberThatIsNoTextIsMissingAndNotCached)
{
    // Mapped once, outside the loop, because prepare() would add another mapping row for each
    // answer.
    map("SUDHY", Carrier::General, item);
    // Each answer spoils one needed member: null, a number, a text in place of a list, and a list
    // holding null. The numeric houseNumber in the first answer is not complained of.
    for (const auto& [answer, member] :
         {std::pair{R"({"street": "Hoofdstraat", "streetNen": null, "houseNumber": 12,
                      "municipality": "Ede", "addressType": "building", "purposes": ["residency"]})",
                    "streetNen"},
          {R"({"streetNen": "Hoofdstraat", "municipality": 228, "addressType": "building",
               "purposes": ["residency"]})",
           "municipality"},
          {R"({"streetNen": "Hoofdstraat", "municipality": "Ede", "addressType": "building",
               "purposes": "residency"})",
           "purposes"},
          {R"({"streetNen": "Hoofdstraat", "municipality": "Ede", "addressType": "building",
               "purposes": [null]})",
           "purposes"}}) {
        service.onGet("/rest/*", {.body = answer});
        openPage(addInvoice(customer));
        user.reads(QString("Error: het antwoord van de postcodedienst mist \"%1\".").arg(member));
        user.answers("Geen object gevonden", ModalResult::No);
        EXPECT_EQ(process(), noError);
        // An incomplete answer must leave no cache row, or the next round would be served from it
        // and the request count after the loop would fall below 4.
        EXPECT_EQ(select("select count(*) from POSTCODECACHE"), QStringList{"0"});
    }
    EXPECT_EQ(service.requests().size(), 4);
}

} // namespace
} // namespace kzo::shipping
