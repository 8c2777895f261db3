// The settings pages of the setup dialog. Each adds its editors to those that the dialog loads and
// saves.
#pragma once

#include "host/ui/setting_editors.h"

namespace kzo::shipping {

// Holds the carriers' pages.
QWidget* generalPage(SettingEditors& editors);
QWidget* selectionSqlPage(SettingEditors& editors);

// Of the carriers that take files, or nothing at all
QLayout* parcelwarePage(SettingEditors& editors);
QLayout* glsPage(SettingEditors& editors);
QLayout* dpdPage(SettingEditors& editors);
QLayout* packsPage(SettingEditors& editors);
QLayout* upsFilePage(SettingEditors& editors);
QLayout* dhlPage(SettingEditors& editors);

// Of the web services
QLayout* postalLabelsPage(SettingEditors& editors);
QLayout* upsWebPage(SettingEditors& editors);
QLayout* aggregatorPage(SettingEditors& editors, int accountNumber);
QLayout* aggregatorExtraPage(SettingEditors& editors);
QLayout* transportPage(SettingEditors& editors);
QLayout* postcodePage(SettingEditors& editors);

} // namespace kzo::shipping
