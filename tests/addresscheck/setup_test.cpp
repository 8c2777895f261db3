/*
 * Drives the postcode plugin's setup window and its exported entry points as a user and a host
 * would. Each window script is handed to user.inWindow before plugin.menu() opens the window it is
 * meant for. What the dialog did is then read back through the link and through
 * settings::password.
 */
#include "tests/addresscheck/plugin_test.h"

#include <QLineEdit>

namespace kzo::addresscheck {
namespace {

using SetupDialog = PluginTest;

TEST_F(SetupDialog, NamesItsSwitchAndNeedsAnOpenAdministration)
{
    EXPECT_EQ(std::pair(plugin.nameId(), plugin.groupId()), std::pair(3409, 3375));
    EXPECT_FALSE(QUuid(plugin.identity()).isNull());
    EXPECT_EQ(plugin.enabled("DOCTYPE=10"), (PluginAnswer{"USEPOSTCODELUGIN", 87}));

    // With the administration closed, the menu and the exported lookup must both fail with the
    // same message.
    close();
    QString text;
    const auto lookUp = plugin.entry<decltype(LookupPostcode3)>("LookupPostcode3");
    EXPECT_EQ(errorOf([&] { plugin.menu(); }), "DMQXCoreLink not assigned!");
    EXPECT_EQ(
        errorOf([&] { lookUp(0, {}, {}, text, text, text, text, text, text, text, text, text); }),
        "DMQXCoreLink not assigned!");
}

TEST_F(SetupDialog, StoresAPasswordThatWasInClearTextProtected)
{
    link->WriteLongReportOp("POSTCODEPW", "leesbaar");
    user.inWindow("Setup postcode", [](QDialog& dialog) {
        EXPECT_EQ(textOf(dialog, "rgActivate"), "Off");
        EXPECT_EQ(control<QLineEdit>(dialog, "epassword").displayText(), "********");
        choose(dialog, "rgActivate", "On");
        type(dialog, "eUsername", "kantoor");
        click(dialog, "Button1");
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(plugin.menu(), 0);

    EXPECT_EQ(link->ReadNwReportOp("USEPOSTCODELUGIN"), "True");
    EXPECT_EQ(link->ReadLongReportOp("POSTCODEUSER"), "kantoor");
    EXPECT_THAT(link->ReadLongReportOp("POSTCODEPW"), testing::Not(HasText("leesbaar")));
    // Reading through the setting still gives the password, so the stored form is reversible and
    // the login keeps working.
    EXPECT_EQ(settings::password.read(), "leesbaar");
}

TEST_F(SetupDialog, TestsWithTheSavedLogin)
{
    user.inWindow("Setup postcode", [&](QDialog& dialog) {
        // Button1 of the setup dialog is not clicked, so this text must neither reach the lookup
        // nor replace the stored password.
        type(dialog, "epassword", "not saved");
        user.inWindow("Postcode zoeken", [](QDialog& window) {
            type(window, "EPostal", "1012JS");
            click(window, "Button1");
            EXPECT_EQ(rowsOf(window, "StringGrid1").last(), "1012JS Dam Amsterdam");
        });
        click(dialog, "btest");
    });
    plugin.menu();
    EXPECT_EQ(settings::password.read(), subscriberPassword);
}

} // namespace
} // namespace kzo::addresscheck
