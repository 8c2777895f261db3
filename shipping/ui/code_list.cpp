/*
 * Shows the shipment codes of one document in an editable grid, with the parcel's processing state
 * beside it. The grid and the navigator work directly on the data set inside codes_, so edits go
 * there without passing through the form. The two buttons ask for confirmation first and then
 * leave the work to codes_. The check box and carrier list do not follow the data by themselves:
 * ShowShipState() has to be called after a change.
 */
#include "shipping/ui/code_list.h"

#include "platform/ui/data_grid.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"
#include "platform/ui/navigator.h"

#include <QCheckBox>
#include <QComboBox>

namespace kzo::shipping {
namespace {

bool confirmed()
{
    return desktop().confirm(
        "Dit kan gevolgen hebben voor uw verzending weet u zeker dat u wilt doorgaan?");
}

} // namespace

TParvexInfoForm::TParvexInfoForm(int documentId)
    : Form("ParvexInfoForm", "Parvex info"), codes_(documentId, desktop()),
      cbISShipped(named<QCheckBox>("cbISShipped", "Verzending is verwerkt")),
      cbType(named<QComboBox>("cbType"))
{
    // ShowShipState() uses the carrier's number as the index, so the order must match the
    // enumeration. mid() keeps the entries before Aggregator1, and the appended text then takes
    // the index of Aggregator1 itself.
    cbType->addItems(numberedCarriers().mid(0, int(Carrier::Aggregator1)) << "8 United shops");
    makeReadOnly(cbISShipped);
    makeReadOnly(cbType);
    setLayout(vbox({hbox({{new Navigator(codes_.ZQuery1), 1}, cbISShipped, cbType}),
                    {makeGrid(), 1},
                    hbox({button("Maak verzending ongedaan", "Button2", [this] { undoShipment(); }),
                          button("Verwijder alles", "bDeleteall", [this] { deleteAll(); }), stretch,
                          okButton("Close", "Button1")})}));
    startAt(940, 340);
    ShowShipState();
}

QWidget* TParvexInfoForm::makeGrid()
{
    auto* grid = named<DataGrid>("DBGrid1", codes_.ZQuery1,
                                 QList<GridColumn>{{"Shipmentcode", "SSHIPMENT_IDENTCODE"},
                                                   {"RefCode", "EXTRACODE"},
                                                   {"Barcode", "BARCODE"},
                                                   {"Postal barcode", "POSTALBARCODE"},
                                                   {"Date", "DSENDDATE"}});
    grid->setEditable(true);
    // A double click opens the track page instead of the cell.
    grid->setEditTriggers(DataGrid::EditKeyPressed | DataGrid::AnyKeyPressed);
    on(grid, &DataGrid::doubleClicked, this, [this] { codes_.openTrackPage(); });
    return grid;
}

void TParvexInfoForm::ShowShipState()
{
    const auto carrier = codes_.processedBy();
    cbISShipped->setChecked(carrier.has_value());
    cbType->setVisible(carrier.has_value());
    // Without a processed parcel the list is hidden, and Any merely gives it a valid value to
    // hold.
    cbType->setCurrentIndex(int(carrier.value_or(Carrier::Any)));
}

void TParvexInfoForm::undoShipment()
{
    if (!confirmed())
        return;
    codes_.undoShipment();
    // The database has changed but the widgets have not, so the state is read again.
    ShowShipState();
}

void TParvexInfoForm::deleteAll()
{
    if (!confirmed())
        return;
    codes_.deleteAll();
    close();
}

// A code that was just typed is not lost.
bool TParvexInfoForm::FormCloseQuery()
{
    // Posts the row that is still being edited; closing is then agreed to in every case where
    // post() returns.
    codes_.ZQuery1.post();
    return true;
}

} // namespace kzo::shipping
