/*
 * Lays out the parcel's editors and the collo grid, bound to the data sets of the ParcelEditor.
 * Choosing a product and filling in again go through change_, so that the page can call
 * showState() afterwards. That refills the product list and hides the amounts that do not belong
 * to the chosen product.
 */
#include "shipping/ui/shipment_panel.h"

#include "platform/text/formats.h"
#include "platform/ui/bound_editors.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guard.h"
#include "platform/ui/navigator.h"
#include "shipping/products.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace kzo::shipping {

// HandelGui() finds its rows by the editor's name, so a column renamed in such a list needs the
// same change there.
FieldRows* parcelRows(DataSet& parcel, const QList<ParcelField>& fields, int width)
{
    auto* rows = new FieldRows;
    for (const auto& [label, column] : fields) {
        auto* editor = rows->add<QLineEdit>(label, column);
        editor->setMaximumWidth(width);
        bindEditor(editor, parcel, column);
    }
    return rows;
}

ShipmentPanel::ShipmentPanel(ParcelEditor& editor, Change change)
    : editor_(editor), change_(std::move(change))
{
    setObjectName("PMain");
    setLayout(vbox({makeProductRow(),
                    hbox({{makeTotals(), 1}, {makeCustomsGroup(), 1}}),
                    {makeColloGrid(), 1},
                    makeActions()}));
    layout()->setContentsMargins({});
}

QLayout* ShipmentPanel::makeProductRow()
{
    auto* rows = new FieldRows;
    cbproduct = rows->add<QComboBox>("Product", "cbproduct");
    // Ignored leaves the width to the layout, so long product names do not widen the panel.
    cbproduct->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // textActivated comes only from a choice by the user. Refilling the list in showState()
    // therefore does not choose a product or start another change.
    on(cbproduct, &QComboBox::textActivated, this,
       [this](const QString& text) { change_([&] { editor_.chooseProduct(text); }); });
    return rows;
}

QLayout* ShipmentPanel::makeTotals()
{
    DataSet& parcel = editor_.parcel.ZQParcel;
    amounts_ = parcelRows(parcel, {{"Rembours bedrag", "FREMBOURAMOUNT"},
                                   {"Rembours omschrijving", "SREMBOURATRIB"},
                                   {"Verzekerd bedrag", "FENSURANCEAMOUNT"},
                                   {"Omschrijving inhoud", "SCONTENTDESCRIPTION"},
                                   {"Datum verzonden", "DDATE"},
                                   {"Totaal gewicht", "FWEIGHT"}});
    auto* count = amounts_->add<QLineEdit>("Aantal zendingen", "DBEdit19");
    bindEditor(count, parcel, "FNROFSHIPMENTS");
    // textEdited comes with the user's typing, not when a program sets the text, so showing a
    // parcel leaves its collo rows alone. While 12 is typed, the rows are adjusted to 1 and then
    // to 12.
    on(count, &QLineEdit::textEdited, this,
       [this](const QString& text) { editor_.parcel.adjustItemsTo(toInteger(text)); });
    return amounts_;
}

QWidget* ShipmentPanel::makeCustomsGroup()
{
    DataSet& parcel = editor_.parcel.ZQParcel;
    FieldRows* rows = parcelRows(parcel, {{"Soort", "SKIND"},
                                          {"Factuur nr", "SINVOICENR"},
                                          {"Certificaat nr", "SCERTIFICATENR"},
                                          {"Licentie nr", "SLICENCENR"}});
    auto* undeliverable =
        named<QCheckBox>("BHANDLEASNONDELIVERABLE", "Als onbestelbaar behandelen");
    bindEditor(undeliverable, parcel, "BHANDLEASNONDELIVERABLE");
    rows->addRow(undeliverable);
    return groupBox("Buitenland", rows);
}

QLayout* ShipmentPanel::makeColloGrid()
{
    DataSet& items = editor_.parcel.ZQParcelItem;
    // FWEIGTH is how the collo row's column is spelled, and CalcUpsWebPackages() writes it under
    // that name too; the parcel's total is FWEIGHT.
    auto* grid = named<DataGrid>(
        "DBGrid1", items,
        QList<GridColumn>{{"Pakket nr", "WPARCELNO"},
                          {"Gewicht", "FWEIGTH"},
                          {"Aantal", "FQTY"},
                          {"Waarde", "FVALUE"},
                          {.title = "Omschrijving", .column = "SDESCRIPTION", .width = 200},
                          {"SHS nr", "SHSNR"},
                          {"Land van origine", "SCOUNTRYOFORIGN"}});
    grid->setEditable(true);
    // The grid's preferred height is ignored, so it takes the room that is left, but at least the
    // height of five lines of text.
    grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    grid->setMinimumHeight(5 * fontMetrics().height());
    return vbox({{grid, 1}, new Navigator(items)});
}

QLayout* ShipmentPanel::makeActions()
{
    auto* marked = named<QCheckBox>("BEXPORTED", "Geexporteerd naar verzendmodule");
    makeReadOnly(marked);
    bindEditor(marked, editor_.parcel.ZQParcel, "BEXPORTED");
    return hbox({button("Opnieuw invullen", "Button1",
                        [this] { change_([this] { editor_.fillAgain(); }); }),
                 stretch, marked,
                 button("Verwerk nu", "BProcess", [this] { editor_.markForProcessing(); })});
}

void ShipmentPanel::showState()
{
    cbproduct->clear();
    cbproduct->addItems(editor_.products.offered());
    // Filling an empty list selects its first row, so the chosen product is set afterwards. When
    // it is not among those offered, findText gives -1 and no row is selected.
    cbproduct->setCurrentIndex(cbproduct->findText(editor_.products.chosen()));
    HandelGui();
}

void ShipmentPanel::HandelGui()
{
    const auto showRow = [this](const char* name, bool shown) {
        amounts_->setRowVisible(findChild<QWidget*>(name), shown);
    };
    // The rows follow the editor's chosen product, not the selection in the list. The weight row
    // depends on the carrier alone.
    const QString code = productCode(editor_.products.chosen());
    showRow("FENSURANCEAMOUNT", isInsured(code));
    showRow("FREMBOURAMOUNT", isCashOnDelivery(code));
    showRow("SREMBOURATRIB", isCashOnDelivery(code));
    showRow("FWEIGHT", editor_.parcel.carrier() != Carrier::UpsWeb);
}

} // namespace kzo::shipping
