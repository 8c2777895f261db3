// Setup forms: each editor is tied to its declared setting, and all load and save together.
#pragma once

#include "host/settings.h"
#include "platform/ui/layouts.h"

#include <vector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace kzo {

class RadioGroup;

class SettingEditors {
public:
    QLineEdit* edit(const QString& name, const Text& setting);
    // Masked. A value that cannot be recovered shows as empty and is kept until it is retyped.
    QLineEdit* edit(const QString& name, const Secret& setting);
    QPlainTextEdit* memo(const QString& name, const Text& setting);
    QCheckBox* checkBox(const QString& caption, const QString& name, const Flag& setting);
    RadioGroup* onOff(const QString& title, const QString& name, const QString& on,
                      const QString& off, const Flag& setting);
    // For any other kind of editor.
    void add(std::function<void()> load, std::function<void()> save);

    // In the order in which the editors were made.
    void load();
    void save();

private:
    std::vector<std::function<void()>> loaders_;
    std::vector<std::function<void()>> savers_;
};

// rows->add("Gewicht in kilo", "cbGewichtInKilo", settings::weightInKilo);
class SettingRows : public FieldRows {
public:
    explicit SettingRows(SettingEditors& editors) : editors_(editors) {}

    QLineEdit* add(const QString& label, const QString& name, const Text& setting);
    QLineEdit* add(const QString& label, const QString& name, const Secret& setting);
    QCheckBox* add(const QString& label, const QString& name, const Flag& setting);

private:
    SettingEditors& editors_;
};

} // namespace kzo
