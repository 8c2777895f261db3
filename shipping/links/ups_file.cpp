#include "shipping/links/export_files.h"

#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "shipping/countries.h"
#include "shipping/links/delimited_file.h"
#include "shipping/settings.h"

#include <QFileInfo>

namespace kzo::shipping {
namespace {

FileRecord upsRecord(const Parcel& parcel, const Document& document)
{
    const Country country = findCountry(parcel.text("SCOUNTRY"));
    return {{"ShipperReference", document.number},
            {"ReceiverCompanyName", parcel.text("SNAMEADRESS1")},
            {"ReceiverAttention", parcel.text("SNAMEADRESS2")},
            {"ReceiverStreet", parcel.text("SSTREETNAME")},
            {"ReceiverHouseNr", parcel.text("SHOUSNR")},
            {"ReceiverHouseExt", parcel.text("SHOUSNREXTRA")},
            {"ReceiverPostalcode", parcel.text("SPOSTALCODE")},
            {"ReceiverCityName", parcel.text("SCITY")},
            {"ReceiverCountryCode", country.iso2},
            {"ReceiverCountryName", country.name},
            {"ReceiverCountryTelephone", document.telephone()},
            {"ReceiverEmailAddress", document.email()},
            {"Descriptionofcontents", parcel.text("SCONTENTDESCRIPTION")},
            {"ShipmentTotalNumberofPieces", parcel.text("FNROFSHIPMENTS")},
            {"ShipmentTotalWeight", plainNumber(parcel["FWEIGHT"])}};
}

} // namespace

void writeUpsFile(Shipment& shipment)
{
    const QString path = fileInFolder(
        settings::required(settings::upsFolder, "De map voor UPS-bestanden"), "export.csv");
    const QStringList lines = delimitedLines({upsRecord(shipment.parcel, shipment.document)}, u';');
    // The carrier's program removes the file once it has read it.
    while (QFileInfo::exists(path)
           && shipment.desktop.confirm("Old file is still there do you want to wait?")) {
        shipment.desktop.sleep(std::chrono::seconds(5));
    }
    writeLines(path, lines);
    shipment.markSent();
}

} // namespace kzo::shipping
