/*
 * Builds the setup form around editors_, which ties the switch and the login rows to the plug-in's
 * settings. The constructor loads them; Save and Check All write them back, while Test opens the
 * lookup window without saving. The creditor box is not a setting and only picks the account type
 * of the batch check.
 */
#include "addresscheck/ui/setup_dialog.h"

#include "addresscheck/settings.h"
#include "addresscheck/ui/batch_check.h"
#include "addresscheck/ui/lookup_window.h"
#include "platform/ui/radio_group.h"

#include <QCheckBox>

namespace kzo::addresscheck {

TSetupPostcode::TSetupPostcode(TDMQXCoreLink& core)
    : Form("SetupPostcode", "Setup postcode"), core_(core),
      cbCreditor(named<QCheckBox>("cbCreditor", "Creditor"))
{
    RadioGroup* active = editors_.onOff("Active", "rgActivate", "On", "Off", settings::enabled);
    auto* login = new SettingRows(editors_);
    login->add("username", "eUsername", settings::user);
    login->add("password", "epassword", settings::password);
    QPushButton* save = button("Save", "Button1", [this] { saveAndClose(); });
    save->setDefault(true);

    setLayout(vbox({active, login, stretch,
                    hbox({button("Check All kvk", "BitBtn1", [this] { checkAll(); }), cbCreditor,
                          stretch, button("Test", "btest", [this] { testLookup(); }), save})}));
    startAt(465, 203);
    editors_.load();
}

void TSetupPostcode::saveAndClose()
{
    editors_.save();
    accept();
}

// With the login as it was last saved.
void TSetupPostcode::testLookup()
{
    TFPlexor(core_, this).showModal();
}

void TSetupPostcode::checkAll()
{
    // Stores the edits before the check starts, so they stay stored even when the form is
    // cancelled afterwards.
    editors_.save();
    runBatchCheck(core_, cbCreditor->isChecked() ? AccountType::Creditor : AccountType::Debtor,
                  this);
}

} // namespace kzo::addresscheck
