// Debtors and creditors, whose screens let a plug-in complete the address.
#pragma once

#include "hostapp/records/record_kind.h"

namespace kzo {

RecordKind relationKind(AccountType type);

} // namespace kzo
