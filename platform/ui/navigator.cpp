/*
 * Builds a bar of buttons that browse and edit a data set. Each button comes with a condition and
 * an action: the condition enables it, at first and again whenever the data set reports a change,
 * and the action runs guarded on a click.
 */
#include "platform/ui/navigator.h"

#include "platform/desktop.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QToolButton>

namespace kzo {

Navigator::Navigator(DataSet& data) : data_(data)
{
    // This also becomes the widget's layout, which add relies on, so it must come before the first
    // button.
    auto* bar = new QHBoxLayout(this);
    bar->setContentsMargins({});
    bar->setSpacing(2);

    const auto isOpen = [this] { return data_.isOpen(); };
    const auto hasRow = [this] { return !data_.isEmpty(); };
    const auto isEditing = [this] { return data_.isEditing(); };
    const auto canEdit = [this] { return !data_.isEmpty() && !data_.isEditing(); };
    const auto hasPrior = [this] { return data_.currentRow() > 0; };
    // With 3 rows this is false on row 2, the last one. Without rows the limit is -1.
    const auto hasNext = [this] { return data_.currentRow() < data_.rowCount() - 1; };

    add("nbFirst", "|◀", "Eerste", hasPrior, [this] { data_.moveTo(0); });
    add("nbPrior", "◀", "Vorige", hasPrior, [this] { data_.moveTo(data_.currentRow() - 1); });
    add("nbNext", "▶", "Volgende", hasNext, [this] { data_.moveTo(data_.currentRow() + 1); });
    add("nbLast", "▶|", "Laatste", hasNext, [this] { data_.moveTo(data_.rowCount() - 1); });
    add("nbInsert", "+", "Toevoegen", isOpen, [this] { data_.append(); });
    add("nbDelete", "−", "Verwijderen", hasRow, [this] {
        if (desktop().confirm("Deze regel verwijderen?"))
            data_.remove();
    });
    add("nbEdit", "✎", "Wijzigen", canEdit, [this] { data_.edit(); });
    add("nbPost", "✓", "Vastleggen", isEditing, [this] { data_.post(); });
    add("nbCancel", "✗", "Annuleren", isEditing, [this] { data_.cancel(); });
    add("nbRefresh", "↻", "Verversen", isOpen, [this] {
        // Posting comes first, so that a row still being edited is counted among the pending
        // updates. If it fails, the error skips the rest.
        data_.post();
        // Reading again would drop the changes that are waiting to be saved.
        if (!data_.hasPendingUpdates())
            data_.reopen();
    });
    bar->addStretch();
}

void Navigator::add(const QString& name, const QString& symbol, const QString& hint,
                    std::function<bool()> isPossible, std::function<void()> action)
{
    constexpr int buttonWidth = 32;
    auto* button = named<QToolButton>(name);
    button->setText(symbol);
    button->setToolTip(hint);
    // The symbol on the button says little to a screen reader, so it gets the hint as its name.
    button->setAccessibleName(hint);
    button->setMinimumWidth(buttonWidth);
    button->setEnabled(isPossible());
    onClick(button, std::move(action));
    // The button is the context, so the connection and its copy of the condition go when the
    // button does.
    connect(&data_, &DataSet::changed, button, [=] { button->setEnabled(isPossible()); });
    layout()->addWidget(button);
}

} // namespace kzo
