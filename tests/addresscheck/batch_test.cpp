/*
 * Runs the batch check from the plug-in's menu against loopback services and compares the text of
 * its closing message. Accounts go straight into the database, KvK pages into peers, and check()
 * then plays the user through the setup and search windows. Window scripts and expected messages
 * are queued before the call or click that needs them, because the windows open inside
 * plugin.menu().
 */
#include "host/codes.h"
#include "tests/addresscheck/plugin_test.h"

namespace kzo::addresscheck {
namespace {

class BatchCheck : public PluginTest {
protected:
    void addAccount(AccountType type, const QString& code, const QString& name,
                    const QString& kvkNumber)
    {
        // The same id goes into both rows, since the KvK number sits in the second table; the
        // first account gets 1001.
        db().insert("ACCOUNT", {{"WACCOUNTID", ++lastId_},
                                {"SACCOUNTCODE", code},
                                {"SDESCRIPTION", name},
                                {"WACCOUNTTYPEID", type}});
        db().insert(type == AccountType::Debtor ? "DEBTOR" : "CREDITOR",
                    {{"WACCOUNTID", lastId_}, {"SCOMPANYREGNO", kvkNumber}});
    }

    // Gives the message that ends the check; it must hold the expected text.
    QString check(const std::function<void(QDialog&)>& inSetup, const QString& nameFilter,
                  const QString& expected = "Controle van")
    {
        user.inWindow("Setup postcode", [&](QDialog& dialog) {
            inSetup(dialog);
            user.inWindow("Zoeken", [&](QDialog& search) {
                type(search, "SDESCRIPTION", nameFilter);
                click(search, "bOk");
            });
            user.reads(expected);
            click(dialog, "BitBtn1");
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.findChildren<QDialog*>().size(), 0);
        });
        plugin.menu();
        return user.messages.last();
    }

    static void asItIs(QDialog&) {}

private:
    int lastId_ = 1000;
};

PeerAnswer entry(const QString& name, const QString& tail = {})
{
    return {.body = kvkPage(name, "Kade 1", "2511CL", tail)};
}

const QString credits = "Credits (250) Houdbaar tot 31-12-2099";

TEST_F(BatchCheck, ReportsRemarksStatusesAndOtherNames)
{
    // Fills the name column completely, so the KvK name with B.V. behind it cannot fit; D2 must
    // still count as a match.
    const QString longName(link->GetFieldLength("ACCOUNT", "SDESCRIPTION"), u'x');
    const QString status = R"(<p class="status">Uitgeschreven</p>)";
    const std::tuple<QString, QString, QString> debtors[] = {
        {"D1", " café één", "1"}, {"D2", longName, "2"},    {"D3", "Bakker", "3"},
        {"D4", "Slager", "4"},    {"D5", "Smid", "5"},      {"D6", "Visser", "6"},
        {"D7", "Kok", "n.v.t."},  {"D8", "Particulier", ""}};
    for (const auto& [code, name, number] : debtors)
        addAccount(AccountType::Debtor, code, name, number);
    addAccount(AccountType::Creditor, "C1", "Leverancier", "9");
    peers.setKvkEntries({{"1", entry("Café Één ")},
                         {"2", entry(longName + " B.V.")},
                         {"3", entry("Bakkerij")},
                         {"4", entry("Anders", status)},
                         {"5", entry("Smid", status + R"(<p class="kenmerk">Per 1 mei</p>)")}});

    // D1 matches despite case and outer spaces. D4 also has another name, but its status is
    // reported instead, and for D5 the remark replaces the status. D6 has no page. D8 has no
    // number and is left out, which makes 7 of the 8 debtors; creditors are not in the default
    // selection.
    EXPECT_EQ(
        check(asItIs, "").split("\r\n"),
        QStringList({"Naam bij KVK matched niet!D3 Bakker 3 Bakkerij", "D4 Slager 4 Uitgeschreven",
                     "D5 Smid 5 Per 1 mei", "D6 Visser 6 Geen geldig KVK nummer!",
                     "Naam bij KVK matched niet!D7 Kok n.v.t. ", credits,
                     "Controle van 7 regel(s)."}));
    // The accounts have no address, so the postcode call uses fixed values, once per checked
    // account.
    EXPECT_EQ(peers.postcodeCalls(), QStringList(7, R"(["kzoplexor","1012JS","1"])"));
}

TEST_F(BatchCheck, ChecksOnlyTheCreditorsThatWereSearchedFor)
{
    addAccount(AccountType::Debtor, "D1", "Groothandel Oost", "1");
    addAccount(AccountType::Creditor, "C1", "De Groothandel", "2");
    addAccount(AccountType::Creditor, "C2", "Drukkerij", "3");
    const auto forCreditors = [](QDialog& dialog) { click(dialog, "cbCreditor"); };

    // The filter also matches inside a name. D1 contains the word but is a debtor, and C2 lacks
    // it, so one line remains.
    EXPECT_EQ(check(forCreditors, "Groothandel"), "C1 De Groothandel 2 Geen geldig KVK nummer!\r\n"
                                                      + credits + "\r\nControle van 1 regel(s).");
    // With no account checked, the credits line is empty but still there.
    EXPECT_EQ(check(forCreditors, "Niemand"), "\r\nControle van 0 regel(s).");
}

TEST_F(BatchCheck, UsesTheTypedLoginAndStopsWhenTheServiceRefusesIt)
{
    addAccount(AccountType::Debtor, "D1", "Bakker", "1");
    addAccount(AccountType::Debtor, "D2", "Slager", "2");
    check([](QDialog& dialog) { type(dialog, "epassword", "fout"); }, "", "onjuist wachtwoord");
    // Postcode calls go to PHP and are not counted here; a second request to web would mean that
    // D2 was still looked up.
    EXPECT_EQ(peers.web.requests().size(), 1);
}

TEST_F(BatchCheck, ChecksNothingWhenTheSearchIsCancelled)
{
    addAccount(AccountType::Debtor, "D1", "Bakker", "1");
    // check() does not fit here, as it expects a closing message.
    user.inWindow("Setup postcode", [&](QDialog& dialog) {
        user.inWindow("Zoeken", [](QDialog& search) {
            EXPECT_EQ(rowsOf(search, "gridResult"), QStringList{"D1|Bakker|1"});
            click(search, "bCancel");
        });
        click(dialog, "BitBtn1");
    });
    plugin.menu();
    EXPECT_TRUE(peers.web.requests().isEmpty());
}

} // namespace
} // namespace kzo::addresscheck
