#include "shipping/links/transport_order.h"

#include "host/routines/string_routines.h"
#include "platform/text/strings.h"
#include "shipping/attachments.h"
#include "shipping/countries.h"
#include "shipping/links/request_tags.h"
#include "shipping/registration.h"
#include "shipping/settings.h"

namespace kzo::shipping {
namespace {

constexpr int longestReference = 10;
constexpr int longestOrderNumber = 100;

QString orderLine(const QString& quantity, const QString& goods)
{
    auto tags = RequestTags::forXml();
    tags.add("QUANTITY", quantity);
    tags.add("GOODS", orElse(goods, "Goederen"));
    return tags.fill(requestTemplate("transport_line.xml"));
}

QString orderLines(const Parcel& parcel)
{
    if (parcel.ZQParcelItem.rowCount() == 1)
        return orderLine(parcel.text("FNROFSHIPMENTS"), parcel.text("SCONTENTDESCRIPTION"));
    QString lines;
    for (const Row& item : parcel.ZQParcelItem.rows())
        lines += orderLine(orElse(item["FQTY"].toText(), "1"), item["SDESCRIPTION"].toText());
    return lines;
}

QString optionalElement(const QString& name, const QString& value)
{
    if (value.isEmpty())
        return {};
    return QString("<%1>%2</%1>").arg(name, TDataBaseStringRoutines::htmlencode(value));
}

RequestTags tagsFor(const Shipment& shipment)
{
    const Parcel& parcel = shipment.parcel;
    const QString destination = iso2ByExactName(parcel.text("SCOUNTRY"));
    if (destination.isEmpty())
        throw Error("ISO code 2 not found for " + parcel.text("SCOUNTRY"));
    const auto account =
        settings::transportAccount(parcel.carrier() == Carrier::Transport1 ? 1 : 2);
    const Document source = sourceOf(shipment.document);
    const Row company = companyRecord();
    const auto [street, number] = splitAtLastNumber(company["SADDRESS1"].toText());

    auto tags = RequestTags::forXml();
    tags.add("NAMESPACE", serviceAddress(settings::transportNamespace));
    tags.add("USERNAME", account.user.read());
    tags.add("PASSWORD", account.password.read());
    tags.add("CUSTOMERID", account.customerId.read());
    tags.add("REFERENCE",
             firstCharacters(orElse(source.reference, source.number), longestReference));
    tags.add("SHIPPERSTREET", street);
    tags.add("SHIPPERHOUSNR", number);
    tags.add("SHIPPERCC", orElse(iso2ByExactName(company["SADDRESS3"].toText()), "NL"));
    tags.add("SHIPTOCC", destination);
    tags.addRaw("PHONE_ELEMENT", optionalElement("PhoneNumber", source.telephone()));
    tags.addRaw("EMAIL_ELEMENT", optionalElement("Email", source.email()));
    tags.addRaw("LINES", orderLines(parcel));
    tags.addRecords(parcel.ZQParcel.row());
    return tags;
}

// The relay takes the envelope as one line.
QString envelope(const RequestTags& tags)
{
    return tags.fill(requestTemplate("transport_order.xml"))
        .remove(u'\t')
        .remove(u'\r')
        .remove(u'\n');
}

// Gives the portal's answer. Any failure files the request first.
QString placeOrder(Shipment& shipment)
{
    QString filedCopy;
    try {
        const RequestTags tags = tagsFor(shipment);
        filedCopy = envelope(tags.without({"PASSWORD"}));
        const QString relay =
            settings::required(settings::transportRelay, "Het adres van HTS Group");
        const QString answer =
            shipment.http.postForm({relay}, "data", envelope(tags).toUtf8(), "text/plain").text();
        if (!answer.contains("<Success>true</Success>"))
            throw Error("Error in service! " + answer);
        return answer;
    } catch (const Error&) {
        fileErrorText(shipment, "ERROR", filedCopy, shipment.document.number);
        throw;
    }
}

void fileDocuments(const Shipment& shipment, const QString& answer)
{
    for (const QString& document : transportDocumentsIn(answer))
        fileBase64(shipment, {"SENDER", ".pdf", shipment.document.number}, document);
}

} // namespace

void HandelHTSGroup(Shipment& shipment)
{
    const QString answer = placeOrder(shipment);
    shipment.markSent();
    const QString orderNumber = transportOrderNumberIn(answer);
    registerPackage(shipment.document.number, shipment.desktop.now(), {.barcode = orderNumber});
    if (const int ready = settings::readyStatus.read())
        setFirstStatusGroup(shipment.document, ready);
    // The portal has the order: its documents are kept even when its number is missing.
    fileDocuments(shipment, answer);
    if (orderNumber.isEmpty())
        throw Error("De zending is aangemeld, maar het antwoord bevat geen ordernummer.");
}

QString transportOrderNumberIn(const QString& answer)
{
    QString number = textBetween(answer, "<OrderNumber>", "</OrderNumber>").value_or("");
    return number.size() > longestOrderNumber ? ""
                                              : number.remove("<![CDATA[").remove("]]>").trimmed();
}

// A document that does not end is empty, which its filing reports. An answer without an order
// number still holds the order's documents.
QStringList transportDocumentsIn(const QString& answer)
{
    const qsizetype numberEnd = answer.indexOf("</OrderNumber>");
    QStringList documents;
    for (const QString& rest :
         answer.mid(std::max<qsizetype>(numberEnd, 0)).split("<Contents>").mid(1))
        documents.append(textBetween(rest, "", "</Contents>").value_or(""));
    return documents;
}

} // namespace kzo::shipping
