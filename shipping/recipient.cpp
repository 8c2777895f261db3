#include "shipping/recipient.h"

#include "host/core_link.h"
#include "host/routines/debtor_creditor_routines.h"
#include "platform/text/lines.h"
#include "platform/text/strings.h"
#include "shipping/address.h"
#include "shipping/countries.h"
#include "shipping/settings.h"

namespace kzo::shipping {
namespace {

struct Names {
    QString first;
    QString second;
};

Names namesOf(const Document& document)
{
    for (const DocumentAddress* address : {&document.delivery, &document.postal}) {
        if (!address->name.isEmpty())
            return {address->name, address->contact};
    }
    const QString contact = TDatabaseDebtorCreditorRoutines::GetContactName(document.accountId);
    return {document.accountName, contact == document.accountName ? "" : contact};
}

Address split(AddressLines lines)
{
    const bool fromUsa = settings::upsFromUsa.read();
    lines.country = countryOrHome(lines.country, fromUsa);
    return SplitStreetAndNumber(lines, AddressFormat(addressFormatOf(lines.country)), fromUsa);
}

Address split(const DocumentAddress& address)
{
    return split(AddressLines{address.line1, address.postcode, address.line2, address.country});
}

// Says whether the address was complete; an incomplete one is written only by force.
bool ApplyAddressToParcel(Parcel& parcel, const Address& address, const Names& names, bool force)
{
    if (!address.isComplete() && !force)
        return false;
    parcel.setWhole("SPOSTALCODE", address.postcode);
    parcel.setWhole("SHOUSNR", address.number);
    parcel.setWhole("SHOUSNREXTRA", address.addition);
    parcel.setWhole("SSTREETNAME", QString(address.street).replace("ß", "ss"));
    parcel.setWhole("SCITY", address.city);
    parcel.setWhole("SCOUNTRY", address.country);
    parcel.setWhole("SNAMEADRESS1", names.first.trimmed());
    parcel.setWhole("SNAMEADRESS2", names.second.trimmed());
    return address.isComplete();
}

// In the page's order, by the page's names.
constexpr std::pair<const char*, const char*> addressFields[] = {{"SNAMEADRESS1", "Naam 1"},
                                                                 {"SNAMEADRESS2", "Naam 2"},
                                                                 {"SPOSTALCODE", "Postcode"},
                                                                 {"SHOUSNR", "Huisnr"},
                                                                 {"SHOUSNREXTRA", "Huisnr toev"},
                                                                 {"SSTREETNAME", "Straatnaam"},
                                                                 {"SCITY", "Plaats"},
                                                                 {"SCOUNTRY", "Land"}};

} // namespace

Decimal insuredAmount(Decimal documentAmount)
{
    constexpr int step = 500;
    return documentAmount.toWhole(Rounding::HalfEven) / step * step + step;
}

void fillAmounts(Parcel& parcel, const Document& document)
{
    parcel.set("FREMBOURAMOUNT", document.amount);
    parcel.set("SREMBOURATRIB", document.number);
    parcel.set("FENSURANCEAMOUNT", insuredAmount(document.amount));
}

void fillRecipient(Parcel& parcel, const Document& document)
{
    const Names names = namesOf(document);
    const bool onlyDelivery = settings::alwaysDeliveryAddress.read();
    if (ApplyAddressToParcel(parcel, split(document.delivery), names, onlyDelivery) || onlyDelivery)
        return;

    const DocumentAddress& lines = document.postal;
    const Address postal = split(lines);
    if (ApplyAddressToParcel(parcel, postal, names, false))
        return;

    // Some addresses begin with a name, which pushes the rest one line down.
    const Address lower = split({.street = lines.line2,
                                 .postcode = lines.line3,
                                 .country = lines.postcode,
                                 .cityFollowsPostcode = true});
    if (!ApplyAddressToParcel(parcel, lower, {lines.line1}, false))
        ApplyAddressToParcel(parcel, postal, {names.first, parcel.text("SNAMEADRESS2")}, true);
}

QString misfitReport(const Parcel& parcel)
{
    const QList<Parcel::Misfit> misfits = parcel.misfits();
    QStringList lines;
    for (const auto& [column, name] : addressFields) {
        for (const auto& [misfit, text, size] : misfits) {
            if (misfit == column) {
                lines.append(QString("%1 \"%2\" is %3 tekens te lang (er passen er %4 in).")
                                 .arg(name, text, QString::number(characterCount(text) - size),
                                      QString::number(size)));
            }
        }
    }
    return lines.join(crlf);
}

std::optional<QString> deviatingHouseNumber(const Parcel& parcel, int documentId)
{
    const Row entered = hostConnection().queryRow(
        "select x_entry_street_no, x_entry_street_no_add from DOCHEAD where WDOCID = ?",
        {documentId});
    const QString number = entered[0].toText().trimmed();
    const bool isSame = parcel.text("SHOUSNR").trimmed() == number
                        && parcel.text("SHOUSNREXTRA").trimmed() == entered[1].toText().trimmed();
    if (number.isEmpty() || number == "0" || isSame)
        return std::nullopt;
    return entered[0].toText() + "   ->" + entered[1].toText();
}

} // namespace kzo::shipping
