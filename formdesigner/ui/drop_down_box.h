// A combo box that refills its list each time it drops down.
#pragma once

#include <QComboBox>

#include <functional>

namespace kzo::formdesigner {

class DropDownBox : public QComboBox {
public:
    std::function<void()> dropDown;

    void showPopup() override;
};

} // namespace kzo::formdesigner
