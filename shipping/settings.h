// Every setting and outside service of the shipping plug-in.
#pragma once

#include "host/settings.h"

namespace kzo::shipping::settings {

// A text for which the setup dialog proposes a value that the links do not assume: a fixed one, or
// a column of the company's record.
struct ProposedText : Text {
    // The entries below fill either this or companyColumn and leave the other empty: dhlCountry
    // proposes the fixed text "NL", dhlCity the column SADDRESS2.
    QString proposal;
    QString companyColumn;

    // Gives a plain Text, so a setup page can hand the result to its rows like any other setting.
    // Code that reads the ProposedText directly does not get the proposal.
    Text asProposed() const;
};

// What the keys of the filling, the links and the status groups begin with.
inline const QString prefix = "PARPLU_";

// For a folder or address without which a link cannot work.
QString required(const Text& setting, const QString& what);

// These two keys do not begin with prefix, so a search for stored keys by that prefix does not
// find them.
inline const Flag enabled{"USETORNELPLUGIN", false};
inline const Flag enabledForPurchaseOrders{"USETORNELPLUGIN2", false};

// Filling and showing a parcel
inline const Flag showIfInserted{"PARPLU_SHOIFINS", true};
inline const Flag weightInKilo{"PARPLU_WEIGHTINKILO", false};
inline const Flag alwaysDeliveryAddress{"PARPLU_ALWUSESHIP", false};
inline const Flag matchAmountRange{"PARPLU_MATCHFROMTO", false};
// Holds the product's code, not the text shown in the setup list. The blank first entry of that
// list stores an empty text.
inline const Text standardProduct{"PARPLU_STDSHIP"};
inline const Number defaultStockItem{"PARPLU_X"};
// Belongs with extraSelectionSql: the setup page tells the user that the outcome of that query is
// compared with the amounts of this item's links.
inline const Number extraSelectionItem{"PARPLU_XALGOST"};
inline const Text extraSelectionSql{"PARPLU_XALSQL", "", Store::LongOption};
// As the setup page explains it, this query chooses before the links do. It gets the document id
// as parameter and gives the columns TYPEID and PRODCODE.
inline const Text freeSelectionSql{"PARPLU_XIDSQL", "", Store::LongOption};

// Status groups of the document
inline const Number sentStatus{"PARPLU_SENDSTAT"};
// Chosen from the group DocumentStatus2, whereas sentStatus and readyStatus come from
// DocumentStatus1, so the numbers cannot be exchanged.
inline const Number sentStatus2{"PARPLU_SENDSTAT2"};
inline const Number readyStatus{"PARPLU_RDYSTAT"};

// Postcode address service
inline const Secret postcodeKey{"PARPLU_POSTCODEKEY", "Postcode: Api key", Store::LongOption};
inline const Secret postcodeSecret{"PARPLU_POSTCODESECRET", "Postcode: Api secret",
                                   Store::LongOption};
inline const Service postcodeService{"postcode_rest", "https://postcodes.example"};

// Parcelware and DPD
inline const Text parcelwareFolder{"PARPLU_SAVEFOL", "", Store::LongOption};
// DPD, Packs and DHL have a pair of folders: files are written to the first, and the import button
// on the setup page reads the feedback folder. Parcelware and UPS have just the first.
inline const Text dpdFolder{"PARPLU_SAVEFOLDPD", "", Store::LongOption};
inline const Text dpdFeedbackFolder{"PARPLU_LOADFOLDPD", "", Store::LongOption};
inline const Text senderReference{"PARPLU_REFSEND"};
// Stored per user. parcelwarePage() shows a copy that falls back on senderReference; this setting
// itself does not name that fallback.
inline const Text userSenderReference{"PARPLU_REFSENDUS", "", Store::UserParameter};
inline const Text clientReference{"PARPLU_REFCLIENT"};
inline const Text contractName{"PARPLU_CONTRNAME"};
inline const Text iban{"PARPLU_IBAN"};
inline const Flag proactiveNotice{"PARPLU_DHLNCPPRO", false};
// Another key that does not begin with prefix.
inline const Flag exportCountryCodes{"PAR_EXPCOUNT", false};

// GLS
inline const Text glsNumber{"PARPLU_GLSNR"};
inline const Secret glsEncryptionCode{"PARPLU_GLSENC", "GLS: Encryptiecode"};
inline const Text glsNextNumber{"PARPLU_GLSNXTNU", "00001"};
// The inner braces fill the Text, the last value is the proposal: 90001 in the setting itself,
// 90000 in what glsPage() shows through asProposed().
inline const ProposedText glsNextCashNumber{{"PARPLU_GLSNXTRMNU", "90001"}, "90000"};
inline const Flag glsAmountInBarcode{"PARPLU_GLSREBBR", true};
// The address has no closing slash, because openTrackPage() appends a path that begins with one.
// The same holds for postalTracking.
inline const Service glsTracking{"gls_tracking", "https://services.gls-netherlands.com"};

// Packs
inline const Text packsFolder{"PARPLU_SAVEFOLPAC", "", Store::LongOption};
inline const Text packsFeedbackFolder{"PARPLU_LOADFOLPAC", "", Store::LongOption};
inline const Flag packsExportEmail{"PARPLU_EXPEMAPAC", true};

// DHL
inline const Text dhlFolder{"PARPLU_SAVEFOLDHL", "", Store::LongOption};
inline const Text dhlFeedbackFolder{"PARPLU_LOADFOLDERDHL", "", Store::LongOption};
inline const Text dhlShipperId{"PARPLU_DHLSHIPID"};
inline const Text dhlAccount{"PARPLU_DHLSHIPACC"};
inline const ProposedText dhlCompany{{"PARPLU_DHLCOMPN"}, "", "SCOMPANYNAME"};
inline const Text dhlContact{"PARPLU_DHLCONTACT"};
inline const ProposedText dhlStreet{{"PARPLU_DHLSTREET"}, "", "SADDRESS1"};
inline const Text dhlHouseNumber{"PARPLU_DHLHOUSENR"};
inline const Text dhlHouseNumberAddition{"PARPLU_DHLHOUSENREXT"};
inline const ProposedText dhlPostcode{{"PARPLU_DHLPOSTAL"}, "", "SPOSTCODE"};
inline const ProposedText dhlCity{{"PARPLU_DHLCITY"}, "", "SADDRESS2"};
inline const ProposedText dhlCountry{{"PARPLU_DHLCOUNTRY"}, "NL"};
inline const ProposedText dhlIataCode{{"PARPLU_DHLIATACODE"}, "AMS"};
inline const ProposedText dhlPhone{{"PARPLU_DHLPHONE"}, "", "SPHONENUMBER"};

// UPS
inline const Text upsFolder{"PARPLU_SAVEFOLUPS", "", Store::LongOption};
inline const Text upsRelay{"PARPLU_UPSWURL", "", Store::LongOption};
inline const Text upsUser{"PARPLU_UPSWUSR"};
inline const Secret upsPassword{"PARPLU_UPSWPW", "UPS Web API: Password"};
inline const Text upsLicence{"PARPLU_UPSWACCNR"};
inline const Text upsShipper{"PARPLU_UPSWSHIPPR"};
inline const Flag upsFromUsa{"PARPLU_UPSWUSA", false};
inline const QString upsProductionAddress = "https://onlinetools.ups.com";
inline const QString upsTestAddress = "https://wwwcie.ups.com";

// The postal carrier's label service
inline const ProposedText postalAddress{{"PARPLU_MPNLURL", "", Store::LongOption},
                                        "https://api-sandbox.postnl.nl"};
inline const Secret postalApiKey{"PARPLU_MPNLAPI", "PostNL online: API key", Store::LongOption};
inline const Text postalCustomerNumber{"PARPLU_MPNLCNR", "", Store::LongOption};
inline const Text postalCustomerCode{"PARPLU_MPNLCCD", "", Store::LongOption};
inline const Text postalBarcodeRange{"PARPLU_MPNLBC", "", Store::LongOption};
inline const Text postalCollectionLocation{"PARPLU_MPNLCL", "", Store::LongOption};
inline const Service postalTracking{"postal_tracking", "https://www.postnl.nl"};

// The transport company: accounts 1 and 2
struct TransportAccount {
    Text user;
    Secret password;
    Text customerId;
};
// The result holds the settings themselves and not their stored values, so a caller still has to
// read the user, password and customer id.
TransportAccount transportAccount(int number);
inline const ProposedText transportRelay{{"PARPLU_HTSURL", "", Store::LongOption},
                                         "https://relay.example/transportorder.php"};
inline const Service transportNamespace{"transport_namespace", "urn:transport-portal:orders"};

// The parcel aggregator: accounts 1 to 3
struct AggregatorLogin {
    Text user;
    Secret apiKey;
    Text signingAddress;
};
struct AggregatorAccount {
    AggregatorLogin login;
    AggregatorLogin purchaseOrderLogin;
    Text senderPostcode;
    Text carrier;
    Flag printPdf;
    Flag printPdfForUser;
};
AggregatorAccount aggregatorAccount(int number);
inline const Text pdfGroup1{"PARPLU_GROUP2"};
inline const Text pdfGroup2{"PARPLU_TIGROUP2"};
inline const Text pdfSql{"PARPLU_GROUPLONGSQL", "", Store::LongOption};
inline const Service aggregatorService{"parcel_aggregator", "https://login.shops-united.nl"};

} // namespace kzo::shipping::settings
