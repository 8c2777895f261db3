/*
 * Books a parcel with the PostNL label service and registers the barcodes and labels that come
 * back. HandelMijnPostNl fills in defaults, fetches a barcode per collo, posts one request that
 * confirms them all, and reads the answer through postalBookingIn. A booking at the carrier cannot
 * be undone by an error here, so whatever the answer shows as booked is marked sent and registered
 * first, and problems are filed and thrown afterwards.
 */
#include "shipping/links/postal_labels.h"

#include "host/routines/document_routines.h"
#include "host/routines/table_routines.h"
#include "platform/text/strings.h"
#include "shipping/attachments.h"
#include "shipping/countries.h"
#include "shipping/links/request_tags.h"
#include "shipping/registration.h"
#include "shipping/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kzo::shipping {
namespace {

// The message in HandelMijnPostNl spells out this number, so change both together.
constexpr int mostCollo = 4;
constexpr int mostColloWithCustoms = 2;
constexpr int defaultWeight = 1000;

// Reads the settings when it is created, so one object gives the whole booking the same account.
// The customer number and code are trimmed because they go straight into the barcode address.
struct Account {
    QString address = settings::required(settings::postalAddress, "Het adres van de labeldienst");
    QString apiKey = settings::postalApiKey.read();
    QString customerNumber = settings::postalCustomerNumber.read().trimmed();
    QString customerCode = settings::postalCustomerCode.read().trimmed();

