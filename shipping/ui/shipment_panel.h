// The part of the shipment page that appears once a carrier is chosen: product, amounts, customs
// data and the collo rows.
#pragma once

#include "platform/ui/layouts.h"
#include "shipping/parcel_editor.h"

class QComboBox;
class QLineEdit;

namespace kzo::shipping {

struct ParcelField {
    QString label;
    QString column; // also the editor's name
};

inline constexpr int shortField = 110;
FieldRows* parcelRows(DataSet& parcel, const QList<ParcelField>& fields,
                      int width = QWIDGETSIZE_MAX);

class ShipmentPanel : public QWidget {
public:
    // Every change of the parcel is run through the page, which then has it shown.
    using Change = std::function<void(const std::function<void()>&)>;
    ShipmentPanel(ParcelEditor& editor, Change change);

    void showState();

private:
    QLayout* makeProductRow();
    QLayout* makeTotals();
    QWidget* makeCustomsGroup();
    QLayout* makeActions();
    QLayout* makeColloGrid();
    void HandelGui();

    ParcelEditor& editor_;
    Change change_;
    QComboBox* cbproduct = nullptr;
    FieldRows* amounts_ = nullptr;
};

} // namespace kzo::shipping
