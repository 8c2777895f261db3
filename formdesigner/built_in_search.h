// The search type that the host's stock entry expects to find.
#pragma once

namespace kzo::formdesigner {

// Adds the type STOCKENTRY once. A failure is ignored: the host then does without it.
void seedStockEntrySearch() noexcept;

} // namespace kzo::formdesigner
