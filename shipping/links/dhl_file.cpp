/*
 * Writes a parcel as a file for DHL's own program: one header line and one data line, separated by
 * "|". The shipper's columns come from the settings, the receiver's from the parcel, and telephone
 * and e-mail from the document. The parcel is marked as sent only after the file has been written.
 */
#include "shipping/links/export_files.h"

#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "shipping/countries.h"
#include "shipping/links/delimited_file.h"
#include "shipping/settings.h"

namespace kzo::shipping {
namespace {

QString dhlWeight(Decimal weight)
{
    // Cut off after two decimals, not rounded up, with a minimum of 1 and a decimal comma: 12.349
    // gives "12,34" and 0.4 gives "1,00".
    return std::max(weight.rounded(2, Rounding::TowardZero), Decimal(1)).toFixedText(2, u',');
}

FileRecord dhlRecord(const Parcel& parcel, const Document& document)
{
    // The order here is the order of the columns in the file, and header and value stand side by
    // side so that they move together. The C.O.D. entries have only a header; their value is
    // empty, but the column must stay or all that follows would shift.
    return {{"Shipper ID", settings::dhlShipperId.read()},
            {"Shipper Account Number", settings::dhlAccount.read()},
            {"Shipper Company Name", settings::dhlCompany.read()},
            {"Shipper Contact Name", settings::dhlContact.read()},
            {"Shipper Street", settings::dhlStreet.read()},
            {"Shipper House Nr", settings::dhlHouseNumber.read()},
            {"Shipper House Number Extension", settings::dhlHouseNumberAddition.read()},
            {"Shipper Postal / Zip code", settings::dhlPostcode.read()},
            {"Shipper City Name", settings::dhlCity.read()},
            {"Shipper Country Code", settings::dhlCountry.read()},
            {"Shipper IATA Code", settings::dhlIataCode.read()},
            {"Shipper Phone Number", settings::dhlPhone.read()},
            {"Shipper Reference", document.number},
            {"Receiver Company Name", parcel.text("SNAMEADRESS1")},
            {"Receiver Attention", parcel.text("SNAMEADRESS2")},
            {"Receiver Street", parcel.text("SSTREETNAME")},
            {"Receiver House Nr", parcel.text("SHOUSNR")},
            {"Receiver House Ext", parcel.text("SHOUSNREXTRA")},
            {"Receiver Postal / Zip code", parcel.text("SPOSTALCODE")},
            {"Receiver City Name", parcel.text("SCITY")},
            {"Receiver Country Code", findCountry(parcel.text("SCOUNTRY")).iso2},
            {"Receiver Phone Number", document.telephone()},
            {"Receiver Email Address", document.email()},
            {"Description of contents", parcel.text("SCONTENTDESCRIPTION")},
            {"Pre-Alert Receiver Email Address", document.email()},
            {"Flag for PreAlert Notification Email", "1"},
            {"Local Product Code", "07"},
            {"Shipment Total Number of Pieces", parcel.text("FNROFSHIPMENTS")},
            {"Shipment Total Weight", dhlWeight(parcel["FWEIGHT"].toDecimal())},
            {"C.O.D. Value"},
            {"C.O.D. Currency"},
            {"C.O.D. Payment Type"},
            {"Number of Services to Follow", "0"}};
}

} // namespace

void writeDhlFile(Shipment& shipment)
{
    const Parcel& parcel = shipment.parcel;
    // A count of 0 is refused just like 2 or more. The return skips markSent, and no file is
    // written.
    if (parcel.numberOfCollo() != 1) {
        shipment.desktop.tell("DHL verzending mag maar een pakket hebben u heeft er nu "
                              + parcel.text("FNROFSHIPMENTS"));
        return;
    }
    const QString folder = settings::required(settings::dhlFolder, "De map voor DHL-bestanden");
    // The file is named after the document number, and the list holds a single record, so there is
    // one data line under the header.
    writeLines(fileInFolder(folder, shipment.document.number + ".csv"),
               delimitedLines({dhlRecord(parcel, shipment.document)}, u'|'));
    // Comes last on purpose of order: if writing the file throws, this is not reached and the
    // parcel does not count as sent.
    shipment.markSent();
}

} // namespace kzo::shipping
