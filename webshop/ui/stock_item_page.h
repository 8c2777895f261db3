// The page in the host's stock-item screen: whether the item is offered in the web shop.
#pragma once

#include "host/ui/page.h"
#include "webshop/shop_list.h"

class QCheckBox;

namespace kzo::webshop {

class TFMorvane : public Page {
public:
    TFMorvane();

    void HandelMessage(const RecordEvent& event) override;

    QString STYPE;
    int WLinkID = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OpenQuery();

    ShopListEntry entry_;
    QCheckBox* cbInExport;
};

} // namespace kzo::webshop
