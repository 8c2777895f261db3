#include "hostapp/records/record_fields.h"

#include "host/core_link.h"
#include "platform/text/formats.h"
#include "platform/ui/layouts.h"

namespace kzo {
namespace {

using enum RecordField::Trait;

// The host's tables hold 0 for "none".
bool holdsId(const RecordField& field)
{
    return field.controlType == "IL" || field.controlType.startsWith(u'O');
}

} // namespace

RecordFields::RecordFields(const RecordKind& kind, int variant)
    : kind_(kind), variant_(variant), columns_(kind.load(RecordRef::unsaved).columns())
{
}

QGroupBox* RecordFields::addSection(const RecordSection& section)
{
    auto* rows = new FieldRows;
    for (const RecordField& field : section.fields) {
        const Column& column = columns_[field.column];
        const DesignedField design{
            .SColumnOrigen = field.column,
            .SControlType = field.controlType,
            .WLength = column.type == ColumnType::Text ? column.size : 0,
            .LLOOKUPSQL = QString(field.list).replace(":variant", QString::number(variant_))};
        const FieldEditor editor = makeFieldEditor(design, field.label, FieldUse::Edit);
        editor.widget->setEnabled(field.trait != ReadOnly);
        rows->addRow(field.label, editor.widget);
        entries_.append({field, column, editor});
    }
    return groupBox(section.title, rows);
}

const RecordFields::Entry& RecordFields::find(const QString& column) const
{
    for (const Entry& entry : entries_) {
        if (entry.field.column == column)
            return entry;
    }
    throw Error("Dit scherm heeft geen veld " + column + ".");
}

void RecordFields::set(const QString& column, const Value& value)
{
    const Entry& entry = find(column);
    if (entry.field.trait == SharedText)
        entry.editor.setValue(coreLink().ReadDescription(value.toInt()));
    else if (entry.field.controlType == "F" && value.isNumber())
        // Written with all of its column's decimals, as the lists show them.
        entry.editor.setValue(formatNumber(value.toDecimal(), entry.column.scale));
    else
        entry.editor.setValue(holdsId(entry.field) && value == 0 ? Value() : value);
}

void RecordFields::load(const Row& record)
{
    for (Entry& entry : entries_)
        set(entry.field.column, record[entry.field.column]);
    for (const Field& field : !record && kind_.defaults ? kind_.defaults() : Fields())
        set(field.column, field.value);
    for (Entry& entry : entries_)
        entry.loaded = entry.editor.value();
}

void RecordFields::copyFrom(const Row& record)
{
    for (const Entry& entry : entries_) {
        if (entry.field.trait != Code && entry.field.trait != ReadOnly)
            set(entry.field.column, record[entry.field.column]);
    }
}

bool RecordFields::isChanged() const
{
    try {
        return std::ranges::any_of(
            entries_, [](const Entry& entry) { return entry.editor.value() != entry.loaded; });
    } catch (const Error&) {
        return true; // only typing makes a field unreadable
    }
}

Value RecordFields::storedValue(const Entry& entry)
{
    const Value value = entry.editor.value();
    if (entry.field.trait == SharedText)
        return coreLink().GetAddDescription(value.toText());
    return value.isNull() && entry.column.isNumber() ? Value(0) : value;
}

int RecordFields::save(RecordRef record) const
{
    std::map<QString, Fields> changes;
    for (const Entry& entry : entries_) {
        const RecordField& field = entry.field;
        const Value entered = entry.editor.value();
        if (entered.isNull() && (field.trait == Required || field.trait == Code))
            throw Error("Vul \"" + field.label + "\" in.");
        if (field.trait != ReadOnly && (record.isNew() || entered != entry.loaded))
            changes[entry.column.table].push_back({field.column, storedValue(entry)});
    }
    const int id =
        record.isNew()
            ? kind_.create(variant_, [this](const QString& column) { return value(column); })
            : record.id;
    for (const auto& [table, fields] : changes) {
        if (hostConnection().update(table, fields, {kind_.key, id}) == 0)
            throw Error("Deze gegevens zijn intussen verwijderd.");
    }
    return id;
}

} // namespace kzo
