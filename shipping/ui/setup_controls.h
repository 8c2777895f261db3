// Controls that several pages of the setup dialog use.
#pragma once

#include "host/codes.h"
#include "host/ui/lookup_field.h"
#include "host/ui/setting_editors.h"

class QComboBox;

namespace kzo::shipping {

// The host's groups of a type after a first row for "none"; each row carries its id.
QComboBox* groupList(const QString& name, GroupType type);
// A stored id that no group has selects nothing and is kept.
QComboBox* statusList(SettingEditors& editors, const QString& name, GroupType type,
                      const Number& setting);
// Stores the text that is shown.
QComboBox* textList(SettingEditors& editors, const QString& name, const QStringList& items,
                    const Text& setting);

LookupField* stockItemField(const QString& editName, const QString& buttonName);

} // namespace kzo::shipping
