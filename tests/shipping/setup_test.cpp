/*
 * Operates the plug-in's setup window as a user would and checks what it leaves behind in the
 * database and on disk: settings, product mappings, imported feedback files and Packs exports.
 * Each session goes through inSetup(), which queues a script and then opens the window from the
 * plug-in's menu. Inside a script, an expected message is queued before the click or selection
 * that raises it. Some tests open the window again, to prove that values come from storage and not
 * from the editors.
 */
#include "host/routines/database_routines.h"
#include "host/routines/stock_routines.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "shipping/document.h"
#include "shipping/schema.h"
#include "tests/shipping/shipping_test.h"
#include "tests/support/lookups.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>

namespace kzo::shipping {
namespace {

// Unmarked names carry a transparent icon, so that all names line up.
bool isMarked(const QTreeWidgetItem* node)
{
    // Transparency is the sole test, whatever the colour of the mark. A node without an icon gives
    // an empty image, so the loops do not run and it counts as unmarked.
    const QImage picture = node->icon(0).pixmap(16).toImage();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y).alpha() != 0)
                return true;
        }
    }
    return false;
}

class Setup : public ShippingTest {
protected:
    // The script must be queued before the menu call, because that call opens the window the
    // script works in.
    void inSetup(const std::function<void(QDialog&)>& script)
    {
        user.inWindow("Setup Parvex", script);
        plugin.menu("PLUGIN=1");
    }

    // Only top-level names are searched, and the first that starts with the code is taken, so of
    // several entries for a product this selects the topmost. At least one name has to match.
    // Changing the current item also makes the window take over the editors of the entry being
    // left, which the mapping test relies on.
    static QTreeWidgetItem* selectProduct(QDialog& setup, const QString& code)
    {
        auto& tree = control<QTreeWidget>(setup, "TreeView1");
        tree.setCurrentItem(tree.findItems(code, Qt::MatchStartsWith).front());
        return tree.currentItem();
    }

    // Triggers the action by its object name without opening a menu. It works on the selected
    // product, so call selectProduct() first.
    static void chooseFromMenu(QDialog& setup, const QString& name)
    {
        setup.findChild<QAction*>(name)->trigger();
    }

    // Makes the decimal comma apply: "7,50" is typed and "7,5" shown, while the database gives
    // 7.5.
    ScopedLocale dutch{"nl_NL"};
    QTemporaryDir files;
};

TEST_F(Setup, TakesANewAdministrationToItsFirstShipment)
{
    // The ids made by the fixture belong to the administration opened before, so customer and item
    // are replaced with ones made in this one. addInvoice() and openPage() read those members.
    open("new");
    customer = addCustomer("Markt 1", "1234 AB", "Ede", "Nederland");
    item = TDataBaseStockRoutines::AddStockItem("PORTO", "Porto");
    const int sent =
        TDataBaseRoutines::GetAddGroupNesteled("Verzonden", GroupType::DocumentStatus1);
    inSetup([&](QDialog& setup) {
        EXPECT_EQ(textOf(setup, "rgActivate"), "Uit");
        choose(setup, "rgActivate", "Aan");
        choose(setup, "CBReadyForSendStatus", "Verzonden");
        type(setup, "EGLSNummer", "12345678");
        selectProduct(setup, "GLS01");
        // Answers the stock lookup that the next click opens.
        picks(user, "Voorraad code", "PORTO");
        click(setup, "SpeedButton1");
        type(setup, "cbCountry", "ALL");
        choose(setup, "cbType", "2 GLS");
        click(setup, "BForceUpdate");
        click(setup, "Button1");
    });

    // The plug-in names the option that guards it for documents; switching to "Aan" in the window
    // must have set that same option.
    EXPECT_EQ(link->ReadNwReportOp(plugin.enabled("DOC").text), "True");
    openPage(addInvoice(customer));
    EXPECT_EQ(process(), noError);
    // The GLS number typed above, running number 00001 for the first parcel, and the closing
    // digit.
    EXPECT_EQ(registered("BARCODE"), QStringList{"12345678000019"});
    EXPECT_EQ(statusGroups(), QString::number(sent) + "|0");
}

