#include "shipping/links/ups_requests.h"

#include "host/routines/table_routines.h"
#include "platform/text/formats.h"
#include "platform/text/strings.h"
#include "shipping/countries.h"
#include "shipping/products.h"
#include "shipping/settings.h"

namespace kzo::shipping {
namespace {

struct UpsService {
    QString code;
    QString description;
};

UpsService GetUpsServiceCode(const QString& product)
{
    if (product == "03085")
        return {"11", "UPS Standard"};
    if (product == "04935")
        return {"65", "Ground delivery"};
    return {product.mid(3, 2), productDescription(product)};
}

struct StatePostcode {
    QString state;
    QString postcode;
};

// "NY 10001"
StatePostcode SplitStatePostcode(const QString& text)
{
    if (!text.contains(u' '))
        return {"", text};
    const QString state = firstCharacters(text, 2);
    return {state.trimmed(), firstCharacters(text.mid(state.size()), 10).trimmed()};
}

QString iso2OrUs(const QString& country)
{
    return orElse(iso2OrDefault(country), "US");
}

// The collo row's description gives the size of its box: "53x27x10".
QString packageOf(const Row& item, const QString& unit)
{
    constexpr int defaultSide = 10;
    const QStringList sides = item["SDESCRIPTION"].toText().split(u'x');
    const auto side = [&](int index) {
        return QString::number(toInteger(sides.value(index), defaultSide));
    };
    auto tags = RequestTags::forXml();
    tags.add("UNIT", unit);
    tags.add("P_FWEIGHT",
             TDatabaseTableRoutines::GetFirebirdsSqlForFloat(item["FWEIGTH"].toDecimal()));
    tags.add("P_FLENGTH", side(0));
    tags.add("P_FWIDTH", side(1));
    tags.add("P_FHEIGHT", side(2));
    return tags.fill(requestTemplate("ups_package.xml"));
}

QString withLogin(const QString& declaration, const QString& name)
{
    return declaration + requestTemplate("ups_access.xml") + declaration + requestTemplate(name);
}

QString XMLReqWebUPS()
{
    return withLogin("<?xml version=\"1.0\"?>\n", "ups_confirm.xml");
}

QString XMLReqWebUPS2()
{
    return withLogin("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n", "ups_accept.xml");
}

} // namespace

UpsRequests::UpsRequests(Shipment& shipment)
{
    const Parcel& parcel = shipment.parcel;
    const bool fromUsa = settings::upsFromUsa.read();
    const UpsService service = GetUpsServiceCode(parcel.productCode());
    tags_.add("TYPECODE", service.code);
    tags_.add("TYPEDESC", service.description);
    tags_.add("SDOCHEAD", shipment.document.number);
    tags_.add("LICENSENR", settings::upsLicence.read());
    tags_.add("USERNAME", settings::upsUser.read());
    tags_.add("PASSWORD", settings::upsPassword.read());
    tags_.add("SHIPPERNR", settings::upsShipper.read());
    tags_.add("P_DEBPHONENR", shipment.document.telephone());
    if (fromUsa)
        addAmericanAddresses(shipment);
    else
        addAddresses(shipment);
    tags_.addRaw("INVLINETOTAL", "");
    tags_.addRecords(parcel.ZQParcel.row());

    QString packages;
    for (const Row& item : parcel.ZQParcelItem.rows())
        packages += packageOf(item, fromUsa ? "IN" : "CM");
    tags_.addRaw("PACKAGE", packages);
}

void UpsRequests::addAddresses(Shipment& shipment)
{
    const Parcel& parcel = shipment.parcel;
    const QString country = parcel.text("SCOUNTRY");
    const QString number = (parcel.text("SHOUSNR") + u' ' + parcel.text("SHOUSNREXTRA")).trimmed();
    tags_.add("P_FULLADDR", parcel.text("SSTREETNAME") + u' ' + number);
    tags_.add("P_SPOSTCODEX", "");
    tags_.add("P_SPOSTCODE", parcel.text("SPOSTALCODE"));
    tags_.add("SHIPTOCC", checkedIso2(iso2OrDefault(country), country));
    tags_.add("SPOSTCODEX", "");
    tags_.add("SHIPPERCC", "NL");
}

void UpsRequests::addAmericanAddresses(Shipment& shipment)
{
    Parcel& parcel = shipment.parcel;
    const Row company = companyRecord();
    const StatePostcode from = SplitStatePostcode(company["SPOSTCODE"].toText());
    const StatePostcode to = SplitStatePostcode(parcel.text("SPOSTALCODE"));
    const QString destination = iso2OrUs(parcel.text("SCOUNTRY"));
    tags_.add("P_FULLADDR", parcel.text("SHOUSNR").trimmed() + u' ' + parcel.text("SSTREETNAME"));
    tags_.add("P_SPOSTCODEX", to.state);
    tags_.add("P_SPOSTCODE", to.postcode);
    tags_.add("SHIPTOCC", checkedIso2(destination, parcel.text("SCOUNTRY")));
    tags_.add("SPOSTCODEX", from.state);
    tags_.add("SPOSTCODE", from.postcode);
    tags_.add("SHIPPERCC", iso2OrUs(company["SADDRESS3"].toText()));
    if (destination != "CA")
        return;
    if (parcel.text("SNAMEADRESS2").isEmpty())
        parcel.set("SNAMEADRESS2", parcel["SNAMEADRESS1"]);
    tags_.addRaw("INVLINETOTAL",
                 QString("<InvoiceLineTotal><MonetaryValue>%1</MonetaryValue></InvoiceLineTotal>")
                     .arg(shipment.document.amount.toWhole(Rounding::TowardZero)));
}

QString UpsRequests::confirm() const
{
    return tags_.fill(XMLReqWebUPS());
}

QString UpsRequests::confirmWithoutSecrets() const
{
    return tags_.without({"LICENSENR", "PASSWORD"}).fill(XMLReqWebUPS());
}

QString UpsRequests::accept(const QString& digest) const
{
    RequestTags tags = tags_;
    tags.addRaw("DIGEST", digest);
    return tags.fill(XMLReqWebUPS2());
}

QString UpsRequests::acceptWithoutSecrets(const QString& digest) const
{
    RequestTags tags = tags_.without({"LICENSENR", "PASSWORD"});
    tags.addRaw("DIGEST", digest);
    return tags.fill(XMLReqWebUPS2());
}

} // namespace kzo::shipping
