/*
 * Checks byte for byte what the file-based carriers receive, and that a parcel whose file cannot
 * be written stays unsent. Each test maps a product to a carrier, opens a document's page, changes
 * fields as a user would and then processes or posts it. The carriers' folder settings lead to one
 * temporary directory, from which the tests read the result. Messages and answers that a step will
 * call for are queued before that step.
 */
#include "host/routines/database_routines.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/text/ansi.h"
#include "platform/text/lines.h"
#include "tests/shipping/shipping_test.h"

namespace kzo::shipping {
namespace {

class ExportFiles : public ShippingTest {
protected:
    ExportFiles()
    {
        // The directory is a member, so it exists before this body runs and its path can be stored
        // in the settings. A test that needs a missing folder empties its setting again.
        for (const Text* setting : {&settings::parcelwareFolder, &settings::dpdFolder,
                                    &settings::upsFolder, &settings::dhlFolder}) {
            setting->write(out.path());
        }
        // The two values differ so that a record shows which one it took: the Parcelware file
        // below carries eigen, the DPD file algemeen.
        settings::senderReference.write("algemeen");
        settings::userSenderReference.write("eigen");
    }

    // Gives the raw bytes, so that an expected text also fixes the encoding. Decode them with
    // fromAnsi before comparing them with a QString.
    QByteArray file(const QString& name = "F000001.csv") { return readFile(out.filePath(name)); }

