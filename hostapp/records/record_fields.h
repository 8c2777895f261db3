// The editors of a record's own fields. Each is named after its column.
#pragma once

#include "host/ui/field_editors.h"
#include "hostapp/records/record_kind.h"

class QGroupBox;

namespace kzo {

class RecordFields {
public:
    RecordFields(const RecordKind& kind, int variant);

    // The caller places the box.
    QGroupBox* addSection(const RecordSection& section);

    QWidget* widget(const QString& column) const { return find(column).editor.widget; }
    Value value(const QString& column) const { return find(column).editor.value(); }
    // The value is as the database holds it.
    void set(const QString& column, const Value& value);

    void load(const Row& record);
    void copyFrom(const Row& record);
    bool isChanged() const;
    // Stores what was changed, first making the record when it is new; gives its id.
    int save(RecordRef record) const;

private:
    struct Entry {
        RecordField field;
        Column column;
        FieldEditor editor;
        Value loaded;
    };

    const Entry& find(const QString& column) const;
    static Value storedValue(const Entry& entry);

    const RecordKind& kind_;
    int variant_;
    Columns columns_;
    QList<Entry> entries_;
};

} // namespace kzo
