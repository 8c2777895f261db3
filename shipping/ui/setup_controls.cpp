/*
 * Builds combo boxes and a stock lookup field. Two of the lists register a pair of actions with
 * the SettingEditors: the first brings the setting into the control, the second writes it back.
 * These actions capture the control's pointer and a copy of the setting, as they can run after the
 * function has returned.
 */
#include "shipping/ui/setup_controls.h"

#include "host/routines/database_routines.h"
#include "host/routines/stock_routines.h"

#include <QComboBox>

namespace kzo::shipping {

QComboBox* groupList(const QString& name, GroupType type)
{
    const QList<ListEntry> groups = TDataBaseRoutines::FillStringsWithReportingGroups(type);
    auto* list = named<QComboBox>(name);
    list->addItem("(geen)", 0);
    for (const ListEntry& group : groups)
        list->addItem(group.name, group.id);
    return list;
}

QComboBox* statusList(SettingEditors& editors, const QString& name, GroupType type,
                      const Number& setting)
{
    QComboBox* list = groupList(name, type);
    editors.add([=] { list->setCurrentIndex(list->findData(setting.read())); },
                [=] {
                    // findData gives -1 for an id without a row, and skipping the write then
                    // leaves the stored id alone. The row "(geen)" does write its 0.
                    if (list->currentIndex() >= 0)
                        setting.write(list->currentData().toInt());
                });
    return list;
}

QComboBox* textList(SettingEditors& editors, const QString& name, const QStringList& items,
                    const Text& setting)
{
    auto* list = named<QComboBox>(name);
    list->addItems(items);
    editors.add(
        [=] {
            const QString text = setting.read();
            // The order counts for an editable list: changing the index also replaces the edit
            // text, so the stored text goes in last and shows even when findText gives -1.
            list->setCurrentIndex(list->findText(text));
            list->setEditText(text);
        },
        [=] { setting.write(list->currentText()); });
    return list;
}

LookupField* stockItemField(const QString& editName, const QString& buttonName)
{
    constexpr int selectionMode = 4;
    auto* field =
        new LookupField(editName, buttonName,
                        LookupRequest{"Voorraad code", "PARPLU", selectionMode, LookupType::Stock},
                        TDataBaseStockRoutines::GetStockCode);
    field->allowClearing();
    return field;
}

} // namespace kzo::shipping
