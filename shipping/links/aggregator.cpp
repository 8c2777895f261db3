/*
 * Books a parcel with the aggregator over HTTP, registers a barcode for each package and files the
 * label. The address is checked first, then the user's own script signs the request and the
 * aggregator answers with JSON, from which the barcode, tracking address and label path are taken.
 * The parcel is marked as sent directly after the booking, before the registration and the label.
 * A failed booking clears the carrier and throws, while a missing label does not undo a booking.
 */
#include "shipping/links/aggregator.h"

#include "host/routines/string_routines.h"
#include "platform/net/urls.h"
#include "platform/text/lines.h"
#include "platform/text/strings.h"
#include "shipping/attachments.h"
#include "shipping/links/aggregator_requests.h"
#include "shipping/registration.h"
#include "shipping/schema.h"

#include <QRegularExpression>

namespace kzo::shipping {
namespace {

// Runs before any request goes out, so an incomplete address books nothing. Blanks count as empty,
// and the first empty field in this order is the one reported.
void checkAddress(const Parcel& parcel)
{
    for (const auto& [column, complaint] : {std::pair{"SSTREETNAME", "Straatnaam is leeg!"},
                                            {"SHOUSNR", "Huisnr is leeg!"},
                                            {"SPOSTALCODE", "Postcode is leeg!"},
                                            {"SCOUNTRY", "Land is leeg!"}}) {
        if (parcel.text(column).trimmed().isEmpty())
            throw Error(complaint);
    }
}

// JSON may write a slash as "\/", so "a\/b" becomes "a/b". No other JSON escape is undone.
QString unescaped(QString address)
{
    return address.replace("\\/", "/");
}

// Gives the aggregator's answer, which holds a barcode.
QString book(Shipment& shipment, const settings::AggregatorAccount& account)
{
    // A purchase order goes straight to the customer of the document that it was made from.
    const bool isPurchaseOrder = shipment.document.type == DocumentType::PurchaseOrder;
    const settings::AggregatorLogin& login =
        isPurchaseOrder ? account.purchaseOrderLogin : account.login;
    // Only gives the e-mail and telephone; the reference in the request stays the number of the
    // shipment's own document.
    const Document contact = isPurchaseOrder ? sourceOf(shipment.document) : shipment.document;
    const QString userId = login.user.read();
    // Read from the clock once, because the signature and the request must carry the same time.
    // "09:30:00" becomes "09%3A30%3A00".
    const QString time = EscapeQueryValue(shipment.desktop.now().toString("yyyy-MM-dd HH:mm:ss"));

    // The script decodes the time twice.
    const QString signature =
        requestSignature(shipment.http, settings::required(login.signingAddress, "De Sign url"),
                         {{"GebruikerId", userId},
                          {"Datum", time},
                          {"postcodegeadresseerde", shipment.parcel.text("SPOSTALCODE")},
                          {"postcodeafzender", account.senderPostcode.read()}});
    // Kept without its signature, so that the error below can show the request as it stands.
    const QString request = shipmentRequest(shipment, account, userId, time, contact);

    QString answer;
    bool failed = false;
    try {
        answer = shipment.http.get({request + urlEncoded(signature)}).text();
    } catch (const HttpError& error) {
        // On an error status the aggregator names the fault in its body. A body cut short on a
        // good status is no answer at all.
        const auto& response = error.response();
        const QString said = response.status >= 300 ? response.text().trimmed() : QString();
        answer = said.isEmpty() ? error.message() : error.message() + crlf + said;
        failed = true;
    }
    // A good status is not enough: the answer may still name an error or lack a barcode, and
    // either counts as a failed booking.
    if (failed || answer.contains("\"error\"")
        || aggregatorMember(answer, "Barcode").trimmed().isEmpty()) {
        shipment.clearCarrier();
        // The signature is cut out of the answer too, in case the aggregator repeats the request
        // in it.
        throw Error(request + crlf + answer.remove(signature));
    }
    return answer;
}

// The collo have consecutive barcodes. Gives the last one.
QString registerCollo(const Shipment& shipment, const QString& answer)
{
    widenExtraCode();
    QString barcode = aggregatorMember(answer, "Barcode").trimmed();
    // The count is tested after registering, so a count of 0 or 1 still registers one package.
    // With 3 packages and a first barcode ending in 07, it registers 07, 08 and 09 and returns 09,
    // never a barcode that was not registered.
    for (int collo = 1;; ++collo) {
        registerPackage(shipment.document.number, shipment.desktop.now(),
                        {.shipmentCode = barcode,
                         .extraCode = unescaped(aggregatorMember(answer, "TrackingUrl")).trimmed(),
                         .postalBarcode = shipment.parcel.text("SPOSTALCODE").trimmed()});
        if (collo >= shipment.parcel.numberOfCollo())
            return barcode;
        barcode = TDataBaseStringRoutines::IncrementString(barcode, 1);
    }
}

HttpResponse downloadLabel(Shipment& shipment, const QString& path)
{
    QString location;
    try {
        return shipment.http.get(
            {serviceAddress(settings::aggregatorService) + u'/' + path + "&PrintPdf=true"});
    } catch (const HttpError& error) {
        // A redirect arrives here as an error that carries a location, which is then fetched by
        // hand. An error without a location goes on to the caller.
        location = error.response().location;
        if (location.isEmpty())
            throw;
    }
    try {
        return shipment.http.get({location});
    } catch (const HttpError& error) {
        shipment.desktop.tell("Error+Location=" + location + crlf + error.message());
        // The empty response tells the caller that there is no label. The user has been told, and
        // the booking stands.
        return {};
    }
}

} // namespace

void HandelShopsUnited(Shipment& shipment, int accountNumber)
{
    checkAddress(shipment.parcel);
    const QString answer = book(shipment, settings::aggregatorAccount(accountNumber));
    // From here on the carrier has the parcel, so the mark comes before the steps that can still
    // throw.
    shipment.markSent();
    const QString lastBarcode = registerCollo(shipment, answer);

    // The label's path begins with an escaped slash.
    const QString labelPath = unescaped(aggregatorMember(answer, "LabelUrl").mid(2));
    // The path is empty when the answer has no LabelUrl. Otherwise its first two characters, the
    // escaped slash, are gone, as downloadLabel puts a slash of its own in front.
    if (labelPath.isEmpty())
        return;
    const HttpResponse label = downloadLabel(shipment, labelPath);
    if (label.body.isEmpty())
        return;
    // Only a content type of exactly "application/pdf" gives ".pdf"; any other is filed as ".jpg".
    // Document 812 with parcel 5 gives the name ending "812_5".
    fileBytes(shipment,
              {.group = "SENDER",
               .extension = label.contentType == "application/pdf" ? ".pdf" : ".jpg",
               .originalName = lastBarcode,
               .nameEnding = QString::number(shipment.document.id) + u'_'
                             + QString::number(shipment.parcel.key())},
              label.body);
}

// The answer is JSON, so any blanks may stand around the colon.
QString aggregatorMember(const QString& answer, const QString& name)
{
    constexpr int longestValue = 255;
    // Takes the first member of this name anywhere in the answer, at whatever depth. The opening
    // quote is part of the match, so a number or null is not found.
    const QRegularExpression marker(u'"' + QRegularExpression::escape(name) + R"("\s*:\s*")");
    const QRegularExpressionMatch found = marker.match(answer);
    if (!found.hasMatch())
        return {};
    // The characters of a value take at most twice as many units.
    const QString rest =
        firstCharacters(answer.mid(found.capturedEnd(), 2 * longestValue), longestValue);
    // The closing quote must fall within the part that was cut off. For a rest of 3SAB", the quote
    // is at index 4 and the first 4 characters are given; without a quote, -1 is raised to 0 and
    // the result is empty.
    return rest.left(std::max<qsizetype>(rest.indexOf(u'"'), 0));
}

} // namespace kzo::shipping
