/*
 * Runs a search over parcels and turns its outcome into a filter for documents. Init() has to come
 * before the first search: it connects the panel's search action to DoSearch() and sets the lookup
 * type. GetdocClause() then works from the opened data set and the clause kept by the last search.
 */
#include "shipping/ui/shipment_search.h"

#include "host/core_link.h"
#include "host/ui/result_columns.h"
#include "host/ui/search_panel.h"
#include "platform/text/lines.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/layouts.h"
#include "shipping/schema.h"
#include "shipping/shipment_codes.h"

#include <QScrollArea>

namespace kzo::shipping {

TSearchParvex::TSearchParvex()
    : Form("SearchParvex", "SearchParvex"), ZQParcels(hostConnection()),
      aSearchPanel(named<TSearchPanel>("aSearchPanel")),
      grid_(named<DataGrid>("DBGrid1", ZQParcels))
{
    // A search type may hold more fields than the window has room for.
    auto* scrollBox = named<QScrollArea>("ScrollBox1");
    scrollBox->setWidgetResizable(true);
    scrollBox->setWidget(aSearchPanel);
    scrollBox->setMinimumWidth(5);
    setLayout(vbox({scrollBox,
                    {grid_, 1},
                    hbox({stretch, okButton("OK", "BOk"), cancelButton("Cancel", "BCancel")})}));
    startAt(860, 520);
}

void TSearchParvex::Init()
{
    // The search can come before any shipment page has added the titles.
    addMissingTexts();
    aSearchPanel->SetonSearch([this] { DoSearch(); });
    aSearchPanel->SetLookupType("PARCELWARE");
}

void TSearchParvex::DoSearch()
{
    const QString clause = aSearchPanel->GetClause();
    if (aSearchPanel->baseQuery().isEmpty())
        throw Error("No Sql for Parcelware");
    // The clause is joined on with "and", so the base query must already end in a where condition.
    // Without a clause it runs as it stands.
    ZQParcels.open(aSearchPanel->baseQuery() + (clause.isEmpty() ? "" : crlf + ("and " + clause)));
    // Kept only after open(), so that an exception there leaves the earlier clause in place.
    clause_ = clause;
    aSearchPanel->SaveCollection();
    grid_->setColumns(resultColumns(ZQParcels.columns()));
}

QString TSearchParvex::GetdocClause() const
{
    return documentFilter(ZQParcels, clause_);
}

} // namespace kzo::shipping
