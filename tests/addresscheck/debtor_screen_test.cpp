/*
 * Drives the host's debtor screen with the plug-in loaded and reads back what the record holds
 * after the lookup window is closed or accepted. Both rounds use the same debtor, so the
 * cancelling round must come first, while the stored values are still the old ones.
 */
#include "host/routines/debtor_creditor_routines.h"
#include "tests/addresscheck/plugin_test.h"
#include "tests/support/host_driver.h"

namespace kzo::addresscheck {
namespace {

using DebtorScreen = PluginTest;

TEST_F(DebtorScreen, TakesTheChoiceOverAndChangesNothingOnCancel)
{
    settings::enabled.write(true);
    // This postcode equals the stored one apart from the space, so no question about a differing
    // postcode comes up. The key is the stored number without its dot.
    peers.setKvkEntries({{"123", {.body = kvkPage("Jansen &amp; Zn", "Nijstêd 7", "8911AB")}}});
    const int debtor = TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Jansen",
                                                                    {{"SPOSTAL1", "Oud 7"},
                                                                     {"SPOSTALCODE", "8911 AB"},
                                                                     {"SPOSTAL2", "Elders"},
                                                                     {"SWEBSITE", "jansen.example"},
                                                                     {"SCOMPANYREGNO", "1.23"},
                                                                     {"SREFERENCE", "NL1"}});
    HostDriver host(*this, {"Plexor"});

    const auto storedAfter = [&](const QString& closingButton) {
        host.open("Debiteuren", debtor, [&](QDialog& screen) {
            user.inWindow("Postcode zoeken", [&](QDialog& window) {
                click(window, "Button1");
                clickCell(window, "StringGrid1", 2);
                type(window, "ETaxNr", "NL2");
                click(window, closingButton);
            });
            click(screen, "bLookupAddress");
            // Saving after a cancel as well is what shows that the screen's fields were left
            // alone.
            click(screen, "bRecordOk");
        });
        return select("select SDESCRIPTION, SPOSTAL1, SPOSTALCODE, SPOSTAL2, SWEBSITE,"
                      " SCOMPANYREGNO, SREFERENCE from ACCOUNT join DEBTOR using (WACCOUNTID)")
            .join(u'\n');
    };
    EXPECT_EQ(storedAfter("BClose"), "Jansen|Oud 7|8911 AB|Elders|jansen.example|1.23|NL1");
    // The website stays, though the lookup has none to offer.
    EXPECT_EQ(storedAfter("BitBtn1"),
              "Jansen & Zn|Nijstêd 7|8911AB|Ljouwert|jansen.example|123|NL2");
}

} // namespace
} // namespace kzo::addresscheck
