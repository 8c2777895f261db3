/*
 * Works out the codes of a GLS parcel without calling the carrier. HandelGls gathers the account
 * settings and the parcel's data, takes the next number from a range in the host's database and
 * passes all three to glsCodes, which only calculates. The result is registered with the document.
 * Number and registration sit in nested transactions, so that a failed registration does not give
 * the number back.
 */
#include "shipping/links/gls.h"

#include "host/core_link.h"
#include "host/routines/string_routines.h"
#include "platform/text/formats.h"
#include "platform/text/strings.h"
#include "shipping/countries.h"
#include "shipping/products.h"
#include "shipping/settings.h"

namespace kzo::shipping {
namespace {

constexpr int codeWidth = 14;
constexpr int referenceWidth = 10;
constexpr int accountDigits = 8;
constexpr int rangeDigits = 5;
constexpr int postcodeDigits = 4;

bool isCapital(QChar character)
{
    return character >= u'A' && character <= u'Z';
}

// Drops lowercase letters too, so the text must go through asciiUpper first: "ab-12" then gives
// "AB12", and without it "12".
QString KeepAlphaNumeric(QString text)
{
    return text.removeIf(
        [](QChar character) { return !isDigit(character) && !isCapital(character); });
}

// Only a to z: "ß" must not turn into letters that count.
QString asciiUpper(const QString& text)
{
    return QString::fromUtf8(text.toUtf8().toUpper());
}

// Adds up each character's value times its position, counted from 1. A to Z are 1 to 26, 0 to 9
// are 27 to 36, and others keep their character code. "A1" gives 1 * 1 + 2 * 28 = 57.
qint64 CalcCheckNumber(const QString& text)
{
    constexpr int letters = 26;
    qint64 sum = 0;
    for (int index = 0; index < text.size(); ++index) {
        const int code = text[index].unicode();
        const int value = isCapital(text[index]) ? code - 'A' + 1
                          : isDigit(text[index]) ? code - '0' + letters + 1
                                                 : code;
        sum += qint64(index + 1) * value;
    }
    return sum;
}

// The weights run 3, 1, 3, 1 from the left. "123" gives 3 + 2 + 9 = 14, so 6 is appended. The
// outer "% 10" turns 10 into 0 when the sum is a multiple of ten.
QString withCheckDigit(const QString& digits)
{
    int sum = 0;
    for (int index = 0; index < digits.size(); ++index)
        sum += (isDigit(digits[index]) ? digits[index].digitValue() : 0) * (index % 2 == 0 ? 3 : 1);
    return digits + QString::number((10 - sum % 10) % 10);
}

QString extraCode(const GlsParcel& parcel, const GlsAccount& account, const QString& reference)
{
    const QString cents =
        QString::asprintf("%07lld", qint64(parcel.cashOnDelivery.value_or(0).scaled(2)));
    // A cash parcel gives up the first character of its reference and gets the amount behind it,
    // padded with zeros to at least seven digits.
    QString code = parcel.cashOnDelivery ? reference.mid(1) + cents : reference;
    if (const auto& country = parcel.foreignCountryCode)
        code = u'E' + (country->isEmpty() ? "000" : *country) + code;
    else
        code += firstCharacters(parcel.postcode, postcodeDigits);
    return account.amountInBarcode
               ? firstCharacters(code, codeWidth).leftJustified(codeWidth) + cents
               : code;
}

QString postalBarcode(const GlsParcel& parcel)
{
    if (parcel.foreignCountryCode)
        return parcel.postcode;
    return firstCharacters(parcel.postcode, postcodeDigits) + u' '
           + TDataBaseStringRoutines::StripNumericAndSpace(parcel.postcode);
}

GlsParcel glsParcelOf(const Shipment& shipment)
{
    const Parcel& parcel = shipment.parcel;
    GlsParcel gls{.reference = shipment.document.reference, .postcode = parcel.text("SPOSTALCODE")};
    // A code that is set but empty still means abroad: extraCode then writes "000", and
    // postalBarcode leaves the postcode as it is.
    if (!isHomeCountry(parcel.text("SCOUNTRY")))
        gls.foreignCountryCode = numericCountryCode(parcel.text("SCOUNTRY"));
    if (isCashOnDelivery(parcel.productCode()))
        gls.cashOnDelivery = parcel["FREMBOURAMOUNT"].toDecimal();
    return gls;
}

GlsAccount loadGlsAccount()
{
    return {.number = settings::glsNumber.read(),
            .checkAddition = toInteger(settings::glsEncryptionCode.read()),
            .amountInBarcode = settings::glsAmountInBarcode.read()};
}

// Within the caller's transaction; the lock keeps a colleague from reading the same number until
// it commits.
QString takeRangeNumber(const Text& range)
{
    Row stored;
    try {
        stored = hostConnection().queryRow(
            "select SOPTIONVALUE from OPREPORT where STROPTION = ? with lock", {range.key});
    } catch (const DatabaseError& error) {
        if (!error.isInUseElsewhere())
            throw;
        throw Error("Het volgende GLS-nummer wordt op een andere werkplek genomen; probeer het zo "
                    "opnieuw.");
    }
    // The stored value is the number to hand out now, and its successor is saved for the next
    // parcel. Without a row the range starts at its fallback.
    const QString number = stored ? stored[0].toText() : range.fallback;
    range.write(TDataBaseStringRoutines::IncrementString(number, 1));
    return number;
}

} // namespace

PackageCodes glsCodes(const GlsParcel& parcel, const GlsAccount& account,
                      const QString& rangeNumber)
{
    // The zeros guarantee ten characters for the reference: "ab-12" becomes fourteen zeros and
    // "AB12", of which "000000AB12" is kept. The check number runs over the whole padded text,
    // where a zero counts as 27, so the padding width affects it.
    const QString padded =
        QString(codeWidth, u'0') + KeepAlphaNumeric(asciiUpper(parcel.reference));
    const QString reference = padded.right(referenceWidth);
    const qint64 check = CalcCheckNumber(account.number + padded) + account.checkAddition;
    return {.shipmentCode =
                "NVRL=" + account.number + "&VREF=" + reference + "&CHK=" + QString::number(check),
            .extraCode = extraCode(parcel, account, reference),
            .barcode = withCheckDigit(account.number.right(accountDigits)
                                      + rangeNumber.right(rangeDigits)),
            .postalBarcode = postalBarcode(parcel)};
}

// The range number is used up first: two parcels must never share a barcode, and a registration
// that fails still uses up its number. Both go to the disk in one commit.
void HandelGls(Shipment& shipment)
{
    const GlsAccount account = loadGlsAccount();
    const GlsParcel parcel = glsParcelOf(shipment);
    Transaction transaction(hostConnection());
    const QString number = takeRangeNumber(parcel.cashOnDelivery ? Text(settings::glsNextCashNumber)
                                                                 : settings::glsNextNumber);
    try {
        // Unwinding ends this inner transaction before the handler below runs, so the commit there
        // keeps the number without a half-made registration.
        Transaction registration(hostConnection());
        registerPackage(shipment.document.number, shipment.desktop.now(),
                        glsCodes(parcel, account, number));
        setFirstStatusGroup(shipment.document, settings::readyStatus.read());
        registration.commit();
    } catch (const std::exception&) {
        transaction.commit();
        throw;
    }
    transaction.commit();
    shipment.markSent();
}

} // namespace kzo::shipping
