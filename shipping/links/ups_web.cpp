#include "shipping/links/ups_web.h"

#include "platform/text/lines.h"
#include "platform/text/strings.h"
#include "shipping/attachments.h"
#include "shipping/links/ups_requests.h"
#include "shipping/registration.h"
#include "shipping/settings.h"

namespace kzo::shipping {
namespace {

using namespace std::chrono_literals;

constexpr int mostAnswers = 5;
constexpr int mostConfirmFailures = 3;
const QString hardError = "<ErrorSeverity>Hard";
const QString trackingStart = "<TrackingNumber>";

struct Answer {
    QString text; // the failure's message when the request failed
    HttpResponse response;
    bool failed = false;

    std::optional<QString> digest() const { return upsDigestIn(text); }
};

class Relay {
public:
    explicit Relay(Shipment& shipment) : shipment_(shipment) {}

    const QString address = settings::required(settings::upsRelay, "Het adres van het UPS-script");

    Answer confirm(const QString& request)
    {
        for (int attempts = 1;; ++attempts) {
            const Answer answer = post("data", request);
            shipment_.desktop.sleep(answer.failed ? 1000ms : 110ms);
            if (answer.digest() || answer.text.contains(hardError)
                || attempts >= (answer.failed ? mostConfirmFailures : mostAnswers)) {
                return answer;
            }
        }
    }

    // A refusal ends the attempts: asking again would not change UPS's mind.
    Answer accept(const QString& request)
    {
        for (int attempt = 0; attempt < mostAnswers; ++attempt) {
            const Answer answer = post("digest", request);
            shipment_.desktop.sleep(1000ms);
            if (answer.text.contains(trackingStart) || answer.text.contains(hardError))
                return answer;
        }
        throw Error("Error contacting server!");
    }

private:
    Answer post(const QString& field, const QString& request)
    {
        try {
            const HttpResponse response = shipment_.http.postForm(
                {.url = address, .timeout = 10s}, field, request.toUtf8(), "text/plain");
            return {response.text(), response};
        } catch (const HttpError& error) {
            return {error.message(), error.response(), true};
        }
    }

    Shipment& shipment_;
};

QString confirmShipment(Shipment& shipment, Relay& relay, const UpsRequests& requests)
{
    const Answer answer = relay.confirm(requests.confirm());
    QString report = requests.confirmWithoutSecrets();
    if (answer.text.contains(hardError)) {
        shipment.clearCarrier();
        report.prepend(answer.text + crlf);
        fileErrorText(shipment, "ERROR", report);
    }
    if (const auto digest = answer.digest())
        return *digest;
    shipment.clearCarrier();
    report.prepend(joinLines({answer.text + answer.response.statusLine, relay.address,
                              QString::number(answer.response.status)}));
    fileErrorText(shipment, "ERRORDIGEST", report);
    throw Error(orElse(answer.text, "UPS gaf een leeg antwoord."));
}

// Gives the answer with the tracking numbers.
QString acceptShipment(Shipment& shipment, Relay& relay, const UpsRequests& requests,
                       const QString& digest)
{
    const Answer answer = relay.accept(requests.accept(digest));
    if (answer.text.contains(trackingStart))
        return answer.text;
    shipment.clearCarrier();
    fileErrorText(shipment, "ERROR", answer.text + crlf + requests.acceptWithoutSecrets(digest));
    throw Error(orElse(upsErrorDescriptionIn(answer.text), answer.text));
}

} // namespace

void HandelUPSWEB(Shipment& shipment)
{
    if (shipment.parcel.ZQParcelItem.isEmpty())
        throw Error("No items found please setup weigths for a item to be counted.");
    Relay relay(shipment);
    const UpsRequests requests(shipment);
    const QString digest = confirmShipment(shipment, relay, requests);
    const QString answer = acceptShipment(shipment, relay, requests, digest);

    shipment.markSent();
    HandelEndStatus(shipment.document);
    const QList<Label> labels = upsLabelsIn(answer);
    registerLabels(shipment, labels, ".gif");
    if (labels.size() < answer.count(trackingStart))
        throw Error("De zending is aangemeld, maar het antwoord van UPS is onvolledig.");
}

QString upsErrorDescriptionIn(const QString& answer)
{
    return textBetween(answer, "<ErrorDescription>", "</ErrorDescription>").value_or("").trimmed();
}

std::optional<QString> upsDigestIn(const QString& answer)
{
    return textBetween(answer, "<ShipmentDigest>", "</ShipmentDigest>");
}

QList<Label> upsLabelsIn(const QString& answer)
{
    QList<Label> labels;
    for (const QString& package : answer.split(trackingStart).mid(1)) {
        const auto end = package.indexOf("</TrackingNumber>");
        if (end >= 0)
            labels.append({package.left(end),
                           textBetween(package, "<GraphicImage>", "</GraphicImage>").value_or("")});
    }
    return labels;
}

} // namespace kzo::shipping
