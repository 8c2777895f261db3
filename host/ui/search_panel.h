// A search screen built from a designed search type: its fields, with buttons to search and to
// start afresh. Enter in a field searches too.
#pragma once

#include "host/design/search_type.h"
#include "host/ui/field_surface.h"

namespace kzo {

using TSearchCollectionItem = DesignedField;

// Its controls are named after their columns, without alias and in capitals: "SPOSTALCODE". The
// buttons are "bSearch" and "bClearSearch".
class TSearchPanel : public QWidget {
public:
    TSearchPanel();

    // Builds the type's fields, with the values that the user last searched for.
    void SetLookupType(const QString& name);
    void SetonSearch(std::function<void()> handler) { onSearch_ = std::move(handler); }

    // Empty when there is no such type.
    QString baseQuery() const { return type_.baseQuery; }
    void setBaseQuery(const QString& query) { type_.baseQuery = query; }
    // A change shows after the next rebuild.
    QList<TSearchCollectionItem>& items() { return type_.fields; }
    void rebuild();

    // The condition of what was entered, fit to follow "and"; empty when nothing was.
    QString GetClause() const;
    // Keeps what was entered for the next time.
    void SaveCollection() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void search();
    void clear();
    void restoreValues();

    SearchType type_;
    DesignedFields shown_;
    FieldSurface* surface_;
    std::function<void()> onSearch_;
};

} // namespace kzo
