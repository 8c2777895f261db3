/*
 * Shows the plug-in's switch and opens either designer as a modal dialog above itself. The switch
 * is read once, when the dialog is built, and written only by save, so closing the dialog in
 * another way leaves the setting alone.
 */
#include "formdesigner/ui/setup_dialog.h"

#include "formdesigner/built_in_search.h"
#include "formdesigner/settings.h"
#include "formdesigner/ui/form_designer.h"
#include "formdesigner/ui/search_designer.h"
#include "host/core_link.h"
#include "platform/ui/layouts.h"
#include "platform/ui/radio_group.h"

namespace kzo::formdesigner {
namespace {

// These are the values of the choices, not truth values: On is 0 and Off is 1, so a bool must be
// translated and never cast.
enum Switch { On, Off };

} // namespace

TSetupQuilmar::TSetupQuilmar() : Form("SetupQuilmar", coreLink().GetTextLang(3261))
{
    TDMQXCoreLink& link = coreLink();
    rgActivate = named<RadioGroup>(
        "rgActivate", link.GetTextLangNoAmp(1322),
        QList<Choice>{{link.GetTextLang(3256), On}, {link.GetTextLang(3257), Off}}, 2);
    QPushButton* save = button(link.GetTextLangNoAmp(726), "bSave", [this] { this->save(); });
    save->setDefault(true);
    QPushButton* searches = button(link.GetTextLangNoAmp(3541), "bDesignSearch", [this] {
        TDesignSearch designer(this);
        designer.showModal();
    });
    QPushButton* forms = button(link.GetTextLangNoAmp(3540), "bDesignFields", [this] {
        TDesignQuilmars designer(this);
        designer.showModal();
    });
    setLayout(vbox({hbox({{rgActivate, 1}, save}), searches, forms, stretch}));
    startAt(476, 152);
    rgActivate->setValue(settings::enabled.read() ? On : Off);
}

void TSetupQuilmar::save()
{
    settings::enabled.write(rgActivate->value() == Value(On));
    accept();
    // This follows accept and runs for both positions of the switch.
    seedStockEntrySearch();
}

} // namespace kzo::formdesigner