TEST_F(Setup, ShowsDefaultsAndStoresEverySettingWithCredentialsProtected)
{
    // No status group has the id 999, so the box shows up empty below. Saving the window must keep
    // the stored id and not overwrite it with the empty choice.
    settings::sentStatus.write(999);
    settings::senderReference.write("algemeen");
    inSetup([&](QDialog& setup) {
        for (const auto& [name, text] : {std::pair{"E3SUCarrier", "PostNL"},
                                         {"EDHLCOMPNAME", "Proef & Zoon"},
                                         {"EDHLIATACODE", "AMS"},
                                         {"ENextGLSRemBoursNumber", "90000"},
                                         {"ERefSenderPErUSer", "algemeen"},
                                         {"CBSendStatus", ""}}) {
            EXPECT_EQ(textOf(setup, name), text);
        }
        // Numbering the texts gives each password field a different value, geheim1 to geheim13.
        int credentials = 0;
        for (auto* editor : setup.findChildren<QLineEdit*>()) {
            if (editor->echoMode() == QLineEdit::Password)
                type(setup, editor->objectName(), "geheim" + QString::number(++credentials));
        }
        EXPECT_EQ(credentials, 13);
        type(setup, "cbUPSWApiURL", "https://eigen.nl/ups.php");
        choose(setup, "cbStdType", "NP    DPD Standard parcel");
        click(setup, "Button1");
    });

    // Option values are spread over three tables, so all are gathered before counting and
    // searching.
    const QStringList values = select("select SOPTIONVALUE from OPREPORT")
                               + select("select LOPTIONVALUE from OPREPORT_LONG")
                               + select("select LVALUE from SYSPARAMS");
    // Ninety-nine settings and the mapping's default stock item.
    EXPECT_EQ(values.size(), 100);
    // No password may be stored in readable form, yet reading one through its setting must give
    // the typed text back.
    EXPECT_THAT(values.filter("geheim"), testing::IsEmpty());
    EXPECT_THAT(settings::upsPassword.read(), HasText("geheim"));
    EXPECT_EQ(settings::sentStatus.read(), 999);
    inSetup([&](QDialog& setup) {
        EXPECT_EQ(textOf(setup, "cbUPSWApiURL"), "https://eigen.nl/ups.php");
        EXPECT_EQ(textOf(setup, "cbStdType"), "NP    DPD Standard parcel");
    });
}

TEST_F(Setup, TheMappingEditorStoresCopiesAndClearsEntries)
{
    map("GLS01", Carrier::Gls, item);
    // Gives the database a reason to refuse one particular country, so that a failing save can be
    // provoked from the window.
    db().execute("alter table PARCEL_PROD add constraint NOT_HERE check (SCOUNTRY <> 'Nergens')");
    inSetup([&](QDialog& setup) {
        const QTreeWidgetItem* first = selectProduct(setup, "03086");
        EXPECT_FALSE(isMarked(first));
        // The bad number is noticed on leaving the entry. The move to 03087 is refused with a
        // message, and 03086 stays the entry being edited.
        type(setup, "EAmount", "7x");
        user.reads("geen geldig getal");
        selectProduct(setup, "03087");
        // Lets pending events finish after the refused move. The "7,50" typed next must land in
        // 03086, as the stored rows confirm.
        QApplication::processEvents();
        type(setup, "EAmount", "7,50");
        selectProduct(setup, "GLS01");
        EXPECT_EQ(first->child(1)->text(0), "or value=7,5");
        EXPECT_TRUE(isMarked(first));

        // Adds a second entry for GLS01. The first save fails on the constraint but leaves the
        // window open with its input, so correcting the country and saving again is enough.
        chooseFromMenu(setup, "Nieuweinvoervanditproduct1");
        type(setup, "cbCountry", "Nergens");
        user.reads("NOT_HERE");
        click(setup, "Button1");
        type(setup, "cbCountry", "Belgium");
        click(setup, "Button1");
    });
    const QString query =
        "select SPRODNAME, FAMOUNT, SCOUNTRY from PARCEL_PROD order by WPARCELPRODID";
    // Ordered by id, which is the order of creation. The refused attempts left no row, and 03087
    // was not stored at all.
    EXPECT_EQ(select(query), (QStringList{"GLS01|0|ALL", "03086|7.5|", "GLS01|0|Belgium"}));

    // Clearing empties the first GLS01 entry at once in the editors; saving then deletes its row,
    // and the Belgian copy stays.
    inSetup([&](QDialog& setup) {
        selectProduct(setup, "GLS01");
        user.answers("Deze verwijzing leegmaken?", ModalResult::Yes);
        chooseFromMenu(setup, "Verwijder1");
        EXPECT_EQ(textOf(setup, "ELinkedStockCode"), "");
        click(setup, "Button1");
    });
    EXPECT_EQ(select(query), (QStringList{"03086|7.5|", "GLS01|0|Belgium"}));
}

