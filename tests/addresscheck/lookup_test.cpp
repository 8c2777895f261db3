/*
 * Calls the plug-in's exported lookup function as the host would, plays the user in its window and
 * compares the nine variables that come back. The postcode service is the PHP script unless a test
 * hands its place to web, which also answers for KvK and VIES. lookUp() queues the window script
 * before it makes the call. It passes kvkNumber as the second variable, so a test sets that field
 * first.
 */
#include "tests/addresscheck/plugin_test.h"

#include <QTest>

namespace kzo::addresscheck {
namespace {

class Lookup : public PluginTest {
protected:
    // Gives the host's nine variables afterwards: VAT number, KvK number, web address, name,
    // province, city, street, postcode and house number.
    QString lookUp(const QString& postcode, const QString& streetLine,
                   const std::function<void(QDialog&)>& script)
    {
        user.inWindow("Postcode zoeken", script);
        // The old values show which variables the plug-in overwrites. Province has its own
        // spelling, as it survives a lookup without a choice.
        QStringList host{"NL1", kvkNumber, "old", "old", "Old", "old", "old", "old", "old"};
        plugin.entry<decltype(LookupPostcode3)>("LookupPostcode3")(
            0, postcode, streetLine, host[0], host[1], host[2], host[3], host[4], host[5], host[6],
            host[7], host[8]);
        return host.join(u'|');
    }

    static void searchAndAccept(QDialog& window)
    {
        // No cell is clicked between the two: a search that finds an address already leaves one
        // chosen.
        click(window, "Button1");
        click(window, "BitBtn1");
    }