    // The path is put directly behind the address and brings its own leading slash.
    HttpRequest request(const QString& path) const
    {
        return {.url = address + path, .headers = {{"apikey", apiKey}, {"Accept", "text/html"}}};
    }
};

// Leading zeros go first, so "004940" is recognised as "4940" and becomes "4950". A code of zeros
// alone becomes empty.
QString GetPostNlProductCode(QString code)
{
    while (code.startsWith(u'0'))
        code.remove(0, 1);
    return code == "4940" ? "4950" : code;
}

// In the fragments "#" stands for the collo's number.
QString mypostJSONLabel(int collo)
{
    QString fragment = requestTemplate("postal_shipment.json").trimmed();
    // The customs part goes in before "#" is replaced, so that its tags are numbered along with
    // the rest and match those that buildRequest adds, such as "LINEQTY2".
    fragment.replace("<@CUSTOMS@>",
                     collo <= mostColloWithCustoms ? requestTemplate("postal_customs.json") : "");
    fragment.replace("<@WEIGHT@>", collo == 1 ? "2000" : "<@P_FWEIGHT@>");
    QStringList shipments;
    // Each round works on a copy, since replacing "#" in the fragment itself would leave nothing
    // to number for the next collo.
    for (int number = 1; number <= collo; ++number)
        shipments.append(QString(fragment).replace(u'#', QString::number(number)));
    // A single shipment is written as a plain object, several as a list.
    return requestTemplate("postal_request.json")
        .replace("<@SHIPMENTS@>",
                 collo == 1 ? shipments.front() : u'[' + shipments.join(",\n") + u']');
}

RequestTags tagsFor(const Shipment& shipment, const Account& account)
{
    const Parcel& parcel = shipment.parcel;
    const Row company = companyRecord();
    const auto [street, number] = splitAtLastNumber(company["SADDRESS1"].toText());
    const QString country = parcel.text("SCOUNTRY");

    auto tags = RequestTags::forJson();
    tags.add("TYPECODE", GetPostNlProductCode(parcel.productCode()));
    tags.add("COLLOCATION", settings::postalCollectionLocation.read());
    tags.add("CUSTCODE", account.customerCode);
    tags.add("SDOCHEAD", shipment.document.number);
    tags.add("LICENSENR", account.customerNumber);
    tags.add("P_FWEIGHT",
             TDatabaseTableRoutines::GetFirebirdsSqlForFloat(parcel["FWEIGHT"].toDecimal()));
    // Falls back to the company's own address when the document yields none.
    tags.add("P_DEBEMAIL", orElse(TDataBaseDocumentRoutines::GetDocOrDefEmail(shipment.document.id),
                                  company["SEMAILADDRESS"].toText()));
    tags.add("P_DEBPHONENR", company["SPHONENUMBER"].toText());
    tags.add("SHIPPERSTREET", street);
    tags.add("SHIPPERHOUSNR", number);
    tags.add("TIMESTAMP", shipment.desktop.now().toString("dd-MM-yyyy HH:mm:ss"));
    tags.add("SHIPTOCC", checkedIso2(iso2OrDefault(country), country));
    tags.add("SHIPPERCC", "NL");
    tags.addRecords(parcel.ZQParcel.row());
    return tags;
}

// Text that is not JSON, or holds no object, gives an empty object, so the callers find empty
// values and need no separate check.
QJsonObject objectIn(const QString& answer)
{
    return QJsonDocument::fromJson(answer.toUtf8()).object();
}

// The service's own words, after a blank; empty when it gives none.
QString reasonsIn(const QString& answer)
{
    const QStringList reasons = postalBookingIn(answer).errors;
    return reasons.isEmpty() ? "" : u' ' + reasons.join("; ");
}

// Its words are kept with the document, beside what the user is shown.
[[noreturn]] void refuseBarcode(const Shipment& shipment, const QString& message,
                                const QString& answer)
{
    // An empty answer is not filed, as the user's message already tells all there is.
    if (!answer.isEmpty())
        fileErrorText(shipment, "ERROR", message + crlf + answer);
    throw Error(message);
}

QString requestBarcode(const Shipment& shipment, const Account& account, const QString& request)
{
    HttpResponse answer;
    try {
        answer = shipment.http.get(account.request(
            "/shipment/v1_1/barcode?CustomerCode=" + account.customerCode
            + "&CustomerNumber=" + account.customerNumber + "&Type=3S&Serie=0000000-9999999"));
    } catch (const HttpError& error) {
        const QString text = error.response().text();
        refuseBarcode(shipment,
                      "Error getting barcode " + error.message() + error.response().statusLine
                          + reasonsIn(text),
                      text);
    }
    const QString barcode = postalBarcodeIn(answer.text());
    // A successful status does not prove that there is a barcode. The message then includes the
    // label request as filled so far, which is the one use of that parameter.
    if (barcode.isEmpty()) {
        const QString reasons = reasonsIn(answer.text()).trimmed();
        refuseBarcode(shipment,
                      "Error creating barcode : " + (reasons.isEmpty() ? "" : reasons + crlf)
                          + request,
                      answer.text());
    }
    return barcode;
}

struct LabelRequest {
    QString text;
    QStringList barcodes; // that the request confirms
};

LabelRequest buildRequest(Shipment& shipment, const Account& account)
{
    const int collo = shipment.parcel.numberOfCollo();
    const QString text = mypostJSONLabel(collo);
    RequestTags tags = tagsFor(shipment, account);
    DataSet& items = shipment.parcel.ZQParcelItem;
    QStringList barcodes;
    // Each collo takes its description and quantity from the parcel row with its number, with
    // "Goederen" and "1" for empty values. Its barcode is added as a tag after it has been
    // fetched, so the request is complete only after the last round. A failure halfway leaves no
    // booking, because nothing has been posted yet.
    for (int number = 1; number <= collo; ++number) {
        const QString k = QString::number(number);
        items.locate("WPARCELNO", number);
        tags.add("LINEDESCRITPION" + k, orElse(items["SDESCRIPTION"].toText(), "Goederen"));
        tags.add("LINEQTY" + k, orElse(items["FQTY"].toText(), "1"));
        barcodes.append(requestBarcode(shipment, account, tags.fill(text)));
        tags.add("BARCODE" + k, barcodes.back());
    }
    return {tags.fill(text), barcodes};
}

struct LabelAnswer {
    QString text;
    QString failure; // of the request; empty when it succeeded
};

// Does not throw on an HTTP error but returns it as the failure. The text is then the service's
// answer if that names shipments, and otherwise the failure message, in which postalBookingIn
// finds no shipments.
LabelAnswer requestLabels(HttpClient& http, const Account& account, const QString& request)
{
    try {
        return {http.post(account.request("/shipment/v2_2/label?confirm=true"), request.toUtf8(),
                          "application/json")
                    .text()};
    } catch (const HttpError& error) {
        const QString text = error.response().text();
        const QString failure = "Error getting Label " + error.message() + reasonsIn(text);
        // Shipments that the answer names are booked, whatever its status.
        return {postalBookingIn(text).isBooked() ? text : failure, failure};
    }
}

// The carrier has these shipments, since the request confirms them: they are registered and the
// parcel is sent, also when a label or a shipment is missing. What went wrong is told and filed.
void registerBooking(const Shipment& shipment, const PostalBooking& booking,
                     const LabelRequest& request, const LabelAnswer& answer)
{
    QStringList booked;
    // A shipment with two labels appears twice in the list but counts as one barcode. Barcodes are
    // compared trimmed here and below.
    for (const Label& label : booking.labels) {
        if (!booked.contains(label.barcode.trimmed()))
            booked.append(label.barcode.trimmed());
    }
    // These have no label to go through registerLabels, so they are registered here with barcode
    // and postcode alone.
    for (const QString& barcode : booking.unlabelled) {
        booked.append(barcode.trimmed());
        registerPackage(shipment.document.number, shipment.desktop.now(),
                        {.shipmentCode = barcode.trimmed(),
                         .postalBarcode = shipment.parcel.text("SPOSTALCODE").trimmed()});
    }
    // The answer may name fewer shipments than the request carried.
    const bool isShort = booked.size() < request.barcodes.size();
    QStringList missing = request.barcodes;
    missing.removeIf([&](const QString& barcode) { return booked.contains(barcode.trimmed()); });
    QStringList reasons = booking.errors;
    if (!answer.failure.isEmpty())
        reasons.append(answer.failure);
    // The one way out without an exception: each shipment named has a label, none is short and no
    // reason was given. The paths below register as well, but end in a throw so that the user
    // hears of it.
    if (booking.unlabelled.isEmpty() && !isShort && reasons.isEmpty())
        return registerLabels(shipment, booking.labels, ".jpg");

    QString problem = "Het pakket is aangemeld bij de vervoerder, met barcode " + booked.join(", ");
    if (!booking.unlabelled.isEmpty()) {
        problem += booking.unlabelled.size() == booked.size()
                       ? ", maar de vervoerder gaf er geen label bij"
                       : ", maar de vervoerder gaf geen label bij " + booking.unlabelled.join(", ");
    }
    if (isShort) {
        // Starts the complaint with ", maar" if it is the first, and with ";" if it follows the
        // one about labels.
        problem += QString(booking.unlabelled.isEmpty() ? ", maar" : ";")
                   + QString(" de vervoerder noemde %1 van de %2 zendingen")
                         .arg(booked.size())
                         .arg(request.barcodes.size());
        // The missing barcodes are listed only when some of the requested ones were recognised.
        // With three requested and two named, the third is listed; if none matches, the list would
        // just repeat the request.
        if (!missing.isEmpty() && missing.size() < request.barcodes.size())
            problem += "; niet aangemeld: " + missing.join(", ");
    }
    if (booking.unlabelled.isEmpty() && !isShort)
        problem += ", maar de vervoerder meldt";
    problem += ": " + orElse(reasons.join("; "), "hij noemde geen reden.");
    const QString filed = problem + crlf + answer.text + crlf + request.text;
    // The report is filed whether or not registering the labels succeeds, and a failure there is
    // added to the message instead of replacing it.
    try {
        registerLabels(shipment, booking.labels, ".jpg");
    } catch (const Error& error) {
        fileErrorText(shipment, "ERROR", filed);
        throw Error(problem + crlf + error.message());
    }
    fileErrorText(shipment, "ERROR", filed);
    throw Error(problem);
}

} // namespace

