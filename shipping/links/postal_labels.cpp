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

constexpr int mostCollo = 4;
constexpr int mostColloWithCustoms = 2;
constexpr int defaultWeight = 1000;

struct Account {
    QString address = settings::required(settings::postalAddress, "Het adres van de labeldienst");
    QString apiKey = settings::postalApiKey.read();
    QString customerNumber = settings::postalCustomerNumber.read().trimmed();
    QString customerCode = settings::postalCustomerCode.read().trimmed();

    HttpRequest request(const QString& path) const
    {
        return {.url = address + path, .headers = {{"apikey", apiKey}, {"Accept", "text/html"}}};
    }
};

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
    fragment.replace("<@CUSTOMS@>",
                     collo <= mostColloWithCustoms ? requestTemplate("postal_customs.json") : "");
    fragment.replace("<@WEIGHT@>", collo == 1 ? "2000" : "<@P_FWEIGHT@>");
    QStringList shipments;
    for (int number = 1; number <= collo; ++number)
        shipments.append(QString(fragment).replace(u'#', QString::number(number)));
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

QJsonObject objectIn(const QString& answer)
{
    return QJsonDocument::fromJson(answer.toUtf8()).object();
}

// The service's own words for a refused request, after a blank; empty when it gives none.
QString reasonsFor(const HttpError& error)
{
    const QStringList reasons = postalBookingIn(error.response().text()).errors;
    return reasons.isEmpty() ? "" : u' ' + reasons.join("; ");
}

QString requestBarcode(HttpClient& http, const Account& account)
{
    try {
        const HttpResponse answer = http.get(account.request(
            "/shipment/v1_1/barcode?CustomerCode=" + account.customerCode
            + "&CustomerNumber=" + account.customerNumber + "&Type=3S&Serie=0000000-9999999"));
        return postalBarcodeIn(answer.text());
    } catch (const HttpError& error) {
        throw Error("Error getting barcode " + error.message() + error.response().statusLine
                    + reasonsFor(error));
    }
}

QString buildRequest(Shipment& shipment, const Account& account)
{
    const int collo = shipment.parcel.numberOfCollo();
    const QString text = mypostJSONLabel(collo);
    RequestTags tags = tagsFor(shipment, account);
    DataSet& items = shipment.parcel.ZQParcelItem;
    for (int number = 1; number <= collo; ++number) {
        const QString k = QString::number(number);
        items.locate("WPARCELNO", number);
        tags.add("LINEDESCRITPION" + k, orElse(items["SDESCRIPTION"].toText(), "Goederen"));
        tags.add("LINEQTY" + k, orElse(items["FQTY"].toText(), "1"));
        const QString barcode = requestBarcode(shipment.http, account);
        if (barcode.isEmpty())
            throw Error("Error creating barcode : " + tags.fill(text));
        tags.add("BARCODE" + k, barcode);
    }
    return tags.fill(text);
}

QString requestLabels(HttpClient& http, const Account& account, const QString& request)
{
    try {
        return http
            .post(account.request("/shipment/v2_2/label?confirm=true"), request.toUtf8(),
                  "application/json")
            .text();
    } catch (const HttpError& error) {
        // Shipments that the answer names are booked, whatever its status.
        if (postalBookingIn(error.response().text()).isBooked())
            return error.response().text();
        return "Error getting Label " + error.message() + reasonsFor(error);
    }
}

// The carrier has these shipments, since the request confirms them: they are registered and the
// parcel is sent, also when a label is missing.
void registerBooking(const Shipment& shipment, const PostalBooking& booking, const QString& answer,
                     const QString& request)
{
    for (const QString& barcode : booking.unlabelled) {
        registerPackage(shipment.document.number, shipment.desktop.now(),
                        {.shipmentCode = barcode.trimmed(),
                         .postalBarcode = shipment.parcel.text("SPOSTALCODE").trimmed()});
    }
    if (booking.unlabelled.isEmpty())
        return registerLabels(shipment, booking.labels, ".jpg");
    const QString problem = "Het pakket is aangemeld bij de vervoerder, met barcode "
                            + booking.unlabelled.join(", ")
                            + ", maar de vervoerder gaf er geen label bij: "
                            + orElse(booking.errors.join("; "), "hij noemde geen reden.");
    fileErrorText(shipment, "ERROR", problem + crlf + answer + crlf + request);
    registerLabels(shipment, booking.labels, ".jpg");
    throw Error(problem);
}

} // namespace

void HandelMijnPostNl(Shipment& shipment)
{
    Parcel& parcel = shipment.parcel;
    if (parcel["FWEIGHT"].toDecimal().isZero())
        parcel.set("FWEIGHT", defaultWeight);
    if (parcel.numberOfCollo() < 1)
        parcel.set("FNROFSHIPMENTS", 1);
    if (parcel.numberOfCollo() > mostCollo)
        throw Error("Aantal verzending mag niet groter zijn dan 4.");

    const Account account;
    const QString request = buildRequest(shipment, account);
    const QString answer = requestLabels(shipment.http, account, request);
    const PostalBooking booking = postalBookingIn(answer);
    if (!booking.isBooked()) {
        shipment.clearCarrier();
        fileErrorText(shipment, "ERROR", answer + crlf + request);
        throw Error(orElse(answer, "De labeldienst gaf een leeg antwoord."));
    }
    shipment.markSent();
    registerBooking(shipment, booking, answer, request);
}

QString postalBarcodeIn(const QString& answer)
{
    return objectIn(answer).value("Barcode").toString();
}

namespace {

// The service writes a list of one as that one object.
QJsonArray listOf(const QJsonValue& value)
{
    if (value.isObject())
        return {value};
    return value.toArray();
}

void addReasons(QStringList& reasons, const QJsonObject& object)
{
    if (const QString message = object["ErrorMessage"].toString(); !message.isEmpty())
        reasons.append(message);
    for (const QJsonValue error : listOf(object["Errors"])) {
        if (const QString description = error["Description"].toString(); !description.isEmpty())
            reasons.append(description);
    }
}

} // namespace

PostalBooking postalBookingIn(const QString& answer)
{
    PostalBooking booking;
    const QJsonObject object = objectIn(answer);
    addReasons(booking.errors, object);
    for (const QJsonValue shipment : listOf(object["ResponseShipments"])) {
        addReasons(booking.errors, shipment.toObject());
        const QString barcode = shipment["Barcode"].toString();
        if (barcode.trimmed().isEmpty())
            continue;
        const QJsonArray labels = listOf(shipment["Labels"]);
        for (const QJsonValue label : labels)
            booking.labels.append({barcode, label["Content"].toString()});
        if (labels.isEmpty())
            booking.unlabelled.append(barcode);
    }
    return booking;
}

} // namespace kzo::shipping
