// Shipping in the demo: the line for postage on an invoice selects its carrier.
#include "demo/demo.h"

#include "demo/sales.h"
#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/stock_routines.h"
#include "platform/io/paths.h"
#include "shipping/mapping.h"
#include "shipping/schema.h"
#include "shipping/settings.h"

namespace kzo::demo {
namespace {

using shipping::Carrier;
namespace settings = shipping::settings;

// One way of sending: the stock item that puts postage on an invoice, and the carrier's product
// that this item selects. The price is text, so the Decimal made from it starts from exactly the
// digits typed here.
struct Postage {
    QString stockCode;
    QString description;
    QString price;
    QString productCode;
    Carrier carrier;
    QString debtor; // whose open invoice gets the line
};

// The UPS and Packs rows name no debtor, so that field stays an empty string there.
const QList<Postage> postages{
    {"VZ-POST", "Verzending per post", "6.95", "03085", Carrier::Parcelware, "D00001"},
    {"VZ-GLS", "Verzending per GLS", "7.50", "GLS01", Carrier::Gls, "D00004"},
    {"VZ-REMB", "Verzending onder rembours", "14.50", "GLS03", Carrier::Gls, "D00008"},
    {"VZ-DPD", "Verzending per DPD", "9.95", "NP", Carrier::Dpd, "D00009"},
    {"VZ-DHL", "Verzending per DHL", "12.95", "DHLEA", Carrier::Dhl, "D00010"},
    {"VZ-UPS", "Verzending per UPS", "15.95", "UPW11", Carrier::UpsFile},
    {"VZ-PACKS", "Verzending per Packs", "11.50", "A", Carrier::Packs}};

// The stock item has to come first: its id links the PARCEL_PROD row to it, and the invoice line
// refers to it by its code.
void addPostage(const Postage& postage)
{
    const int item = TDataBaseStockRoutines::AddStockItem(
        postage.stockCode, postage.description,
        {{"FSELLINGPRICE1", Decimal(postage.price)}, {"WOUTPUTTAXID", standard::highTax}});
    hostConnection().insert("PARCEL_PROD",
                            {{"WPARCELPRODID", coreLink().GetNewIdStr("GEN_PARCEL_PROD")},
                             {"SPRODNAME", postage.productCode},
                             {"WSTOCKID", item},
                             {"SCOUNTRY", shipping::everyCountry},
                             {"WSENDTYPE", postage.carrier}});
    const Value invoice = hostConnection().queryValue(
        "select WDOCID from DOCHEAD where BPOSTED = 0 and WACCOUNTID = ?",
        {accountId(postage.debtor)});
    // Null means that the debtor has no unposted document; the item and its product are then added
    // without a line that uses them.
    if (!invoice.isNull())
        addLines(invoice.toInt(), {{postage.stockCode, 1}});
}

void addFolders()
{
    // The first entry spells out std::pair, which fixes the type for the bare braces after it. The
    // settings must therefore all be of one type.
    for (const auto& [setting, name] : {std::pair{&settings::parcelwareFolder, "parcelware"},
                                        {&settings::dpdFolder, "dpd"},
                                        {&settings::dpdFeedbackFolder, "dpd-terug"},
                                        {&settings::upsFolder, "ups"},
                                        {&settings::dhlFolder, "dhl"},
                                        {&settings::dhlFeedbackFolder, "dhl-terug"},
                                        {&settings::packsFolder, "packs"},
                                        {&settings::packsFeedbackFolder, "packs-terug"}}) {
        // The parts are joined as they are, so the save folder has to end in a slash: "data/"
        // gives "data/verzending/ups".
        const QString folder = coreLink().GetLocalSaveDir() + "verzending/" + name;
        makeFolder(folder);
        setting->write(folder);
    }
}

} // namespace

void addShipping()
{
    // Comes before the inserts, which need PARCEL_PROD to be there.
    shipping::checkSchema();
    // The rows that addPostage inserts through hostConnection() wait for the commit at the end.
    // Folders made on disk are outside it and stay if a later step throws.
    Transaction transaction(hostConnection());
    for (const Postage& postage : postages)
        addPostage(postage);
    addFolders();
    const auto status = [](const QString& name) {
        return TDataBaseRoutines::GetAddGroupNesteled(name, GroupType::DocumentStatus1);
    };
    settings::enabled.write(true);
    settings::sentStatus.write(status("Verzonden"));
    settings::readyStatus.write(status("Klaar voor verzending"));
    settings::glsNumber.write("12345678");
    settings::senderReference.write("Het Vlotte Wiel");
    transaction.commit();
}

} // namespace kzo::demo
