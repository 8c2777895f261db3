/*
 * Builds the dialog's three tabs and saves them together. The general and SQL pages register their
 * editors in editors_, so load() has to come after both are made; the mapping page is saved by a
 * call of its own.
 */
#include "shipping/ui/setup_dialog.h"

#include "shipping/schema.h"
#include "shipping/ui/mapping_page.h"
#include "shipping/ui/setup_pages.h"

#include <QTabWidget>

namespace kzo::shipping {

TSetupParcelware::TSetupParcelware() : Form("SetupParcelware", "Setup Parvex")
{
    checkSchema();
    auto* pages = named<QTabWidget>("PageControl1");
    QPushButton* saveButton = button("Opslaan", "Button1", [this] { save(); });
    saveButton->setDefault(true);
    setLayout(
        vbox({{pages, 1}, hbox({stretch, saveButton, cancelButton("Annuleren", "BCancel")})}));

    pages->addTab(generalPage(editors_), "Algemeen");
    mapping_ = new MappingPage;
    pages->addTab(mapping_, "Verzend producten");
    pages->addTab(selectionSqlPage(editors_), "Extra selection SQL");
    editors_.load();
    startAt(900, 751);
}

void TSetupParcelware::save()
{
    // accept() comes last: an exception while saving skips it.
    editors_.save();
    mapping_->save();
    accept();
}

} // namespace kzo::shipping
