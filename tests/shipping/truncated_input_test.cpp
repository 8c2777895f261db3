// The carriers' answers and feedback files, cut short at every length: a reader gives an Error or
// only what the whole sample holds, never a value that was cut. The code at the end of a DHL or DPD
// feedback file is the exception: its program ends the file there.
#include "platform/error.h"
#include "platform/net/http_client.h"
#include "platform/text/ansi.h"
#include "shipping/links/aggregator.h"
#include "shipping/links/feedback_files.h"
#include "shipping/links/postal_labels.h"
#include "shipping/links/transport_order.h"
#include "shipping/links/ups_web.h"
#include "shipping/postcode_check.h"
#include "tests/support/checks.h"
#include "tests/support/cuts.h"

namespace kzo::shipping {

bool operator==(const Label& left, const Label& right)
{
    return left.barcode == right.barcode && left.imageBase64 == right.imageBase64;
}

bool operator==(const Feedback& left, const Feedback& right)
{
    return left.documentNumber == right.documentNumber && left.code == right.code;
}

void PrintTo(const Label& label, std::ostream* stream)
{
    *stream << label.barcode << " " << label.imageBase64;
}

void PrintTo(const Feedback& feedback, std::ostream* stream)
{
    *stream << feedback.documentNumber << " = " << feedback.code;
}

namespace {

using testing::IsSubsetOf;

// An answer is decoded as the HTTP client does, so a cut may fall inside a character.
QString textOf(const QByteArray& bytes)
{
    return HttpResponse{.body = bytes}.text();
}

TEST(TruncatedAnswer, OfThePostalCarrierGivesNoBarcodeOrLabel)
{
    const QByteArray barcode = R"({"Barcode":"3SABCD1234567"})";
    ASSERT_EQ(postalBarcodeIn(textOf(barcode)), "3SABCD1234567");
    for (const QByteArray& cut : cutsOf(barcode))
        EXPECT_EQ(postalBarcodeIn(textOf(cut)), "") << cut.size();

    const QByteArray whole =
        R"({"MergedLabels":[],"ResponseShipments":[{"Barcode":"3S1","Labels":[{"Content":"/9gzUzE="}]},)"
        R"({"Barcode":"3S2","Labels":[{"Content":"/9gzUzI="},{"Content":"/9gzUzM="}]}]})";
    ASSERT_EQ(postalBookingIn(textOf(whole)).labels,
              (QList<Label>{{"3S1", "/9gzUzE="}, {"3S2", "/9gzUzI="}, {"3S2", "/9gzUzM="}}));
    for (const QByteArray& cut : cutsOf(whole))
        EXPECT_FALSE(postalBookingIn(textOf(cut)).isBooked()) << cut.size();
}

TEST(TruncatedAnswer, OfUpsGivesWholeCodesOnly)
{
    const QByteArray confirmed = "<R><ShipmentDigest>rO0+/=</ShipmentDigest></R>";
    ASSERT_EQ(upsDigestIn(textOf(confirmed)), "rO0+/=");
    for (const QByteArray& cut : cutsOf(confirmed))
        EXPECT_EQ(upsDigestIn(textOf(cut)).value_or("rO0+/="), "rO0+/=") << cut.size();

    const QByteArray accepted =
        "<R><PackageResults><TrackingNumber>1Z1</TrackingNumber><LabelImage><GraphicImage>R0lG\r\n"
        "MQ==</GraphicImage></LabelImage></PackageResults><PackageResults><TrackingNumber>1Z2"
        "</TrackingNumber><LabelImage><GraphicImage>R0lGMg==</GraphicImage></LabelImage>"
        "</PackageResults></R>";
    const QList<Label> labels{{"1Z1", "R0lG\r\nMQ=="}, {"1Z2", "R0lGMg=="}};
    ASSERT_EQ(upsLabelsIn(textOf(accepted)), labels);
    // A package whose image was cut is listed without it, so that filing it reports the loss.
    const QList<Label> possible = labels + QList<Label>{{"1Z1", ""}, {"1Z2", ""}};
    for (const QByteArray& cut : cutsOf(accepted))
        EXPECT_THAT(upsLabelsIn(textOf(cut)), IsSubsetOf(possible)) << cut.size();
}

TEST(TruncatedAnswer, OfTheAggregatorGivesWholeMembersOnly)
{
    const QByteArray whole = R"({"Barcode": "JV41", "LabelUrl": "\/api\/label.php?id=5",)"
                             R"( "TrackingUrl": "https:\/\/volg.example\/JV41?taal=nl"})";
    const std::pair<QString, QString> members[] = {
        {"Barcode", "JV41"},
        {"LabelUrl", R"(\/api\/label.php?id=5)"},
        {"TrackingUrl", R"(https:\/\/volg.example\/JV41?taal=nl)"}};
    for (const auto& [name, value] : members)
        ASSERT_EQ(aggregatorMember(textOf(whole), name), value);
    for (const QByteArray& cut : cutsOf(whole)) {
        for (const auto& [name, value] : members)
            EXPECT_THAT(aggregatorMember(textOf(cut), name), testing::AnyOf("", value))
                << cut.size();
    }
}

TEST(TruncatedAnswer, OfTheTransportPortalGivesWholeValuesOnly)
{
    const QByteArray whole = "<Success>true</Success><OrderNumber><![CDATA[ T77 ]]></OrderNumber>"
                             "<Contents>UERGMQ==</Contents><Contents>UERGMg==</Contents>";
    ASSERT_EQ(transportOrderNumberIn(textOf(whole)), "T77");
    ASSERT_EQ(transportDocumentsIn(textOf(whole)), (QStringList{"UERGMQ==", "UERGMg=="}));
    for (const QByteArray& cut : cutsOf(whole)) {
        EXPECT_THAT(transportOrderNumberIn(textOf(cut)), testing::AnyOf("", "T77")) << cut.size();
        // A document that was cut is empty, which its filing refuses.
        const QStringList documents = transportDocumentsIn(textOf(cut));
        ASSERT_LE(documents.size(), 2) << cut.size();
        for (qsizetype index = 0; index < documents.size(); ++index) {
            EXPECT_THAT(documents[index], testing::AnyOf("", index == 0 ? "UERGMQ==" : "UERGMg=="))
                << cut.size();
        }
    }
}

TEST(TruncatedAnswer, OfThePostcodeServiceIsAnError)
{
    const QByteArray whole = R"({"streetNen": "Hoofdstr", "municipality": "EDE", )"
                             R"("addressType": "building", "purposes": ["office", "shop"]})";
    ASSERT_EQ(postcodeAnswerValues(textOf(whole)),
              (QStringList{"Hoofdstr", "EDE", "building", " office shop"}));
    for (const QByteArray& cut : cutsOf(whole))
        EXPECT_THAT(errorOf([&] { postcodeAnswerValues(textOf(cut)); }), HasText("mist"))
            << cut.size();
}

// A Packs code counts only once a tab closes its line's document number; the import skips an
// empty one.
TEST(TruncatedFeedback, OfPacksGivesWholeCodesOnly)
{
    const QByteArray whole = "kop\nP1\t\t\t\t\t\t\tF4\t\nP2\t\t\t\t\t\t\tF5\t\n";
    const QList<Feedback> codes{{"F4", "P1"}, {"F5", "P2"}};
    ASSERT_EQ(readFeedback(FeedbackLayout::Packs, decodeText(whole)), codes);
    for (const QByteArray& cut : cutsOf(whole)) {
        QList<Feedback> read = readFeedback(FeedbackLayout::Packs, decodeText(cut));
        read.removeIf([](const Feedback& feedback) {
            return feedback.documentNumber.trimmed().isEmpty() || feedback.code.trimmed().isEmpty();
        });
        EXPECT_THAT(read, IsSubsetOf(codes)) << cut.size();
    }
}

// The programs of DHL and DPD end their files with the code, often without a line break.
TEST(Feedback, EndsWithTheCodeWithOrWithoutALineBreak)
{
    const QByteArray dhl = QByteArray(14, '|') + "F000001\r\n" + QByteArray(12, '|') + "DHL1";
    const QList<Feedback> fromDhl{{"F000001", "DHL1"}};
    const QList<Feedback> fromDpd{{"F2", "DPD\u00e9"}};
    const std::tuple<FeedbackLayout, QByteArray, QList<Feedback>> samples[] = {
        {FeedbackLayout::Dhl, dhl, fromDhl},
        {FeedbackLayout::Dhl, dhl + "\r\n", fromDhl},
        {FeedbackLayout::Dhl, dhl + "|x", fromDhl},
        {FeedbackLayout::Dhl, dhl.mid(1), {}},
        {FeedbackLayout::Dpd, "kop\r\nF2;x;DPD\xe9", fromDpd},
        {FeedbackLayout::Dpd, "\xef\xbb\xbfkop\nF2;x;DPD\xc3\xa9\nF3;x;niet\n", fromDpd},
        {FeedbackLayout::Dpd, "kop\r\nF2", {}},
        {FeedbackLayout::Dpd, "kop", {}}};
    for (const auto& [layout, text, codes] : samples)
        EXPECT_EQ(readFeedback(layout, decodeText(text)), codes) << text.constData();
}

} // namespace
} // namespace kzo::shipping
