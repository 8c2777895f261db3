// The kinds of record that the host keeps, as tables for its one list and its one edit screen.
#pragma once

#include "host/routines/database_routines.h"
#include "platform/ui/data_set_model.h"

namespace kzo {

// The host keeps prices and quantities with four decimals, and every screen shows all four.
inline constexpr int pricePlaces = 4;
inline constexpr int quantityPlaces = 4;

class RecordScreen;

// Documents and groups come in variants: their document type or group type.
struct RecordRef {
    static constexpr int unsaved = -1;

    int id = unsaved;
    int variant = 0;

    bool isNew() const { return id == unsaved; }
};

struct RecordField {
    enum Trait {
        Plain,
        Required,
        ReadOnly,   // the host fills it
        Code,       // required, and not taken over by a copy
        SharedText, // the column holds an id in MESSAGES
    };

    QString label;
    QString column;
    QString controlType = "S"; // see host/ui/field_editors.h
    Trait trait = Plain;
    QString list; // ":variant" stands for the record's variant
};

struct RecordSection {
    QString tab;
    QString title;
    QList<RecordField> fields;
};

// How a record's screen reaches the plug-ins' pages.
struct PageRequest {
    const char* entryPoint = nullptr;
    QString context; // for their switches
    QString message; // handed to the entry point
    int accountId = 0;
    int typeId = 0; // of a document, or else of an account
};

using ValueOf = std::function<Value(const QString& column)>;

struct RecordKind {
    QString title; // of the list
    QString noun;  // of one record, when there are no variants
    QString table;
    QString key;
    std::function<QList<ListEntry>()> variants;

    // Ends in its conditions, among which ":variant" if there are variants.
    QString listQuery;
    QString listOrder;
    QString searchedText; // the expression in which the list's filter looks
    QList<GridColumn> listColumns;
    const char* searchEntryPoint = nullptr;
    QString listContext;

    // When it is not just the table's row. Columns of joined tables share the key's name.
    QString recordQuery;
    QList<RecordSection> sections;
    std::function<Fields()> defaults;
    // Stores the least that makes a record, and gives its id.
    std::function<int(int variant, const ValueOf&)> create;
    // Raises when the record must stay.
    std::function<void(int id)> checkDelete;
    std::function<PageRequest(RecordRef)> pages;
    // Adds what only this kind's screen has.
    std::function<void(RecordScreen&)> extendScreen;

    bool isDocument() const { return table == "DOCHEAD"; }
    QString nounOf(int variant) const;
    Row load(int id) const;
};

const QList<RecordKind>& recordKinds();

} // namespace kzo
