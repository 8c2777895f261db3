// The page on which a document's parcel is shown and edited.
#pragma once

#include "host/ui/page.h"
#include "shipping/record_events.h"

namespace kzo {
class RadioGroup;
}

namespace kzo::shipping {

class ShipmentPanel;

class TFParvex : public Page, private ShipmentWindows {
public:
    TFParvex();

    void HandelMessage(const RecordEvent& event) override;

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showParcel(bool wait) override;
    void showCodesOf(int documentId) override;

    void makeControls();
    RadioGroup* makeCarrierChoice();
    QWidget* makeAddressGroup();
    // Runs a change of the parcel, and shows its outcome also when it fails halfway.
    void change(const std::function<void()>& action);
    void showState();

    ParcelEditor editor_;
    RecordEvents events_;
    RadioGroup* ShipmentType = nullptr;
    ShipmentPanel* PMain = nullptr;
    std::optional<bool> isSizedForShipment_;
};

} // namespace kzo::shipping
