// What the host's record events mean for the parcel of a shipment page.
#pragma once

#include "host/codes.h"
#include "host/record_event.h"
#include "platform/net/http_client.h"
#include "shipping/parcel_editor.h"

namespace kzo::shipping {

// The windows that an event can call for.
class ShipmentWindows {
public:
    virtual void showParcel(bool wait) = 0;
    virtual void showCodesOf(int documentId) = 0;

protected:
    ~ShipmentWindows() = default;
};

class RecordEvents {
public:
    RecordEvents(ParcelEditor& editor, ShipmentWindows& windows, Desktop& desktop);

    void HandelMessage(const RecordEvent& event);

private:
    bool servesType() const;
    void edit(int documentId);
    void post(int documentId, bool wait);
    void switchTo(int documentId);
    bool isStillOurs(int documentId);
    void process();
    void processAtOnce(int documentId, DocumentType type);

    ParcelEditor& editor_;
    ShipmentWindows& windows_;
    Desktop& desktop_;
    HttpClient IdHTTP1;
    DocumentType WDocTypeid = DocumentType::None;
};

} // namespace kzo::shipping