    QString kvkNumber;
};

// The VAT number and the province keep their values; the other old values are emptied.
const QString nothingChosen = "NL1||||Old||||";

TEST_F(Lookup, HandsBackTheAddressThatTheUserChose)
{
    const QString result = lookUp(" 8911 ab ", "Nieuwestad 12a", [](QDialog& window) {
        EXPECT_EQ(rowsOf(window, "StringGrid1"), QStringList({"Adres", "Zoek naar een adres"}));
        EXPECT_FALSE(isShown(window, "MremarkLastID") || isShown(window, "Button2"));
        // Return searches while nothing has been found yet, and accepts once there are results.
        QTest::keyClick(&control(window, "StringGrid1"), Qt::Key_Return); // searches

        EXPECT_EQ(
            rowsOf(window, "StringGrid1"),
            QStringList({"Adres", "8911AB Nieuwestad Leeuwarden", "8911AB Nijstêd Ljouwert"}));
        EXPECT_EQ(textOf(window, "LCredits"), "Credits 250");
        EXPECT_EQ(textOf(window, "lValidUntil"), "Houdbaar tot 31-12-2099");
        clickCell(window, "StringGrid1", 2);
        // A click on the header must leave the choice at row 2.
        clickCell(window, "StringGrid1", 0);
        type(window, "Enr", "12 bis");
        QTest::keyClick(&control(window, "StringGrid1"), Qt::Key_Return); // accepts
    });
    EXPECT_EQ(result, "NL1||||Fryslân|Ljouwert|Nijstêd|8911AB|12 bis");
    // The service gets the postcode without spaces, in the typed case, and just the digits of the
    // house number: 12a becomes 12.
    EXPECT_EQ(peers.postcodeCalls(), QStringList{R"(["kzoplexor","8911ab","12"])"});
    EXPECT_TRUE(peers.web.requests().isEmpty());
}

TEST_F(Lookup, HandsBackNoAddressUnlessOneWasChosenAndAccepted)
{
    const auto changeAndClose = [](QDialog& window) {
        click(window, "Button1");
        type(window, "ETaxNr", "BE2");
        click(window, "BClose");
    };
    const auto acceptUnsearched = [](QDialog& window) {
        EXPECT_EQ(textOf(window, "Enr"), "");
        type(window, "ETaxNr", "BE2");
        type(window, "EKvKnummer", "1.2");
        click(window, "BitBtn1");
    };
    const auto findNothing = [](QDialog& window) {
        click(window, "Button1");
        EXPECT_EQ(rowsOf(window, "StringGrid1"),
                  QStringList({"Adres", "Geen vermelding gevonden"}));
        EXPECT_FALSE(isShown(window, "MremarkLastID") || isShown(window, "Button2"));
        click(window, "BitBtn1");
    };
    // Closing drops the typed VAT number too. Accepting without a search keeps both typed numbers,
    // the KvK number with its dot, while the address is emptied.
    EXPECT_EQ(lookUp("1012JS", "Dam 1", changeAndClose), nothingChosen);
    EXPECT_EQ(lookUp("1012JS", "Dam", acceptUnsearched), "BE2|1.2|||Old||||");
    EXPECT_EQ(lookUp("0000AA", "Dam 1", findNothing), nothingChosen);
}

TEST_F(Lookup, ShowsTheKvkEntryAndOffersItsPostcode)
{
    // Dots and spaces are taken out before the search, and the host also gets the number back
    // without them.
    kvkNumber = "12.345 678";
    peers.setKvkEntries({{"12345678",
                          {.body = kvkPage("Café Één", "Dam 9", "1012JS",
                                           R"(<p class="status">Failliet</p>)"
                                           R"(<p class="kenmerk">Per 1 mei</p>)")}}});
    const QString fromKvk = "NL1|12345678||Café Één|Noord-Holland|Amsterdam|Dam|1012JS|9";
    const QString question = "Voor deze vermelding bij het KVK van Café Één is een afwijkende "
                             "postcode gevonden wilt u deze overnemen?";
    const auto answering = [&](ModalResult answer) {
        // The answer is copied, since this inner script runs after the outer lambda has returned.
        return [&, answer](QDialog& window) {
            user.answers(question, answer);
            searchAndAccept(window);
            EXPECT_EQ(textOf(window, "MremarkLastID"),
                      "Café Één\nDam 9\n1012JS Den Haag\n\nHoofdvestiging\nPer 1 mei");
            EXPECT_TRUE(isShown(window, "LStatus"));
            EXPECT_EQ(textOf(window, "LStatus"), "Failliet\r\nPer 1 mei");
        };
    };

    // Yes takes postcode 1012JS and number 9 from the KvK entry, but the city from the postcode
    // service: Amsterdam, not the page's Den Haag. No keeps 8911AB and number 2. An empty postcode
    // takes the entry's as if the user had said yes, and 1012 JS counts as equal to 1012JS, so
    // number 2 stays.
    EXPECT_EQ(lookUp("8911AB", "Kade 2", answering(ModalResult::Yes)), fromKvk);
    EXPECT_THAT(lookUp("8911AB", "Kade 2", answering(ModalResult::No)), HasText("|8911AB|2"));
    EXPECT_EQ(lookUp("", "", searchAndAccept), fromKvk);
    EXPECT_THAT(lookUp("1012 JS", "Dam 2", searchAndAccept), HasText("|1012JS|2"));
    EXPECT_EQ(peers.web.lastRequest().target,
              "/search.ashx?handelsnaam=&kvknummer=12345678&straat=&postcode=&huisnummer=&plaats="
              "&hoofdvestiging=true&rechtspersoon=true&nevenvestiging=true&zoekvervallen=1"
              "&zoekuitgeschreven=1&start=0&initial=0&searchfield=uitgebreidzoeken");
}

TEST_F(Lookup, GoesOnWhenTheKvkEntryCannotBeRead)
{
    kvkNumber = "1";
    peers.setKvkEntries({{"2", {.status = 503}}});
    const QString result = lookUp("1012JS", "Dam 1", [](QDialog& window) {
        click(window, "Button1");
        // The first search used number 1, which the peer redirects; number 2 gets a 503. Neither
        // may stop the postcode search, and the host receives the number typed last.
        type(window, "EKvKnummer", "2");
        searchAndAccept(window);
        EXPECT_THAT(
            textOf(window, "MremarkLastID"),
            testing::AllOf(HasText("Geen geldig KVK nummer!\nKVK server niet beschikbaar!\n"),
                           HasText("503")));
    });
    EXPECT_EQ(result, "NL1|2|||Noord-Holland|Amsterdam|Dam|1012JS|1");
}

TEST_F(Lookup, TellsTheServiceAStreetThatItDoesNotKnow)
{
    peers.setKvkEntries({{"1", {.body = kvkPage("A", "2e Kade 2", "3011XX")}}});
    // The remark carries the KvK street if there is an entry, otherwise the typed one. With just a
    // house number there is no street to report, so the lookup itself is the last call.
    const std::tuple<QString, QString, QString> cases[] = {
        {"1", "Haven 5", R"(["kzopostcoderemark",77,"KVK:2e Kade"])"},
        {"404", "Haven 5", R"(["kzopostcoderemark",77,"AUTO:Haven"])"},
        {"", "5", R"(["kzoplexor","3011XX","5"])"}};
    for (const auto& [number, streetLine, lastCall] : cases) {
        kvkNumber = number;
        lookUp("3011XX", streetLine, searchAndAccept);
        EXPECT_EQ(peers.postcodeCalls().last(), lastCall);
    }
    // Two calls for each of the first two cases and one for the third, counted before the next
    // lookUp() adds another.
    EXPECT_EQ(peers.postcodeCalls().size(), 5);
    EXPECT_EQ(lookUp("3011xx", "5", searchAndAccept), "NL1||||Zuid-Holland|Rotterdam||3011xx|5");
}

TEST_F(Lookup, SendsTheUsersRemarkWhichClearsTheChoice)
{
    const auto sendRemark = [](QDialog& window) {
        click(window, "Button1");
        type(window, "MremarkLastID", "Heet nu <Plein>\nà € 5");
        click(window, "Button2");
        EXPECT_FALSE(isShown(window, "MremarkLastID") || isShown(window, "Button2"));
    };
    EXPECT_EQ(lookUp("1012JS", "Dam 1",
                     [&](QDialog& window) {
                         sendRemark(window);
                         click(window, "BitBtn1");
                     }),
              nothingChosen);
    // Both lines end in CR LF when sent. The euro sign does not exist in ISO-8859-1, the encoding
    // of these calls, yet must arrive whole, like the angle brackets.
    EXPECT_EQ(peers.postcodeCalls().last(),
              R"(["kzopostcoderemark",77,"Heet nu <Plein>\r\nà € 5\r\n"])");
    // Sending a remark leaves the results in the grid, so a click on row 1 chooses the address
    // again.
    EXPECT_THAT(lookUp("1012JS", "Dam 1",
                       [&](QDialog& window) {
                           sendRemark(window);
                           clickCell(window, "StringGrid1", 1);
                           click(window, "BitBtn1");
                       }),
                HasText("Amsterdam"));
}

TEST_F(Lookup, ShowsTheVatCheckAndKeepsItWhenTheNextOneFails)
{
    lookUp("", "", [&](QDialog& window) {
        peers.setViesAnswer(viesAnswer(
            "checkVat", "<valid>true</valid><name>Café Één</name><address>Dam 1</address>"));
        click(window, "Button3");
        // Replaces the first answer, so the second click gets a fault. Its text goes to a message,
        // and the box keeps the earlier check.
        peers.setViesAnswer({.body =
                                 "<e:Envelope xmlns:e='http://schemas.xmlsoap.org/soap/envelope/'>"
                                 "<e:Body><e:Fault><faultstring>INVALID_INPUT</faultstring>"
                                 "</e:Fault></e:Body></e:Envelope>"});
        user.reads("INVALID_INPUT");
        click(window, "Button3");

        EXPECT_TRUE(isShown(window, "MremarkLastID"));
        EXPECT_EQ(textOf(window, "MremarkLastID"),
                  "Taxid:NL1\nValide:True\nName:Café Één\nAddress:Dam 1");
    });
}

TEST_F(Lookup, StaysUsableAfterEveryFailureOfTheService)
{
    const auto envelope = [](const QByteArray& result) {
        return "<Envelope xmlns='http://schemas.xmlsoap.org/soap/envelope/'><Body>"
               "<kzoplexorResponse xmlns=''>"
               + result + "</kzoplexorResponse></Body></Envelope>";
    };
    const QByteArray good = envelope("<return><addresses><item><city>Ede</city></item></addresses>"
                                     "</return>");
    // chopped(20) removes the 18 characters of the last two closing tags and 2 of the tag before,
    // so the XML breaks off inside a tag. The last case is well formed and carries the service's
    // own error text.
    const std::pair<PeerAnswer, QString> failures[] = {
        {{.body = good.chopped(20)}, "onvolledig"},
        {{.body = "Fatal error"}, "geen geldige XML"},
        {{.body = envelope("")}, "No result !"},
        {{.body = envelope("<return><retinfo><reterror>Op</reterror></retinfo></return>")}, "Op"}};

    peers.setPostcodeAnswer({});
    const QString result = lookUp("6711AA", "Markt 1", [&](QDialog& window) {
        // Copied before the first failure, so that a field left in another colour shows up.
        const QPalette normal = control(window, "EPostal").palette();
        for (const auto& [answer, message] : failures) {
            peers.setPostcodeAnswer(answer);
            user.reads(message);
            click(window, "Button1");
            EXPECT_EQ(control(window, "EPostal").palette().base(), normal.base());
        }
        peers.setPostcodeAnswer({.body = good});
        searchAndAccept(window);
    });
    // The item names just a city: postcode and house number come from the user, and the province
    // is emptied, not left at Old.
    EXPECT_EQ(result, "NL1|||||Ede||6711AA|1");
}

TEST_F(Lookup, SaysWhichSettingIsMissing)
{
    lookUp("1012JS", "Dam 1", [&](QDialog& window) {
        setService("postcode_soap", "");
        user.reads("postcode_soap=");
        click(window, "Button1");

        // The service address is still empty here, yet the message is now about the setup, so that
        // check comes first.
        QFile::remove(link->GetLocalSaveDir() + "secrets.key");
        user.reads("Setup postcode");
        click(window, "Button1");
    });
}

} // namespace
} // namespace kzo::addresscheck
