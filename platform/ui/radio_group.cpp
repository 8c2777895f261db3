/*
 * Gives each choice a radio button whose id is the choice's index, and keeps the selected index in
 * selected_, from which value() reads. A click and setValue() both change that index, but only a
 * click on another choice emits chosen().
 */
#include "platform/ui/radio_group.h"

#include <QGridLayout>
#include <QRadioButton>

namespace kzo {

RadioGroup::RadioGroup(const QString& title, QList<Choice> choices, int columns)
    : QGroupBox(title), choices_(std::move(choices))
{
    auto* grid = new QGridLayout(this);
    // Rounds up, so columns must be at least 1: 7 choices in 3 columns need 3 rows, and index 4
    // lands in row 1, column 1.
    const int rows = (int(choices_.size()) + columns - 1) / columns;
    for (int index = 0; index < choices_.size(); ++index) {
        auto* button = new QRadioButton(choices_[index].caption);
        buttons_.addButton(button, index);
        grid->addWidget(button, index % rows, index / rows);
    }
    connect(&buttons_, &QButtonGroup::idClicked, this, [this](int index) {
        // A click on the button that is already selected changes nothing and stays silent.
        if (std::exchange(selected_, index) != index)
            Q_EMIT chosen();
    });
}

Value RadioGroup::value() const
{
    return choices_.value(selected_).value;
}

void RadioGroup::setValue(const Value& value)
{
    const auto found = std::ranges::find(std::as_const(choices_), value, &Choice::value);
    // No button has the id -1, so the loop below then clears them all.
    selected_ = found == choices_.cend() ? -1 : int(found - choices_.cbegin());
    // An exclusive group refuses to have its last button cleared.
    buttons_.setExclusive(false);
    for (QAbstractButton* button : buttons_.buttons())
        button->setChecked(buttons_.id(button) == selected_);
    buttons_.setExclusive(true);
}

} // namespace kzo