TEST_F(Setup, FeedbackFilesAreRegisteredOnce)
{
    // The status group that a document must have once its feedback is read.
    settings::sentStatus.write(7);
    invoice = addInvoice(customer);
    // The programs end a file with its code, without a line break.
    writeFile(files.filePath("a.OUT"),
              QByteArray(14, '|') + " F000001 \r\n" + QByteArray(12, '|') + "DHL1 ");
    // Takes the name that a.OUT would get after reading, so that one has to become a-2.old and
    // this file must survive.
    writeFile(files.filePath("a.old"), "eerder");
    // A control character within the code: it is reported as "DHL?2" and not registered, but the
    // file counts as read. The literal is split so that the 2 does not become part of the hex
    // escape.
    writeFile(files.filePath("g.out"), QByteArray(14, '|') + "F000001\r\n" + QByteArray(12, '|')
                                           + "DHL\x07"
                                             "2\r\n");
    // A UTF-8 file with its mark. The quote in F'2 must survive the way into the database, and the
    // row with "niet" is neither reported nor registered.
    writeFile(files.filePath("b.csv"), "\xef\xbb\xbfkop\r\nF'2;x;DPD\xc3\xa9\r\nF3;x;niet\r\n");
    writeFile(files.filePath("bb.csv"), "kop\r\nF6;x;DPD6");
    // A mark that says UTF-8 over the bytes of the ANSI code page: nothing of it is read.
    writeFile(files.filePath("m.out"), "\xef\xbb\xbf" + QByteArray(14, '|') + "F000001\r\n"
                                           + QByteArray(12, '|')
                                           + "DHL\xe9"
                                             "12");
    // The same false UTF-8 mark as in m.out, now for the DPD import.
    writeFile(files.filePath("m.csv"), "\xef\xbb\xbfkop\r\nF7;x;DPD\xe9\r\n");
    // A heading without rows is still a file that was read, so it is renamed.
    writeFile(files.filePath("c.csv"), "alleen een kop");
    // The package code comes first and the document number in the eighth column. Just F4 is
    // registered: the F5 row lacks its closing tab and the F6 row has no package code.
    writeFile(files.filePath("d.txt"),
              "kop\nP1\t\t\t\t\t\t\tF4\t\nP2\t\t\t\t\t\t\tF5\n\t\t\t\t\t\t\tF6\t\n");
    // One document number is too long to store, and that holds back the whole file: P3 is not
    // registered either, and the file keeps its name for another attempt.
    writeFile(files.filePath("e.txt"),
              "kop\nP3\t\t\t\t\t\t\tF7\t\nP4\t\t\t\t\t\t\tveel te lang voor een nummer\t\n");
    inSetup([&](QDialog& setup) {
        // All imports share one folder, so each must pick its own files by extension, with .OUT
        // and .out alike.
        for (const char* name : {"ELOADFOLDERDHL", "ELOADDPD", "EPACKSLOAD"})
            type(setup, name, files.path());
        // The DHL import runs twice: files read the first time are gone and give 0 records, while
        // the unreadable m.out is reported again.
        for (const auto& [name, report] :
             {std::pair{"bdhlLoad", "Proccessed 1 records\r\nF000001 = DHL1\r\n"
                                    "F000001 = DHL?2  niet geregistreerd: bevat een stuurteken\r\n"
                                    "m.out  niet ingelezen: het bestand zegt UTF-8 te zijn, maar is"
                                    " dat niet"},
              {"bdhlLoad", "Proccessed 0 records\r\nm.out  niet ingelezen"},
              {"bRunimpDPD", "Proccessed 2 records\r\nF'2 = DPDé\r\nF6 = DPD6\r\nm.csv  niet"
                             " ingelezen: het bestand zegt UTF-8 te zijn, maar is dat niet"},
              {"BitBtn2", "past niet"}}) {
            user.reads(report);
            click(setup, name);
        }
    });
    // The spaces around F000001 and DHL1 in a.OUT have been trimmed.
    EXPECT_EQ(registered("SDOCNO, SSHIPMENT_IDENTCODE, BARCODE"),
              (QStringList{"F000001|DHL1|DHL1", "F'2|DPDé|DPDé", "F6|DPD6|DPD6", "F4|P1|P1"}));
    EXPECT_EQ(statusGroups(), "7|0");
    // Files that were read end in .old; the three refused ones keep their names.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files),
              (QStringList{"a-2.old", "a.old", "b.old", "bb.old", "c.old", "d.old", "e.txt",
                           "g.old", "m.csv", "m.out"}));
}

