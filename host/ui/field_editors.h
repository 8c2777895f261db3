// The control for each type of designed field:
//
//     S text   M memo   N whole number   F number   D date   DX period   T time   B check box
//     IL, SL a list to pick one from; IC to tick several, whose keys are joined by commas
//     OC OD OG OT OB OA OS the host's lookup (OR among all accounts); OX a record of another
//     designed search
//
// The extra data of a list is a select of key and name, "GROUPS" and a group type, or the entries
// themselves, one a line. That of a lookup is an extra condition, and that of OX the name of the
// other search.
#pragma once

#include "host/design/designed_field.h"

#include <functional>

class QWidget;

namespace kzo {

// In a search a check box may stay undecided. While designing, no SQL of the field is run.
enum class FieldUse { Search, Edit, Design };

struct FieldEditor {
    QWidget* widget = nullptr;
    // Null when nothing is entered. What cannot be read is an error.
    std::function<Value()> value;
    std::function<void(const Value&)> setValue;
};

// The control is named after the field's column. The caption names it in errors.
FieldEditor makeFieldEditor(const DesignedField& field, const QString& caption, FieldUse use);

} // namespace kzo
