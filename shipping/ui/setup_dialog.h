// The plug-in's setup dialog: a frame around the pages with its settings and the mapping.
#pragma once

#include "host/ui/setting_editors.h"
#include "platform/ui/form.h"

namespace kzo::shipping {

class MappingPage;

class TSetupParcelware : public Form {
public:
    TSetupParcelware();

private:
    void save();

    SettingEditors editors_;
    MappingPage* mapping_;
};

} // namespace kzo::shipping
