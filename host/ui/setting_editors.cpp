#include "host/ui/setting_editors.h"

#include "platform/text/lines.h"
#include "platform/ui/radio_group.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kzo {

QLineEdit* SettingEditors::edit(const QString& name, const Text& setting)
{
    auto* editor = named<QLineEdit>(name);
    add([=] { editor->setText(setting.read()); }, [=] { setting.write(editor->text()); });
    return editor;
}

QLineEdit* SettingEditors::edit(const QString& name, const Secret& setting)
{
    auto* editor = named<QLineEdit>(name);
    editor->setEchoMode(QLineEdit::Password);
    editor->setStyleSheet("lineedit-password-character: 42"); // "*"
    add(
        [=] {
            const auto value = setting.tryRead();
            editor->setText(value.value_or(""));
            editor->setPlaceholderText(value ? "" : "Niet leesbaar; voer opnieuw in");
        },
        [=] {
            if (!editor->text().isEmpty() || setting.tryRead())
                setting.write(editor->text());
        });
    return editor;
}

QPlainTextEdit* SettingEditors::memo(const QString& name, const Text& setting)
{
    auto* editor = named<QPlainTextEdit>(name);
    editor->setTabChangesFocus(true);
    add([=] { editor->setPlainText(setting.read()); },
        [=] { setting.write(editor->toPlainText().replace("\n", crlf)); });
    return editor;
}

QCheckBox* SettingEditors::checkBox(const QString& caption, const QString& name,
                                    const Flag& setting)
{
    auto* editor = named<QCheckBox>(name, caption);
    add([=] { editor->setChecked(setting.read()); }, [=] { setting.write(editor->isChecked()); });
    return editor;
}

RadioGroup* SettingEditors::onOff(const QString& title, const QString& name, const QString& on,
                                  const QString& off, const Flag& setting)
{
    auto* editor = named<RadioGroup>(name, title, QList<Choice>{{on, true}, {off, false}}, 2);
    add([=] { editor->setValue(setting.read()); },
        [=] { setting.write(editor->value().toBool()); });
    return editor;
}

void SettingEditors::add(std::function<void()> load, std::function<void()> save)
{
    loaders_.push_back(std::move(load));
    savers_.push_back(std::move(save));
}

void SettingEditors::load()
{
    for (const auto& load : loaders_)
        load();
}

void SettingEditors::save()
{
    for (const auto& save : savers_)
        save();
}

QLineEdit* SettingRows::add(const QString& label, const QString& name, const Text& setting)
{
    QLineEdit* editor = editors_.edit(name, setting);
    addRow(label, editor);
    return editor;
}

QLineEdit* SettingRows::add(const QString& label, const QString& name, const Secret& setting)
{
    QLineEdit* editor = editors_.edit(name, setting);
    addRow(label, editor);
    return editor;
}

QCheckBox* SettingRows::add(const QString& label, const QString& name, const Flag& setting)
{
    QCheckBox* editor = editors_.checkBox(label, name, setting);
    addRow(editor);
    return editor;
}

} // namespace kzo
