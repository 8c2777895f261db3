// The plug-in's switch and login, a test of the lookup window, and the start of the batch check.
#pragma once

#include "host/core_link.h"
#include "host/ui/setting_editors.h"
#include "platform/ui/form.h"

namespace kzo::addresscheck {

class TSetupPostcode : public Form {
public:
    explicit TSetupPostcode(TDMQXCoreLink& core);

private:
    void saveAndClose();
    void testLookup();
    void checkAll();

    TDMQXCoreLink& core_;
    SettingEditors editors_;
    QCheckBox* cbCreditor;
};

} // namespace kzo::addresscheck
