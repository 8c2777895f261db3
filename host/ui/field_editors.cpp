/*
 * Turns a designed field into a widget with two functions, one that reads a Value from it and one
 * that shows a Value in it. makeFieldEditor is the way in: editorFor chooses a builder by
 * SControlType, after which the widget is named and emptied and its read errors get the caption.
 * Line, number, date and time fields share lineEditor, and the lists take their choices from
 * entriesOf, which may query the database. An empty editor reads as null, except a check box of
 * two states, which reads as no. The functions hold plain pointers, so they may be called only
 * while the widget lives.
 */
#include "host/ui/field_editors.h"

#include "host/core_link.h"
#include "host/design/search_type.h"
#include "host/ui/date_edit.h"
#include "host/ui/generic_search.h"
#include "host/ui/lookup_field.h"
#include "platform/text/formats.h"
#include "platform/text/lines.h"
#include "platform/ui/layouts.h"
#include "platform/ui/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolButton>

namespace kzo {
namespace {

// Only the test trims: a text with spaces around it is kept with those spaces.
Value unlessBlank(const QString& text)
{
    return text.trimmed().isEmpty() ? Value() : Value(text);
}

Value wholeNumber(const QString& text)
{
    const Decimal number = parseNumber(text);
    // Twelve and a half rounds to 13, differs from it and is refused; 12 with a zero decimal
    // equals its rounding and passes.
    if (number != number.rounded(0, Rounding::HalfUp))
        throw Error(QString("\"%1\" is geen geheel getal.").arg(text));
    return number;
}

// read is never called for a blank text, so the parsers passed in need not handle one. show is
// optional and is not called for null; without it the value's own text is shown.
FieldEditor lineEditor(QLineEdit* edit, Value (*read)(const QString&),
                       QString (*show)(const Value&) = nullptr)
{
    return {edit, [=] { return edit->text().trimmed().isEmpty() ? Value() : read(edit->text()); },
            [=](const Value& value) {
                edit->setText(show && !value.isNull() ? show(value) : value.toText());
                // Setting a text puts the cursor at its end, which would scroll the start of a
                // long text out of view.
                edit->setCursorPosition(0);
            }};
}

FieldEditor textEditor(int length)
{
    auto* edit = new QLineEdit;
    if (length > 0)
        limitCharacters(edit, length);
    return lineEditor(edit, unlessBlank);
}

FieldEditor numberEditor(bool isWhole)
{
    auto* edit = new QLineEdit;
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The plus turns the lambda into a function pointer, giving both branches of the choice the
    // same type.
    return lineEditor(
        edit,
        isWhole ? wholeNumber : +[](const QString& text) -> Value { return parseNumber(text); });
}

FieldEditor dateEditor()
{
    return lineEditor(
        new DateEdit, [](const QString& text) -> Value { return parseDate(text); },
        [](const Value& value) { return formatDate(value.toDate()); });
}

FieldEditor timeEditor()
{
    return lineEditor(
        new QLineEdit, [](const QString& text) -> Value { return parseTime(text); },
        [](const Value& value) { return formatTime(value.toTime()); });
}

// Keeps two dates in one text: the first in ISO form, periodMark, then the last. Either side may
// be empty, so an open period is possible. With both empty only the mark is left, and that reads
// as null.
FieldEditor periodEditor(const QString& name)
{
    auto* first = named<DateEdit>(name + "_FROM");
    auto* last = named<DateEdit>(name + "_TO");
    first->setPlaceholderText("van");
    last->setPlaceholderText("t/m");
    QWidget* both = panel(name, hbox({first, last}));
    both->layout()->setSpacing(2);
    return {both,
            [=]() -> Value {
                const QString period = first->date().toString(Qt::ISODate) + periodMark
                                       + last->date().toString(Qt::ISODate);
                return period == periodMark ? Value() : period;
            },
            [=](const Value& value) {
                const QStringList dates = value.toText().split(periodMark);
                // A missing part gives an empty text, then an invalid date, and so clears the
                // edit.
                first->setDate(QDate::fromString(dates.value(0), Qt::ISODate));
                last->setDate(QDate::fromString(dates.value(1), Qt::ISODate));
            }};
}

FieldEditor memoEditor()
{
    auto* memo = new QPlainTextEdit;
    memo->setTabChangesFocus(true);
    return {memo, [=] { return unlessBlank(memo->toPlainText()); },
            [=](const Value& value) { memo->setPlainText(value.toText()); }};
}

// The third state stands for null and exists only when mayBeUndecided is set. Otherwise null shows
// as unticked and reads back as no, so a value can change merely by being shown.
FieldEditor checkEditor(bool mayBeUndecided)
{
    auto* box = new QCheckBox;
    box->setTristate(mayBeUndecided);
    return {box,
            [=] {
                return box->checkState() == Qt::PartiallyChecked ? Value()
                                                                 : Value(box->isChecked());
            },
            [=](const Value& value) {
                if (mayBeUndecided && value.isNull())
                    box->setCheckState(Qt::PartiallyChecked);
                else
                    box->setCheckState(value.toBool() ? Qt::Checked : Qt::Unchecked);
            }};
}

// Knows three kinds of source: GROUPS with a number, as GROUPS12 for the groups of type 12; a
// query starting with select or with; and otherwise plain lines, each both caption and key. An
// empty source gives no entries.
QList<Choice> entriesOf(const QString& source)
{
    QList<Choice> entries;
    const QString firstWord = source.simplified().section(u' ', 0, 0).toLower();
    static const QRegularExpression groupType(R"(^GROUPS(\d+)$)");
    if (const auto group = groupType.match(source.trimmed()); group.hasMatch()) {
        for (const Row& row : hostConnection().query("select WGROUPID, SDESCRIPTION from GROUPS"
                                                     " where WGROUPTYPEID = ? order by 2",
                                                     {group.captured(1).toInt()}))
            entries.append({row[1].toText(), row[0]});
    } else if (firstWord == "select" || firstWord == "with") {
        for (const Row& row : hostConnection().query(source))
            entries.append({row[row.columns().size() > 1 ? 1 : 0].toText(), row[0]});
    } else {
        for (const QString& line : splitLines(source))
            entries.append({line.trimmed(), line.trimmed()});
    }
    // An entry with an empty key could not be told from the blank choice that pickEditor puts
    // first.
    entries.removeIf([](const Choice& entry) { return entry.value.toText().isEmpty(); });
    return entries;
}

// A stored key that the list no longer offers is added to it, so that saving does not lose it.
FieldEditor pickEditor(const QList<Choice>& entries)
{
    auto* box = new QComboBox;
    // Runs in step with the rows of the box: position 0 is null and belongs to the blank row. It
    // is shared because showing a value may add a key that reading must then find.
    auto keys = std::make_shared<QList<Value>>(1);
    box->addItem({});
    for (const Choice& entry : entries) {
        box->addItem(entry.caption);
        keys->append(entry.value);
    }
    return {box, [=] { return keys->value(box->currentIndex()); },
            [=](const Value& value) {
                const auto index =
                    std::ranges::find(*keys, value.toText(), &Value::toText) - keys->begin();
                if (index == keys->size()) {
                    box->addItem(value.toText());
                    keys->append(value);
                }
                box->setCurrentIndex(int(index));
            }};
}

// Stores the ticked keys as one text with commas, in the order of the list; nothing ticked gives
// null. A key must not contain a comma itself.
FieldEditor tickEditor(const QList<Choice>& entries)
{
    auto* list = new QListWidget;
    const auto add = [list](const QString& caption, const QString& key) {
        auto* item = new QListWidgetItem(caption, list);
        item->setData(Qt::UserRole, key);
        item->setCheckState(Qt::Unchecked);
        return item;
    };
    const auto keyAt = [list](int row) { return list->item(row)->data(Qt::UserRole).toString(); };
    for (const Choice& entry : entries)
        add(entry.caption, entry.value.toText());
    return {list,
            [=] {
                QStringList keys;
                for (int row = 0; row < list->count(); ++row) {
                    if (list->item(row)->checkState() == Qt::Checked)
                        keys.append(keyAt(row));
                }
                return unlessBlank(keys.join(u','));
            },
            [=](const Value& value) {
                QStringList keys = value.toText().split(u',', Qt::SkipEmptyParts);
                for (int row = 0; row < list->count(); ++row)
                    list->item(row)->setCheckState(keys.removeAll(keyAt(row)) ? Qt::Checked
                                                                              : Qt::Unchecked);
                for (const QString& unknown : keys)
                    add(unknown, unknown)->setCheckState(Qt::Checked);
            }};
}

FieldEditor lookupEditor(LookupField* lookup)
{
    lookup->allowClearing();
    // A designed field may be lower than these would like to be.
    lookup->pickButton()->setMinimumHeight(1);
    lookup->edit()->setMinimumSize(1, 1);
    // An id of 0 means that nothing is chosen.
    return {lookup, [=] { return lookup->id() == 0 ? Value() : Value(lookup->id()); },
            [=](const Value& value) { lookup->setId(value.toInt()); }};
}

FieldEditor lookupEditor(const DesignedField& field, const QString& caption)
{
    static const QMap<QString, int> accounts{
        {"OC", selectType::creditors},    {"OD", selectType::debtors},
        {"OT", selectType::taxAccounts},  {"OG", selectType::plainLedgerAccounts},
        {"OB", selectType::bankAccounts}, {"OA", selectType::allLedgerAccounts}};
    const QString edit = field.columnName() + "_TEXT";
    const QString pick = field.columnName() + "_PICK";
    // Here LLOOKUPSQL names the search to pick from, and the chosen id is shown as a number. For
    // the other types it is an extra condition on the lookup.
    if (field.SControlType == "OX") {
        const QString other = field.LLOOKUPSQL.trimmed();
        return lookupEditor(new LookupField(
            edit, pick, LookupField::Picker([other](int) { return pickFromSearch(other); }),
            [](int id) { return id == 0 ? QString() : QString::number(id); }));
    }
    return lookupEditor(new LookupField(
        edit, pick,
        LookupRequest{.caption = caption,
                      .selectType = accounts.value(field.SControlType),
                      .type = field.SControlType == "OS" ? LookupType::Stock : LookupType::Account,
                      .extraWhere = field.LLOOKUPSQL}));
}

// A type that no test recognizes becomes a plain text edit.
FieldEditor editorFor(const DesignedField& field, const QString& caption, FieldUse use)
{
    const QString& type = field.SControlType;
    // An empty source keeps entriesOf from running a query while a form is being designed.
    const QString source = use == FieldUse::Design ? QString() : field.LLOOKUPSQL;
    if (type == "B")
        return checkEditor(use == FieldUse::Search);
    if (type == "IC")
        return tickEditor(entriesOf(source));
    if (type == "IL" || type == "SL")
        return pickEditor(entriesOf(source));
    if (type == "D")
        return dateEditor();
    if (type == "DX")
        return periodEditor(field.columnName());
    if (type == "T")
        return timeEditor();
    if (type == "F" || type == "N")
        return numberEditor(type == "N");
    if (type == "M")
        return memoEditor();
    if (type.startsWith(u'O'))
        return lookupEditor(field, caption);
    return textEditor(field.WLength);
}

} // namespace

FieldEditor makeFieldEditor(const DesignedField& field, const QString& caption, FieldUse use)
{
    FieldEditor editor = editorFor(field, caption, use);
    editor.widget->setObjectName(field.columnName());
    editor.setValue({});
    // read holds the builder's own function; calling editor.value inside would call this wrapper
    // again without end. A field with caption Aantal thus reports its errors as "Aantal: ...",
    // which tells the user where to look.
    editor.value = [read = editor.value, caption] {
        try {
            return read();
        } catch (const Error& error) {
            throw Error(caption + ": " + error.message());
        }
    };
    return editor;
}

} // namespace kzo
