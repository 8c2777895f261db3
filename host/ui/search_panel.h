// A search screen built from a designed search type: its fields, with buttons to search and to
// start afresh (the fields emptied and searched again). Enter in a field searches too.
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

    // Design: the fields are placed rather than searched, and no SQL of theirs runs. Items marked
    // Delete keep their place among the controls, hidden.
    void SetEditor(bool isDesign);
    const QString& typeName() const { return type_.name; }
    // Without loading anything.
    void setTypeName(const QString& name) { type_.name = name; }
    const QList<FieldControls>& controls() const { return surface_->controls(); }
    FieldSurface& container() const { return *surface_; }
    // The item of the control takes its place.
    void UpdateFromActiveControl(QWidget* control);
    // Writes the items as field rows of the type: those with id 0 get new ids, those marked
    // Delete go. The type row is left as it is.
    void SaveEditedToDatabase();
    void ClearComponents();

    // The panel file holds the type's name, base query and fields. A damaged file is an error, and
    // the panel stays as it was; a missing one gives an empty type.
    void saveToFile(const QString& path) const;
    void loadFromFile(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void search();
    void clear();
    void restoreValues();
    void hideDeleted();

    SearchType type_;
    DesignedFields shown_;
    FieldSurface* surface_;
    std::function<void()> onSearch_;
    bool isDesign_ = false;
};

} // namespace kzo
