// The plug-in's setup dialog: its switch, and the way to the two designers.
#pragma once

#include "platform/ui/form.h"

namespace kzo {
class RadioGroup;
}

namespace kzo::formdesigner {

class TSetupQuilmar : public Form {
public:
    TSetupQuilmar();

private:
    void save();

    RadioGroup* rgActivate;
};

} // namespace kzo::formdesigner