TEST_F(Setup, PacksParcelsLeaveTogetherInOneFile)
{
    map("A  QV", Carrier::Packs, item);
    for (const char* packages : {"2", "0"}) {
        type(openPage(addInvoice(customer)), "DBEdit19", packages);
        process();
    }
    // A tab inside a value would shift the columns of a tab-separated file, so the export has to
    // write "E de".
    db().execute("update PARCEL set SCITY = 'E\tde'");
    // The export's own name is already taken, which forces the -2 and must leave the earlier file
    // alone.
    writeFile(files.filePath("Packs-Exp2403071405.txt"), "eerder");
    const QString path = files.filePath("Packs-Exp2403071405-2.txt");
    inSetup([&](QDialog& setup) {
        // Two failures come first, no folder and one that does not exist. Neither may mark the
        // parcels as exported, since the third attempt still finds both rows.
        user.reads("nog niet ingesteld");
        click(setup, "BitBtn1");
        type(setup, "EPACKSSAVE", files.filePath("bestaat niet"));
        user.reads("niet schrijven");
        click(setup, "BitBtn1");
        type(setup, "EPACKSSAVE", files.path());
        user.reads("Opgeslagen bestand " + path + "  2 rijen geexporteerd!");
        click(setup, "BitBtn1");
        // No message is expected of this export or the last one, even though the last has no
        // folder: nothing is waiting any more.
        click(setup, "BitBtn1");
        type(setup, "EPACKSSAVE", "");
        click(setup, "BitBtn1");
    });
    // The expected bytes are Latin-1, one byte for é and ë. The product code "A  QV" is split over
    // two columns, A and QV.
    const QByteArray line = "Caf\xe9 \"A&B\" <1>\tHoofdstraat\t12a\t1234AB\tE de\tNLD\t1\tA\t"
                            "z@klant.example\txy-12/3\tZo\xeb +31 6-1\tQV\r\n";
    EXPECT_EQ(readFile(path),
              "ont_naam\tont_straat\tont_huisnr\tont_postcode\tont_plaats\tont_land\taantal\t"
              "zegel\temail\treferentie\tont_tav\ttoeslag\r\n"
                  + line + line);
    EXPECT_TRUE(isSent());
}

