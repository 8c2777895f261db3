// The window with a document's shipment codes.
#pragma once

#include "platform/ui/form.h"
#include "shipping/shipment_codes.h"

class QCheckBox;
class QComboBox;

namespace kzo::shipping {

class TParvexInfoForm : public Form {
public:
    explicit TParvexInfoForm(int documentId);

protected:
    bool FormCloseQuery() override;

private:
    QWidget* makeGrid();
    // Queries the parcel again and sets both widgets below from the answer; call it after anything
    // that changes the parcel's mark.
    void ShowShipState();
    void undoShipment();
    void deleteAll();

    ShipmentCodes codes_;
    QCheckBox* cbISShipped;
    QComboBox* cbType;
};

} // namespace kzo::shipping
