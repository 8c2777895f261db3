// A read-only edit that keeps the id of a record, with the button that picks another.
#pragma once

#include "host/ui/lookup.h"

#include <QWidget>

class QToolButton;

namespace kzo {

class LookupField : public QWidget {
    Q_OBJECT

public:
    using TextOf = std::function<QString(int id)>;
    using Picker = std::function<std::optional<LookupChoice>(int currentId)>;

    // Without textOf the field shows the record's code and description.
    LookupField(const QString& editName, const QString& buttonName, LookupRequest request,
                TextOf textOf = {});
    // For records that the host's lookup does not offer.
    LookupField(const QString& editName, const QString& buttonName, Picker picker, TextOf textOf);

    int id() const { return id_; }
    void setId(int id);
    // Lets the user empty the field with Delete or Backspace.
    void allowClearing();

    QLineEdit* edit() const { return edit_; }
    QToolButton* pickButton() const { return button_; }

Q_SIGNALS:
    // The user chose a record or emptied the field.
    void picked();

private:
    std::optional<LookupChoice> ask();
    void take(int id);

    Picker picker_;
    TextOf textOf_;
    QLineEdit* edit_;
    QToolButton* button_;
    int id_ = 0;
};

} // namespace kzo