    // Under this locale a typed 12,5 means 12.5. The files show who wants which decimal sign:
    // Parcelware, DPD and UPS get 1.15, DHL gets 1,15.
    ScopedLocale dutch{"nl_NL"};
    QTemporaryDir out;
};

TEST_F(ExportFiles, ParcelwareGetsOneDutchRecord)
{
    QWidget& form = prepare("03085", Carrier::Parcelware);
    // A semicolon separates the fields of the record, so the one in this text must come out as a
    // blank or all later fields would shift.
    type(form, "SCONTENTDESCRIPTION", "bout;moer");
    typeInCell(form, "DBGrid1", 0, 3, "12,5");
    EXPECT_EQ(process(), noError);

    EXPECT_EQ(
        file(),
        "Ref .nr zending;Ref.nr afzender;ref.nr klant;Naam contract;Productcode;remboursbedrag;"
        "remb kenmerk;Afzender account IBAN;Verzekerdbedrag;barcode;postkamer;inhoud;"
        "naam kostenplaats;gewicht zending;Aantal zendingen;Opmerking zending;Ref.nr geadresseerde;"
        "Naam 1 geadresseerde;Naam 2 geadresseerde;Naam 3 geadresseerde;Straat geadresseerde;"
        "Huisnr geadresseerde;Huisnrtvgeadresseerde;postcode geadresseerde;plaats geadresseerde;"
        "land geadresseerde;telefoon geadresseerde;mobiel geadresseerde;Fax geadresseerde;"
        "Email geadresseerde;BTWNR geadresseerde;Opmerking geadresseerde;Afhalen refnr;"
        "Afhalen naam1;Afhalen naam2;Afhalen naam3;Afhalen straat;Afhalen huisnr;Afhalen huisnrtv;"
        "Afhalen postcode;Afhalen plaats;Afhalen datum;GP datum;GP soort;GP invoice nr;GP certnr;"
        "GP licent nr;GB beh als non deliverable;GP oms 1;GP hoeveelheid 1;GP Netto gew 1;"
        "GP Waarde 1;GP hs tarfief 1;GP land van oorsprong 1;\r\n"
        "F000001;eigen;;;03085;121;F000001;;500;;;bout moer;;1.15;1;xy-12/3;1;"
        "Caf\xe9 \"A&B\" <1>;Zo\xeb;;Hoofdstraat;12;a;1234AB;Ede;Nederland;+31 6-1;;;z@klant.example;;;"
        ";;;;;;;;;;"
        ";;;;;;"
        ";;;12.5;;;\r\n");
    EXPECT_TRUE(isSent());
}

TEST_F(ExportFiles, ADecomposedLetterIsWrittenAsItsOwnCharacter)
{
    QWidget& form = prepare("03085", Carrier::Parcelware);
    // Here each accented letter is an e followed by the combining accent U+0301. The pair has to
    // be composed first, because the single-byte file has no place for a loose accent.
    type(form, "SNAMEADRESS1", "Cafe\u0301 Rene\u0301e");
    EXPECT_EQ(process(), noError);
    // The last e is written as \x65 because a plain e behind \xe9 would be read as a further digit
    // of that escape.
    EXPECT_TRUE(file().contains(";Caf\xe9 Ren\xe9\x65;Zo\xeb;")) << file().constData();
}

TEST_F(ExportFiles, DpdGetsALinePerColloOfAForeignParcel)
{
    settings::proactiveNotice.write(true);
    settings::exportCountryCodes.write(true);
    map("NP", Carrier::Dpd, item);
    QWidget& form = openPage(addInvoice(addCustomer("Meir 1", "2000", "Gent", "Belgium")));
    // Grid columns count from 0. Column 2 is the number of pieces and column 4 the description, so
    // the first row yields ";3;;;;;" and the second "wiel;;;;;;" in the customs fields.
    typeInCell(form, "DBGrid1", 0, 2, "3");
    click(form, "nbInsert");
    typeInCell(form, "DBGrid1", 1, 4, "wiel");
    EXPECT_EQ(process(), noError);

    const QStringList lines = splitLines(readTextFile(out.filePath("F000001.csv")));
    // The two lines differ only in the parcel count, which the second leaves empty, and in the
    // customs fields. Beyond the Parcelware record they hold the undivided "Meir 1", the codes BE
    // and BEL, and PRO behind the product.
    const auto record = [](const QString& count, const QString& customs) {
        return "F000001;algemeen;;;NP,PRO;121;F000001;;500;;;;;1.15;" + count
               + ";xy-12/3;1;Café \"A&B\" <1>;Zoë;;Meir 1;Meir;1;;2000;Gent;BE;BEL;BE;+31 6-1;;;"
                 "z@klant.example;;;"
               + QString(11 + 6, u';') + customs + "1;z@klant.example;904;NL;";
    };
    EXPECT_EQ(lines.mid(1), (QStringList{record("3", ";3;;;;;"), record("", "wiel;;;;;;")}));
    // Equal numbers of separators keep the headings above their values; a field added to only one
    // of the two lines fails here.
    EXPECT_EQ(lines[0].count(u';'), lines[1].count(u';'));
    EXPECT_THAT(lines[0], HasText("Naam 3 geadresseerde;Straat_huisnr_tv geadresseerde;Straat "));
    EXPECT_THAT(lines[0], HasText("landcode2 geadresseerde;landcode3 geadresseerde;land "));
    EXPECT_THAT(lines[0], HasText("naam3;Straat_huisnr_tv Afhalen;"));
}

// Parcelware takes the country as it is written; only the codes need the host to know it.
TEST_F(ExportFiles, ParcelwareWritesAnUnknownCountryAsItStandsUnlessItsCodesAreAsked)
{
    for (const bool withCodes : {false, true}) {
        settings::exportCountryCodes.write(withCodes);
        QWidget& form = prepare("03085", Carrier::Parcelware);
        type(form, "SCOUNTRY", "Holland");
        const QString error = process();
        if (withCodes) {
            EXPECT_EQ(error, "Het pakket is niet verzonden, want het land \"Holland\" is niet "
                             "bekend.");
            EXPECT_FALSE(isSent());
            continue;
        }
        EXPECT_EQ(error, noError);
        // value(1) is the record below the headings. If there is no such line it gives an empty
        // text, so the check fails instead of reading past the end.
        EXPECT_THAT(splitLines(fromAnsi(file())).value(1), HasText(";Ede;Holland;+31 6-1;"));
        EXPECT_TRUE(isSent());
        QFile::remove(out.filePath("F000001.csv"));
    }
}

TEST_F(ExportFiles, UpsWaitsForItsProgramToTakeTheOldFile)
{
    prepare("UPW03", Carrier::UpsFile);
    writeFile(out.filePath("export.csv"), "oud");
    user.answers("Old file is still there do you want to wait?", ModalResult::Yes);
    // Plays the UPS program: the old file vanishes during the first wait, so exactly one wait of
    // five seconds is counted. Without this the old file would still be there after the wait.
    user.whileSleeping = [&] { removeFile(out.filePath("export.csv")); };
    process();

    EXPECT_EQ(user.slept, std::chrono::seconds(5));
    EXPECT_EQ(
        file("export.csv"),
        "ShipperReference;ReceiverCompanyName;ReceiverAttention;ReceiverStreet;ReceiverHouseNr;"
        "ReceiverHouseExt;ReceiverPostalcode;ReceiverCityName;ReceiverCountryCode;"
        "ReceiverCountryName;ReceiverCountryTelephone;ReceiverEmailAddress;Descriptionofcontents;"
        "ShipmentTotalNumberofPieces;ShipmentTotalWeight\r\n"
        "F000001;Caf\xe9 \"A&B\" <1>;Zo\xeb;Hoofdstraat;12;a;1234AB;Ede;NL;Nederland;+31 6-1;"
        "z@klant.example;;1;1.15\r\n");
}

TEST_F(ExportFiles, DhlTakesExactlyOnePackage)
{
    // The pipe is the separator of the DHL file, so the city must arrive as "Gou da".
    settings::dhlCity.write("Gou|da");
    QWidget& form = prepare("DHLEA", Carrier::Dhl);
    type(form, "DBEdit19", "2");
    // The refusal reaches the user as a message and not as an error, which is why process() still
    // returns noError while the parcel stays unsent.
    user.reads("DHL verzending mag maar een pakket hebben u heeft er nu 2");
    EXPECT_EQ(process(), noError);
    EXPECT_FALSE(isSent());

    type(form, "DBEdit19", "1");
    // The save alone writes the file this time; the parcel need not be processed again after the
    // count is corrected.
    post();
    EXPECT_EQ(
        file(),
        "Shipper ID|Shipper Account Number|Shipper Company Name|Shipper Contact Name|"
        "Shipper Street|Shipper House Nr|Shipper House Number Extension|"
        "Shipper Postal / Zip code|Shipper City Name|Shipper Country Code|Shipper IATA Code|"
        "Shipper Phone Number|Shipper Reference|Receiver Company Name|Receiver Attention|"
        "Receiver Street|Receiver House Nr|Receiver House Ext|Receiver Postal / Zip code|"
        "Receiver City Name|Receiver Country Code|Receiver Phone Number|Receiver Email Address|"
        "Description of contents|Pre-Alert Receiver Email Address|"
        "Flag for PreAlert Notification Email|Local Product Code|Shipment Total Number of Pieces|"
        "Shipment Total Weight|C.O.D. Value|C.O.D. Currency|C.O.D. Payment Type|"
        "Number of Services to Follow\r\n"
        "||||||||Gou da||||F000001|Caf\xe9 \"A&B\" <1>|Zo\xeb|Hoofdstraat|12|a|1234AB|Ede|NL|"
        "+31 6-1|z@klant.example||z@klant.example|1|07|1|1,15||||0\r\n");
}

TEST_F(ExportFiles, AParcelThatCannotBeWrittenStaysUnsent)
{
    QWidget& form = prepare("03085", Carrier::Parcelware);
    // The file is named after the document number, and the number is changed while the page is
    // open. The refusal shows that it is read again when the parcel is sent.
    db().execute("update DOCHEAD set SDOCNO = '../F1'");
    EXPECT_THAT(process(), HasText("geen geldige bestandsnaam"));
    db().execute("update DOCHEAD set SDOCNO = 'F1'");

    type(form, "SCOUNTRY", "Belgium");
    user.answers("verwijderen", ModalResult::Yes);
    click(form, "nbDelete");
    EXPECT_THAT(post(), HasText("pakketregel"));
    settings::parcelwareFolder.write("");
    EXPECT_THAT(post(), HasText("PARPLU_SAVEFOL"));

    EXPECT_FALSE(isSent());
    // Looks for files of any name, so a half-written one left by a refused attempt would be
    // noticed too.
    EXPECT_THAT(filesMatching(out.path(), "*"), testing::IsEmpty());
}

// The host allows longer country names than the parcel holds: the beginning that it holds names
// the country when no other one begins alike. A name that no country has is never sent as another.
TEST_F(ExportFiles, ACountryGoesByItsOwnCodeOrTheParcelIsRefused)
{
    const auto addCountry = [&](const QString& name, const QString& iso2) {
        // The code is set by id, so the call that yields the id of the named country has to come
        // first.
        db().update("COUNTRIES", {{"COUNTRIES_ISO_CODE_2", iso2}},
                    {"COUNTRIES_ID", TDataBaseRoutines::GetAddCountryId(name)});
    };
    addCountry("Zuid-Georgie en Zuidelijke Sandwicheilanden", "GS");
    // The parcel holds this one up to and with the blank before "(VK)".
    addCountry("Brits Territorium in de Indische Oceaan (VK)", "IO");
    // This name and the next share their first 40 characters, "Kleine afgelegen eilanden van de
    // Verenig", which is as much as the parcel holds. The cut name therefore fits both countries.
    addCountry("Kleine afgelegen eilanden van de Verenigde Staten", "UM");
    addCountry("Kleine afgelegen eilanden van de Verenigde Arabische Emiraten", "XU");
    map("NP", Carrier::Dpd, item);
    map("DHLEA", Carrier::Dhl, item);
    struct Case {
        const char* country; // of the customer, or typed when the parcel is stored
        // When set, the customer lives in Nederland and the name is typed over it on the page;
        // otherwise the name comes from the customer and is cut to 40 characters on the way.
        bool typed;
        const char* sent;        // the code in the carrier's file, or the refusal
        // Null means the same as for DPD. An empty text is a value of its own: the DHL file leaves
        // the code empty where DPD writes NL.
        const char* sentToDhl{}; // when it differs
    };
    for (const auto& [country, typed, sent, sentToDhl] : std::initializer_list<Case>{
             {"Zuid-Georgie en Zuidelijke Sandwicheilanden", false, "GS"},
             {"zuid-georgie en zuidelijke sandwicheilanden", true, "GS"},
             {"Brits Territorium in de Indische Oceaan (VK)", false, "IO"},
             {"Zuid-Georgie en Zuid. Sandwicheilanden", true,
              "Het pakket is niet verzonden, want het land \"Zuid-Georgie en Zuid. "
              "Sandwicheilanden\" is niet bekend."},
             {"Kleine afgelegen eilanden van de Verenigde Staten", false,
              "Het pakket is niet verzonden, want meer dan een land begint met \"Kleine afgelegen "
              "eilanden van de Verenig\"."},
             {"", true, "NL", ""}}) {
        for (const Carrier carrier : {Carrier::Dpd, Carrier::Dhl}) {
            const int account =
                addCustomer("Hoofdstraat 12a", "1234 ab", "Ede", typed ? "Nederland" : country);
            // The beginning that names two countries is a cut like any other.
            const QString cut = "Land \"Kleine afgelegen eilanden van de Verenigde Staten\" is 9 "
                                "tekens te lang (er passen er 40 in).";
            // Only these names are reported as cut. The 43 characters of "Zuid-Georgie en
            // Zuidelijke Sandwicheilanden" do not fit either, but their beginning still names one
            // country, so no message is expected.
            const bool isAmbiguous = QString(country).startsWith("Kleine");
            // Choosing DHL by hand fills the parcel again, and tells it again.
            for (int told = 0; isAmbiguous && told < (carrier == Carrier::Dhl ? 2 : 1); ++told) {
                user.reads("Het adres past niet in het pakket; pas het aan voordat het verzonden "
                           "wordt.\r\n"
                           + cut);
            }
            // Yes accepts the shortened address, yet the parcel is refused afterwards because its
            // country remains undecided.
            if (isAmbiguous) {
                user.answers(
                    cut + "\r\nVerzenden als \"Kleine afgelegen eilanden van de Verenig\"?",
                    ModalResult::Yes);
            }
            QWidget& form = openPage(addInvoice(account));
            choose(form, "ShipmentType", carrier == Carrier::Dpd ? "DPD" : "DHL");
            if (typed)
                type(form, "SCOUNTRY", country);
            // Each round makes a new document, so the name of its file has to be looked up.
            const QString number =
                select("select SDOCNO from DOCHEAD where WDOCID = ?", {invoice}).front();
            const QString error = process();
            // Country codes have two letters, so a longer text is the refusal that process() must
            // return.
            if (QString(sent).size() > 2) {
                EXPECT_EQ(error, sent) << country;
                EXPECT_FALSE(isSent()) << country;
                continue;
            }
            EXPECT_EQ(error, noError) << country;
            const QString line = splitLines(fromAnsi(file(number + ".csv"))).value(1);
            // section() counts from 0. Field 26 of the DPD record and field 20 of the DHL record
            // both come right after the city and hold the country code.
            const QString code =
                carrier == Carrier::Dpd ? line.section(u';', 26, 26) : line.section(u'|', 20, 20);
            EXPECT_EQ(code, carrier == Carrier::Dhl && sentToDhl ? sentToDhl : sent)
                << country << " " << int(carrier) << " " << line;
        }
    }
}

} // namespace
} // namespace kzo::shipping