// A parcel that would go out with a text cut to fit, or to no known country, waits, and the report
// says why.
TEST_F(Setup, APacksParcelStoredCutIsLeftOutOfTheExportWithItsReason)
{
    map("A  QV", Carrier::Packs, item);
    // The city has 46 characters where 40 fit.
    const QString report =
        "Plaats \"Westervoort (gemeente Westervoort, Gelderland)\" is 6 tekens te "
        "lang (er passen er 40 in).";
    user.reads("Het adres past niet in het pakket; pas het aan voordat het verzonden wordt.\r\n"
               + report);
    openPage(
        addInvoice(addCustomer("Hoofdstraat 12a", "1234 ab",
                               "Westervoort (gemeente Westervoort, Gelderland)", "Nederland")));
    // Saved without pressing the send button, so the parcel is stored and waits for the export.
    post();
    // openPage() moves invoice on to the next document; this id is needed again at the end.
    const int cut = invoice;
    openPage(addInvoice(addCustomer("Hoofdstraat 12a", "1234 ab", "Ede", "Nederland")));
    // A country name that the export cannot translate, so this parcel has to wait for another
    // reason than the first.
    type(page->widget(), "SCOUNTRY", "Holland");
    post();
    openPage(addInvoice(customer));
    post();
    settings::packsFolder.write(files.path());
    const QString path = files.filePath("Packs-Exp2403071405.txt");
    inSetup([&](QDialog& setup) {
        user.reads("Opgeslagen bestand " + path
                   + "  1 rijen geexporteerd!\r\n"
                     "Niet geexporteerd: F000001\r\n"
                   + report
                   + "\r\nNiet geexporteerd: F000002\r\nHet pakket is niet verzonden, want het "
                     "land \"Holland\" is niet bekend.");
        click(setup, "BitBtn1");
    });
    // The third parcel must leave although the two before it were held back.
    EXPECT_THAT(QString::fromLatin1(readFile(path)), HasText("\tEde\t"));
    EXPECT_TRUE(isSent());
    // isSent() looks at the document in invoice, so it is pointed back at the cut one.
    invoice = cut;
    EXPECT_FALSE(isSent());
}

// One document was changed after its parcel was stored cut; the cut of the other was accepted on
// the page. Both are known as the user left them.
TEST_F(Setup, APacksParcelKeepsItsCutAndItsAcceptanceWhateverItsDocumentSays)
{
    map("A  QV", Carrier::Packs, item);
    const QString longCity = "Westervoort (gemeente Westervoort, Gelderland)";
    const QString report = "Plaats \"" + longCity + "\" is 6 tekens te lang (er passen er 40 in).";
    const int faraway = addCustomer("Hoofdstraat 12a", "1234 ab", longCity, "Nederland");
    QList<int> documents;
    // Two parcels with the same overlong city, the first left as it is and the second accepted in
    // its cut form.
    for (const bool accepted : {false, true}) {
        user.reads("Het adres past niet in het pakket; pas het aan voordat het verzonden wordt.\r\n"
                   + report);
        openPage(addInvoice(faraway));
        if (accepted) {
            // The question shows the exact 40 characters that would be sent, ending in "Gelde".
            user.answers(report + "\r\nVerzenden als \"Westervoort (gemeente Westervoort, Gelde\"?",
                         ModalResult::Yes);
            click(page->widget(), "BProcess");
        }
        ASSERT_EQ(post(), noError);
        documents.append(invoice);
    }
    const int changed = documents.front();
    // Gives the first document the short address of the ordinary customer. The invoice added here
    // merely supplies that address id; no page is opened for it, so it gets no parcel.
    db().execute("update DOCHEAD set WPOSTAL2ID ="
                 " (select WPOSTAL2ID from DOCHEAD where WDOCID = ?) where WDOCID = ?",
                 {addInvoice(customer), changed});
    // Without this the test could pass with the long city still in the document. Now the parcel's
    // own record is what must hold it back.
    ASSERT_EQ(loadDocument(changed).postal.line2, "Ede");

    settings::packsFolder.write(files.path());
    const QString path = files.filePath("Packs-Exp2403071405.txt");
    inSetup([&](QDialog& setup) {
        user.reads("Opgeslagen bestand " + path
                   + "  1 rijen geexporteerd!\r\nNiet geexporteerd: F000001\r\n" + report);
        click(setup, "BitBtn1");
    });
    // The accepted parcel leaves with its text cut at 40 characters.
    EXPECT_THAT(QString::fromLatin1(readFile(path)),
                HasText("\tWestervoort (gemeente Westervoort, Gelde\tNLD\t"));
    // invoice still names the accepted document, the last one opened.
    EXPECT_TRUE(isSent());
    invoice = changed;
    EXPECT_FALSE(isSent());
}

} // namespace
} // namespace kzo::shipping
