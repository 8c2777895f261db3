// The selection-list table, its search definitions and the image column of STOCK. Whichever
// plug-in opens a selection list first creates them.
#pragma once

#include <QString>

namespace kzo::feeds {

inline constexpr char listTable[] = "CATALYNE";
inline constexpr char listGenerator[] = "GEN_CATALYN";
// The search definitions: the candidates' fields and base query, and the list's query.
inline constexpr char candidateSearch[] = "CATALYN";
inline constexpr int listQueryRow = 3007;

// Creates the table, its key, grant, generator and search rows when the table is missing. The
// script stops at the first statement that fails; the error reaches the caller.
void ensureSelectionTable();
// Adds STOCK.X_PRODUCTS_IMAGE, the item's image file name, when it is missing.
void ensureImageColumn();

// The stored query of a list's rows, with the parameter ExpName.
QString listQuery();

} // namespace kzo::feeds