void HandelMijnPostNl(Shipment& shipment)
{
    Parcel& parcel = shipment.parcel;
    // The defaults must be set before buildRequest, which reads weight and number of collo from
    // the parcel.
    if (parcel["FWEIGHT"].toDecimal().isZero())
        parcel.set("FWEIGHT", defaultWeight);
    if (parcel.numberOfCollo() < 1)
        parcel.set("FNROFSHIPMENTS", 1);
    if (parcel.numberOfCollo() > mostCollo)
        throw Error("Aantal verzending mag niet groter zijn dan 4.");

    const Account account;
    const LabelRequest request = buildRequest(shipment, account);
    const LabelAnswer answer = requestLabels(shipment.http, account, request.text);
    PostalBooking booking = postalBookingIn(answer.text);
    // A good answer that names no shipments has booked those of the request.
    if (booking.isConfirmedWithoutShipments)
        booking.unlabelled = request.barcodes;
    // Nothing was booked, so the carrier is cleared instead of the parcel being marked sent, and
    // both answer and request are filed.
    if (!booking.isBooked()) {
        shipment.clearCarrier();
        fileErrorText(shipment, "ERROR", answer.text + crlf + request.text);
        throw Error(orElse(answer.text, "De labeldienst gaf een leeg antwoord."));
    }
    // Must come before registerBooking, which may throw although the carrier has the shipments; an
    // unmarked parcel could be booked a second time.
    shipment.markSent();
    registerBooking(shipment, booking, request, answer);
}

