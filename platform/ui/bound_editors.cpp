/*
 * Keeps an editor and one column of the current row in step, in both directions. What the user
 * does goes through store into the data set, and the changed signal of the data set leads through
 * follow back to the editor. Showing a value must not store it again, so the bindings listen to
 * signals that only the user causes, or hold a flag while they show. A line editor needs a class
 * of its own, because a half typed number or date has to wait as pending text until it is
 * committed.
 */
#include "platform/ui/bound_editors.h"

#include "platform/text/formats.h"
#include "platform/text/lines.h"
#include "platform/ui/guard.h"
#include "platform/ui/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace kzo {
namespace {

void follow(DataSet& data, QWidget* editor, const std::function<void()>& show)
{
    on(&data, &DataSet::changed, editor, show);
    show();
}

// A change that the data set refuses must not stay on the screen.
void store(DataSet& data, const QString& column, const Value& value)
{
    // Runs when set throws: the signal makes the editors show the row's value again, and the
    // exception goes on to the caller. After a successful set the guard is dismissed.
    QScopeGuard showOldValue([&] { Q_EMIT data.changed(); });
    data.set(column, value);
    showOldValue.dismiss();
}

class LineBinding : public QObject {
public:
    LineBinding(QLineEdit* editor, DataSet& data, QString column)
        : QObject(editor), editor_(editor), data_(data), column_(std::move(column))
    {
        on(editor, &QLineEdit::textEdited, &data, [this] { typed(); });
        on(editor, &QLineEdit::editingFinished, &data, [this] { commit(); });
        // Pending text belongs to the row it was typed in, so it must not be stored into another
        // one.
        on(&data, &DataSet::scrolled, this, [this] { isPending_ = false; });
        data.addEditor(this, [this] { commit(); });
        follow(data, editor, [this] { show(); });
    }

private:
    bool holdsText() const { return data_.columns()[column_].type == ColumnType::Text; }

    void show()
    {
        // Typing "12,5" over 12 leaves the column at 12 until the commit. A change elsewhere in
        // the row then finds 12 equal to shown_ and keeps the typed text; a new value in this
        // column replaces it.
        const Value value = data_[column_];
        if (isPending_ && data_.isEditing() && value == shown_)
            return;
        isPending_ = false;
        shown_ = value;
        const QString text = value.isNull() ? "" : displayText(value, data_.columns()[column_]);
        if (editor_->text() == text)
            return;
        editor_->setText(text);
        // A text longer than the field shows its beginning, as it is read; while the user types,
        // the cursor stays where the typing goes on.
        if (!isTyping_)
            editor_->setCursorPosition(0);
    }

    void typed()
    {
        const QScopedValueRollback typing(isTyping_, true);
        const QString text = editor_->text();
        if (holdsText())
            return store(data_, column_, text);
        isPending_ = true;
        data_.edit();
        // Starting a first row has shown that row's value.
        if (editor_->text() != text)
            editor_->setText(text);
        // Set once more, since edit may have scrolled or shown a value, and either clears the
        // flag.
        isPending_ = true;
    }

    void commit()
    {
        // Cleared before storing: if the value is refused, show would otherwise take the text for
        // pending and keep it.
        if (std::exchange(isPending_, false))
            store(data_, column_, editor_->text());
    }

    QLineEdit* editor_;
    DataSet& data_;
    QString column_;
    bool isTyping_ = false;
    Value shown_;
    bool isPending_ = false;
};

Value valueOfItem(const QComboBox& box, int index)
{
    const QVariant data = box.itemData(index);
    if (!data.isValid())
        return box.itemText(index);
    return data.typeId() == QMetaType::QString ? Value(data.toString()) : Value(data.toLongLong());
}

} // namespace

QString displayText(const Value& value, const Column& column)
{
    const std::optional<int> places = placesShown(column);
    if (value.isNumber() && places)
        return formatNumber(value.toDecimal(), *places);
    return value.toText();
}

std::optional<int> placesShown(const Column& column)
{
    constexpr int amountScale = 2;
    if (column.scale == amountScale)
        return amountScale;
    return std::nullopt;
}

void bindEditor(QLineEdit* editor, DataSet& data, const QString& column)
{
    // The editor is the parent of the binding and deletes it.
    new LineBinding(editor, data, column);
}

void bindEditor(QPlainTextEdit* editor, DataSet& data, const QString& column)
{
    const auto stored = [&data, column] { return data[column].toText().replace(crlf, "\n"); };
    const auto isShowing = std::make_shared<bool>(false);
    // setPlainText fires this signal too, so the flag tells showing from typing. It is shared
    // because both lambdas outlive this call.
    on(editor, &QPlainTextEdit::textChanged, &data, [=, &data] {
        if (!*isShowing && editor->toPlainText() != stored())
            store(data, column, editor->toPlainText().replace("\n", crlf));
    });
    follow(data, editor, [=] {
        if (editor->toPlainText() == stored())
            return;
        const QScopedValueRollback showing(*isShowing, true);
        editor->setPlainText(stored());
    });
}

void bindEditor(QCheckBox* editor, DataSet& data, const QString& column)
{
    // Unlike toggled, clicked is not emitted by setChecked, so showing a value stores nothing.
    on(editor, &QCheckBox::clicked, &data,
       [=, &data] { store(data, column, editor->isChecked()); });
    follow(data, editor, [=, &data] { editor->setChecked(data[column] == 1); });
}

void bindEditor(QComboBox* editor, DataSet& data, const QString& column)
{
    // What can be typed is text: an entry's data only describes it.
    on(editor, &QComboBox::activated, &data, [=, &data](int index) {
        store(data, column,
              editor->isEditable() ? Value(editor->itemText(index)) : valueOfItem(*editor, index));
    });
    // The binding of the inner line editor also does the showing, so follow is not needed here.
    if (editor->isEditable())
        return bindEditor(editor->lineEdit(), data, column);
    follow(data, editor, [=, &data] {
        // Searches from the end: of equal items the last is chosen, and without a match the index
        // ends at -1, which clears the choice.
        int index = editor->count() - 1;
        while (index >= 0 && valueOfItem(*editor, index) != data[column])
            --index;
        editor->setCurrentIndex(index);
    });
}

void bindEditor(RadioGroup* editor, DataSet& data, const QString& column)
{
    on(editor, &RadioGroup::chosen, &data, [=, &data] { store(data, column, editor->value()); });
    follow(data, editor, [=, &data] { editor->setValue(data[column]); });
}

} // namespace kzo
