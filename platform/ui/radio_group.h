// A titled box of radio buttons, each standing for a value.
#pragma once

#include "platform/db/value.h"

#include <QButtonGroup>
#include <QGroupBox>

namespace kzo {

struct Choice {
    QString caption;
    Value value;
};

class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    // The choices fill the columns from top to bottom.
    RadioGroup(const QString& title, QList<Choice> choices, int columns);

    // Null when nothing is selected.
    Value value() const;
    // A value that no choice has selects nothing.
    void setValue(const Value& value);

Q_SIGNALS:
    // By the user only.
    void chosen();

private:
    QList<Choice> choices_;
    QButtonGroup buttons_;
    int selected_ = -1;
};

} // namespace kzo
