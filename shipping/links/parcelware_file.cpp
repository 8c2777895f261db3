/*
 * Writes a shipment as a semicolon-separated file for Parcelware or, with a few other columns, for
 * DPD. recordsOf decides how many records there are and which customs rows each one carries;
 * Layout turns each into named columns in a fixed order. The shipment is marked sent once the file
 * has been written.
 */
#include "shipping/links/export_files.h"

#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "shipping/countries.h"
#include "shipping/links/delimited_file.h"
#include "shipping/settings.h"

namespace kzo::shipping {
namespace {

// Limits the customs groups in the single record of a home parcel. Foreign parcels have no such
// limit, as each of their rows gets its own record.
constexpr std::size_t mostCustomsGroups = 5;

// The user's own reference goes before the general one, which is the fallback when the own one is
// empty.
QString ownSenderReference()
{
    // Old setup dialogs stored the name of their edit as its first value.
    const QString own = settings::userSenderReference.read();
    return own.isEmpty() || own == "ERefSender" ? settings::senderReference.read() : own;
}

// When the condition fails, the columns are absent altogether, name and value, and are not merely
// blank. Later columns then move up.
FileRecord only(bool condition, const FileRecord& columns)
{
    return condition ? columns : FileRecord();
}

// The number becomes part of the column names, so the second group starts with "GP oms 2".
FileRecord customsGroup(const Row& item, int number)
{
    const QString k = QString::number(number);
    return {{"GP oms " + k, item["SDESCRIPTION"].toText()},
            {"GP hoeveelheid " + k, plainNumber(item["FQTY"])},
            {"GP Netto gew " + k, plainNumber(item["FWEIGTH"])},
            {"GP Waarde " + k, plainNumber(item["FVALUE"])},
            {"GP hs tarfief " + k, item["SHSNR"].toText()},
            {"GP land van oorsprong " + k, item["SCOUNTRYOFORIGN"].toText()}};
}

// Keeps references to the shipment's parcel and document, so it must not outlive the shipment. The
// carrier and the notice setting are read once, which gives all records of one file the same
// optional columns.
class Layout {
public:
    explicit Layout(const Shipment& shipment)
        : parcel_(shipment.parcel), document_(shipment.document)
    {
    }

    FileRecord record(const QString& senderReference, const Value& count, const Rows& customs) const
    {
        // The order of these parts is the order of the columns in the file. Customs groups come
        // after the fixed columns, and the notice columns after the groups.
        FileRecord record = shipmentColumns(senderReference, count) + recipientColumns()
                            + collectionColumns() + customsColumns();
        int number = 0;
        for (const Row& item : customs)
            record += customsGroup(item, ++number);
        record += only(isProactive_, {{"Proactive type 1", "1"},
                                      {"Proactive data 1", document_.email()},
                                      {"Proactive rule 1", "904"},
                                      {"Proactive language 1", "NL"}});
        // The last value is followed by a separator too.
        return record << FileColumn();
    }

private:
    FileRecord shipmentColumns(const QString& senderReference, const Value& count) const
    {
        // With the notice on, a product code "3085" is written as "3085,PRO"; the comma is
        // harmless because the file is separated by semicolons. Names without a value, such as
        // "postkamer", hold the place of an empty column.
        return {{"Ref .nr zending", document_.number},
                {"Ref.nr afzender", senderReference},
                {"ref.nr klant", settings::clientReference.read()},
                {"Naam contract", settings::contractName.read()},
                {"Productcode", parcel_.productCode().trimmed() + (isProactive_ ? ",PRO" : "")},
                {"remboursbedrag", plainNumber(parcel_["FREMBOURAMOUNT"])},
                {"remb kenmerk", parcel_.text("SREMBOURATRIB")},
                {"Afzender account IBAN", settings::iban.read()},
                {"Verzekerdbedrag", plainNumber(parcel_["FENSURANCEAMOUNT"])},
                {"barcode", parcel_.text("SBARCODE")},
                {"postkamer"},
                {"inhoud", parcel_.text("SCONTENTDESCRIPTION")},
                {"naam kostenplaats"},
                {"gewicht zending", plainNumber(parcel_["FWEIGHT"])},
                {"Aantal zendingen", count.toText()},
                {"Opmerking zending", document_.reference}};
    }