QString postalBarcodeIn(const QString& answer)
{
    return objectIn(answer).value("Barcode").toString();
}

namespace {

// The service writes a list of one as that one object.
QJsonArray listOf(const QJsonValue& value)
{
    // A missing or null value falls through to toArray and gives an empty list, so callers can
    // loop without checking.
    if (value.isObject())
        return {value};
    return value.toArray();
}

// The service names a reason in "ErrorMessage" or "Description", and its gateway in
// "faultstring"; they stand in the answer, in its shipments, or within "Error", "Errors" or
// "fault", as one object or a list, and nested.
void addReasons(QStringList& reasons, const QJsonObject& object, bool isError = false)
{
    // "Description" counts as a reason only inside an error object; elsewhere it is ignored.
    // Repeated reasons are kept once, and a value that is not text reads as empty and is skipped.
    for (const char* name : {"ErrorMessage", "Description", "faultstring"}) {
        if (!isError && QString(name) == "Description")
            continue;
        const QString reason = object[name].toString().trimmed();
        if (!reason.isEmpty() && !reasons.contains(reason))
            reasons.append(reason);
    }
    for (const char* name : {"Error", "Errors", "fault"}) {
        // Calls itself for each nested error, with isError set. Entries that are not objects
        // become empty objects and add nothing.
        for (const QJsonValue error : listOf(object[name]))
            addReasons(reasons, error.toObject(), true);
    }
}

} // namespace

PostalBooking postalBookingIn(const QString& answer)
{
    PostalBooking booking;
    // A document holds either a list or an object; asking for the other gives an empty one, so
    // both are read without a test.
    const QJsonDocument document = QJsonDocument::fromJson(answer.toUtf8());
    // The gateway may answer with a list of errors.
    for (const QJsonValue error : document.array())
        addReasons(booking.errors, error.toObject(), true);
    const QJsonObject object = document.object();
    addReasons(booking.errors, object);
    for (const QJsonValue shipment : listOf(object["ResponseShipments"])) {
        addReasons(booking.errors, shipment.toObject());
        const QString barcode = shipment["Barcode"].toString();
        // A shipment without a barcode cannot be registered, but its reasons have been collected
        // by now.
        if (barcode.trimmed().isEmpty())
            continue;
        const QJsonArray labels = listOf(shipment["Labels"]);
        // Each label is stored with its shipment's barcode; a shipment without labels goes to the
        // unlabelled list instead, so that its booking is not lost.
        for (const QJsonValue label : labels)
            booking.labels.append({barcode, label["Content"].toString()});
        if (labels.isEmpty())
            booking.unlabelled.append(barcode);
    }
    // The list may be missing, empty or null, or name shipments without their barcodes.
    booking.isConfirmedWithoutShipments = object.contains("MergedLabels") && !booking.isBooked();
    return booking;
}

} // namespace kzo::shipping
