// The search dialog over a designed search type, and the picker of such a type.
#pragma once

#include "host/ui/lookup.h"
#include "host/ui/search_panel.h"

class QLabel;

namespace kzo {

// Its grid is "gridResult" and its buttons are "bOk" and "bCancel". OK searches first when the
// result is not that of the entered values.
class TGenSearch : public Form {
public:
    explicit TGenSearch(QWidget* parent = nullptr);

    // With an empty name the caller gives the panel its items and base query, and rebuilds it.
    void Init(const QString& name);
    TSearchPanel& searchPanel() { return *panel_; }
    // For a query without titled columns: shows only the columns that the fields search in.
    void showOnlyFieldColumns() { showsOnlyFieldColumns_ = true; }

    // Call it before showing the dialog to open with a result.
    void search();
    DataSet& result() { return result_; }
    // The ids that were found, fit to stand in "in (…)": those of the named column, or else of the
    // result's first.
    QString GetClause(const QString& keyColumn = {}) const;

private:
    QString currentQuery() const;
    void finish();

    DataSet result_;
    TSearchPanel* panel_;
    DataGrid* grid_;
    QLabel* count_;
    QString query_;
    bool showsOnlyFieldColumns_ = false;
};

// Lets the user pick a search for "DOCHEAD", "DEBTOR" or "CREDITOR"; when there is only one, that
// is it. Empty when the user cancels or there is none.
QString GetSelectedType(const QString& kind);

// One record of a designed search, by the id in its first column.
std::optional<LookupChoice> pickFromSearch(const QString& name);

} // namespace kzo