    FileRecord recipientColumns() const
    {
        const QString street = parcel_.text("SSTREETNAME");
        const QString number = parcel_.text("SHOUSNR");
        const QString addition = parcel_.text("SHOUSNREXTRA");
        const QString countryName = parcel_.text("SCOUNTRY");
        FileRecord columns{{"Ref.nr geadresseerde", "1"},
                           {"Naam 1 geadresseerde", parcel_.text("SNAMEADRESS1")},
                           {"Naam 2 geadresseerde", parcel_.text("SNAMEADRESS2")},
                           {"Naam 3 geadresseerde", parcel_.text("SNAMEADRESS3")}};
        // DPD gets the address in one column as well as in the three separate ones below. Trimming
        // removes the blank that an empty addition leaves: "Dorpsstraat", "12" and "" give
        // "Dorpsstraat 12".
        columns += only(isDpd_, {{"Straat_huisnr_tv geadresseerde",
                                  (street + u' ' + number + u' ' + addition).trimmed()}});
        columns += FileRecord{{"Straat geadresseerde", street},
                              {"Huisnr geadresseerde", number},
                              {"Huisnrtvgeadresseerde", addition},
                              {"postcode geadresseerde", parcel_.text("SPOSTALCODE")},
                              {"plaats geadresseerde", parcel_.text("SCITY")}};
        // Parcelware reads the country as it is written; only its codes need the host's countries.
        if (settings::exportCountryCodes.read()) {
            const Country country = findCountry(countryName);
            columns += FileRecord{{"landcode2 geadresseerde", country.iso2},
                                  {"landcode3 geadresseerde", country.iso3}};
        }
        // DPD gets a two-letter code here, whatever the setting for country codes says; other
        // carriers get the country as it was entered.
        columns +=
            FileRecord{{"land geadresseerde", isDpd_ ? iso2OrDefault(countryName) : countryName},
                       {"telefoon geadresseerde", document_.telephone()},
                       {"mobiel geadresseerde"},
                       {"Fax geadresseerde"},
                       {"Email geadresseerde", document_.email()},
                       {"BTWNR geadresseerde"},
                       {"Opmerking geadresseerde"}};
        return columns;
    }

    // None of these columns gets a value; they keep the later columns in position. The extra DPD
    // column matches the one in recipientColumns.
    FileRecord collectionColumns() const
    {
        FileRecord columns{
            {"Afhalen refnr"}, {"Afhalen naam1"}, {"Afhalen naam2"}, {"Afhalen naam3"}};
        columns += only(isDpd_, {FileColumn{"Straat_huisnr_tv Afhalen"}});
        columns += FileRecord{{"Afhalen straat"},   {"Afhalen huisnr"}, {"Afhalen huisnrtv"},
                              {"Afhalen postcode"}, {"Afhalen plaats"}, {"Afhalen datum"}};
        return columns;
    }

    FileRecord customsColumns() const
    {
        return {{"GP datum"}, // the sent date, which a parcel does not have yet
                {"GP soort", parcel_.text("SKIND")},
                {"GP invoice nr", parcel_.text("SINVOICENR")},
                {"GP certnr", parcel_.text("SCERTIFICATENR")},
                {"GP licent nr", parcel_.text("SLICENCENR")},
                {"GB beh als non deliverable", parcel_.text("BHANDLEASNONDELIVERABLE")}};
    }

    const Parcel& parcel_;
    const Document& document_;
    // Members are initialised in the order of their declaration, so this one must stay below
    // parcel_, which it reads.
    const bool isDpd_ = parcel_.carrier() == Carrier::Dpd;
    const bool isProactive_ = settings::proactiveNotice.read();
};

// A Dutch parcel is one record; a foreign one has a record per collo row.
QList<FileRecord> recordsOf(const Shipment& shipment)
{
    const Layout layout(shipment);
    Rows items = shipment.parcel.ZQParcelItem.rows();
    if (isHomeCountry(shipment.parcel.text("SCOUNTRY"))) {
        // Cuts the local list only. The minimum keeps resize from adding empty rows: three rows
        // stay three, and seven become five.
        items.resize(std::min(items.size(), mostCustomsGroups));
        return {layout.record(ownSenderReference(), shipment.parcel["FNROFSHIPMENTS"], items)};
    }
    // Without rows the loop below would give no records, and an empty file would pass for a sent
    // parcel.
    if (items.empty())
        throw Error("Een pakket naar het buitenland heeft ten minste één pakketregel nodig.");
    QList<FileRecord> records;
    // The count comes from the row's own quantity, not from the parcel's number of shipments, and
    // the sender is the general reference, not the user's. One customs group per record keeps the
    // columns of all records equal.
    for (const Row& item : items)
        records.append(layout.record(settings::senderReference.read(), item["FQTY"], {item}));
    return records;
}

} // namespace

void writeParcelwareFile(Shipment& shipment)
{
    const QString folder =
        shipment.parcel.carrier() == Carrier::Dpd
            ? settings::required(settings::dpdFolder, "De map voor DPD-bestanden")
            : settings::required(settings::parcelwareFolder, "De map voor Parcelware-bestanden");
    // The records are built before writeLines starts, so a refused parcel leaves no file. A failed
    // write also skips markSent, and the parcel can be sent again.
    writeLines(fileInFolder(folder, shipment.document.number + ".csv"),
               delimitedLines(recordsOf(shipment), u';'));
    shipment.markSent();
}

} // namespace kzo::shipping
