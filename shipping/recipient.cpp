/*
 * Turns a document's names and addresses into texts by column, writes them to the parcel and
 * reports those that were too long. recipientTexts makes the choice of address; fillRecipient
 * writes its result, and cutsOf calls it again for a stored parcel that has no cuts of its own.
 * The reports share reportOf, so they have the same wording and order.
 */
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

// An empty second name clears SNAMEADRESS2; an absent one keeps that column out of the texts
// altogether.
struct Names {
    QString first;
    std::optional<QString> second = QString();
};

// A country's name cut to fit still names it, unless another country begins alike.
bool isHarmlessCut(const QString& column, const QString& text, int size)
{
    return column == "SCOUNTRY" && characterCount(text) > size
           && namesCountry(firstCharacters(text, size), text);
}

QMap<QString, QString> cutsToWatch(const RecipientTexts& texts, const Columns& columns)
{
    // Texts that fit are included too, so a column in this map is not by itself a cut one; only a
    // harmlessly cut country is left out.
    QMap<QString, QString> watched;
    for (const auto& [column, text] : texts) {
        if (!isHarmlessCut(column, text, columns[column].size))
            watched.insert(column, text);
    }
    return watched;
}

// As stored with the parcel; a parcel stored before it kept them has them from its document.
QMap<QString, QString> cutsOf(const Row& parcel, const Document& document)
{
    if (auto stored = storedCuts(parcel))
        return *std::move(stored);
    return cutsToWatch(recipientTexts(document), parcel.columns());
}

Names namesOf(const Document& document)
{
    // Name and contact come from the same address, the delivery address first. Without a name in
    // either, the account's name serves, and a contact equal to it is blanked so that it does not
    // appear twice.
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
    // The country has to be settled first, because the address format is looked up by it.
    lines.country = countryOrHome(lines.country, fromUsa);
    return SplitStreetAndNumber(lines, AddressFormat(addressFormatOf(lines.country)), fromUsa);
}

Address split(const DocumentAddress& address)
{
    return split(AddressLines{address.line1, address.postcode, address.line2, address.country});
}

// Says whether the address was complete; an incomplete one is written only by force. A name
// that is not given is left as it is.
bool ApplyAddressToParcel(RecipientTexts& texts, const Address& address, const Names& names,
                          bool force)
{
    // Without force an incomplete address leaves the texts untouched, so the caller can try the
    // next one. With force it is written, but the result is still false.
    if (!address.isComplete() && !force)
        return false;
    // Replaces the whole list, so nothing of an earlier attempt remains. The street can grow here:
    // "Hauptstraße" has 11 characters and becomes "Hauptstrasse" with 12, and the longer text is
    // what has to fit.
    texts = {{"SPOSTALCODE", address.postcode},
             {"SHOUSNR", address.number},
             {"SHOUSNREXTRA", address.addition},
             {"SSTREETNAME", QString(address.street).replace("ß", "ss")},
             {"SCITY", address.city},
             {"SCOUNTRY", address.country},
             {"SNAMEADRESS1", names.first.trimmed()}};
    // Must stay the last entry: fillRecipient looks only at the end of the list to see whether a
    // second name was given.
    if (names.second)
        texts.append({"SNAMEADRESS2", names.second->trimmed()});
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
    // Whole-number division drops the remainder, and one step is added on top, so the result lies
    // above the rounded amount: 499 gives 500, 500 gives 1000, and 1234.50 rounds to 1234 and
    // gives 1500.
    return documentAmount.toWhole(Rounding::HalfEven) / step * step + step;
}

void fillAmounts(Parcel& parcel, const Document& document)
{
    // The amounts are filled in for any product, whether or not it is insured or cash on delivery.
    parcel.set("FREMBOURAMOUNT", document.amount);
    parcel.set("SREMBOURATRIB", document.number);
    parcel.set("FENSURANCEAMOUNT", insuredAmount(document.amount));
}

RecipientTexts recipientTexts(const Document& document)
{
    RecipientTexts texts;
    const Names names = namesOf(document);
    const bool onlyDelivery = settings::alwaysDeliveryAddress.read();
    // The setting serves both as force and as a reason to stop: the delivery address is then used
    // even when incomplete, and the postal address is never looked at.
    if (ApplyAddressToParcel(texts, split(document.delivery), names, onlyDelivery) || onlyDelivery)
        return texts;

    const DocumentAddress& lines = document.postal;
    const Address postal = split(lines);
    if (ApplyAddressToParcel(texts, postal, names, false))
        return texts;

    // Some addresses begin with a name, which pushes the rest one line down.
    const Address lower = split({.street = lines.line2,
                                 .postcode = lines.line3,
                                 .country = lines.postcode,
                                 .cityFollowsPostcode = true});
    // Here the first address line becomes the first name and the second name is cleared. If this
    // reading is incomplete as well, the postal address is written as it is, by force, with the
    // second name left alone.
    if (!ApplyAddressToParcel(texts, lower, {lines.line1}, false))
        ApplyAddressToParcel(texts, postal, {names.first, std::nullopt}, true);
    return texts;
}

void fillRecipient(Parcel& parcel, const Document& document)
{
    const RecipientTexts texts = recipientTexts(document);
    const Columns& columns = parcel.ZQParcel.columns();
    for (const auto& [column, text] : texts)
        parcel.setWhole(column, text, !isHarmlessCut(column, text, columns[column].size));
    // A second name that the address leaves alone is still written as it stands.
    if (!texts.isEmpty() && texts.back().first != "SNAMEADRESS2")
        parcel.setWhole("SNAMEADRESS2", parcel.text("SNAMEADRESS2"));
}

namespace {

QString reportOf(const QList<Misfit>& misfits)
{
    QStringList lines;
    // The fields lead and the misfits follow, which gives the page's order; a misfit in a column
    // outside addressFields gets no line. A text of 35 characters in a column of 30 is reported as
    // 5 too long.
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

} // namespace

QString misfitReport(const Misfit& misfit)
{
    return reportOf({misfit});
}

QString misfitReport(const Parcel& parcel)
{
    return reportOf(parcel.misfits());
}

QString misfitReport(const Row& parcel, const Document& document)
{
    return reportOf(cutTexts(parcel, cutsOf(parcel, document)));
}

void recallCuts(Parcel& parcel, const Document& document)
{
    parcel.recall(cutsOf(parcel.ZQParcel.row(), document));
}

std::optional<QString> deviatingHouseNumber(const Parcel& parcel, int documentId)
{
    // Needs the two columns that addStreetNumberColumns creates.
    const Row entered = hostConnection().queryRow(
        "select x_entry_street_no, x_entry_street_no_add from DOCHEAD where WDOCID = ?",
        {documentId});
    const QString number = entered[0].toText().trimmed();
    const bool isSame = parcel.text("SHOUSNR").trimmed() == number
                        && parcel.text("SHOUSNREXTRA").trimmed() == entered[1].toText().trimmed();
    // An entered number that is empty or 0 counts as not entered, so an addition alone is not
    // reported. The comparison ignores blanks around the texts, but the result shows them as
    // entered.
    if (number.isEmpty() || number == "0" || isSame)
        return std::nullopt;
    return entered[0].toText() + "   ->" + entered[1].toText();
}

} // namespace kzo::shipping
