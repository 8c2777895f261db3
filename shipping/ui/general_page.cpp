/*
 * Builds the general setup page and the page for the free selection query. The general page joins
 * the main switch, the defaults, the extra product choice and the pages of all carriers, and every
 * part registers its fields with the same SettingEditors. Where no ready-made row fits, a pair of
 * functions is registered instead: the first brings the stored value into the widget, the second
 * writes the widget's value back. The page functions themselves store nothing.
 */
#include "shipping/ui/setup_pages.h"

#include "platform/ui/radio_group.h"
#include "shipping/carriers.h"
#include "shipping/products.h"
#include "shipping/schema.h"
#include "shipping/settings.h"
#include "shipping/ui/setup_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

namespace kzo::shipping {
namespace {

QComboBox* standardProductList(SettingEditors& editors)
{
    auto* list = named<QComboBox>("cbStdType");
    // Product texts can be long; ignoring the width hint keeps them from widening the whole
    // dialog.
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The blank entry has the empty code as its data, so an empty setting finds it and choosing it
    // stores an empty text again.
    list->addItem("", "");
    for (const QString& text : productTexts())
        list->addItem(text, productCode(text));
    // The search is on the code in the item data, not on the visible text. A stored code that is
    // not in the list gives index -1, and the box then shows no choice.
    editors.add([=] { list->setCurrentIndex(list->findData(settings::standardProduct.read())); },
                [=] { settings::standardProduct.write(list->currentData().toString()); });
    return list;
}

QLayout* defaults(SettingEditors& editors)
{
    auto* rows = new SettingRows(editors);
    rows->addRow(
        "Verzonden status",
        hbox({statusList(editors, "CBSendStatus", GroupType::DocumentStatus1, settings::sentStatus),
              statusList(editors, "CBSendStatus2", GroupType::DocumentStatus2,
                         settings::sentStatus2)}));
    rows->addRow("standaard verzenden als", standardProductList(editors));
    rows->add("Match  op van / tot prijs", "CBMatchOnFromTo", settings::matchAmountRange);
    rows->add("Gewicht in kilo", "cbGewichtInKilo", settings::weightInKilo);
    rows->add("Always use shipping address", "cbAlwaysShippaddress",
              settings::alwaysDeliveryAddress);
    rows->add("Show if parcel record is inserted", "cbShowIfInserted", settings::showIfInserted);
    return rows;
}

QWidget* extraSelection(SettingEditors& editors)
{
    LookupField* item = stockItemField("EExtraAlgoCheckStockItem", "SpeedButton3");
    // The setting holds the item's id while the field shows a stock item, so loading and storing
    // go through setId() and id().
    editors.add([=] { item->setId(settings::extraSelectionItem.read()); },
                [=] { settings::extraSelectionItem.write(item->id()); });
    QPlainTextEdit* sql = editors.memo("MSqlPick", settings::extraSelectionSql);
    sql->setPlaceholderText(
        "SQL met het document-id als parameter; de uitkomst wordt met het bedrag "
        "van de koppelingen van dit artikel vergeleken.");
    // With its height hint ignored, the memo takes the space that the row above leaves and does
    // not force the box to grow.
    sql->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    auto* rows = new FieldRows;
    rows->addRow("Artikel", item);
    QWidget* box = groupBox("Extra productkeuze", vbox({rows, {sql, 1}}));
    box->setObjectName("PExtraSql");
    return box;
}

// Too many for a row of tabs, so a list beside them turns the pages.
QLayout* carrierPages(SettingEditors& editors)
{
    auto* pages = named<QTabWidget>("PageControl2");
    auto* titles = named<QListWidget>("CarrierPages");
    // Adds the page and its title together, because the row in the list is used as the index of
    // the tab. Adding to just one of them would make the titles open the wrong pages.
    const auto add = [&](const QString& title, QLayout* content) {
        auto* page = new QWidget;
        page->setLayout(vbox({content, stretch}));
        pages->addTab(page, title);
        titles->addItem(title);
    };
    add("Parcelware", parcelwarePage(editors));
    add(postalLabelService, postalLabelsPage(editors));
    add("GLS", glsPage(editors));
    add("DPD", dpdPage(editors));
    add("PACKS", packsPage(editors));
    add("UPS", upsFilePage(editors));
    add("UPS Web API", upsWebPage(editors));
    add("DHL EasyShip", dhlPage(editors));
    // The three aggregator accounts share one page function; the number tells it which account's
    // settings to edit.
    add("Shops united", aggregatorPage(editors, 1));
    add("Shop united 2", aggregatorPage(editors, 2));
    add("Shops United 3", aggregatorPage(editors, 3));
    add("Shops United extra", aggregatorExtraPage(editors));
    add("HTS Group", transportPage(editors));
    add("Postcodecontrole", postcodePage(editors));

    constexpr int listMargin = 24;
    pages->tabBar()->hide();
    // Measured after all titles have been added, since the width follows the longest of them.
    titles->setFixedWidth(titles->sizeHintForColumn(0) + listMargin);
    // The tab widget already stands on its first page, so selecting row 0 before the connection is
    // made leaves both in step.
    titles->setCurrentRow(0);
    QObject::connect(titles, &QListWidget::currentRowChanged, pages, &QTabWidget::setCurrentIndex);
    return hbox({titles, {pages, 1}});
}

} // namespace

QWidget* generalPage(SettingEditors& editors)
{
    auto* page = new QWidget;
    // The carrier pages get the remaining height; defaults and extra selection share the width as
    // 3 to 2.
    page->setLayout(
        vbox({hbox({editors.onOff("Activeren", "rgActivate", "Aan", "Uit", settings::enabled),
                    stretch, button("Force Update", "BForceUpdate", forceUpdate),
                    button("Add webfields", "BAddWebfields", addStreetNumberColumns)}),
              hbox({{defaults(editors), 3}, {extraSelection(editors), 2}}),
              {carrierPages(editors), 1}}));
    return page;
}

QWidget* selectionSqlPage(SettingEditors& editors)
{
    auto* page = new QWidget;
    page->setLayout(vbox(
        {note(
             "Deze query kiest vervoerder en product vóór de koppelingen. Zij krijgt het document-id "
             "als parameter en geeft de kolommen TYPEID (de code van de vervoerder) en PRODCODE (de "
             "hele tekst van een gekoppeld product)."),
         {editors.memo("mExtraGetIndex", settings::freeSelectionSql), 1}}));
    return page;
}

} // namespace kzo::shipping
