// The ledger's arithmetic.
#pragma once

#include "platform/text/decimal.h"

namespace kzo {

struct TDataBaseLedgerRoutines {
    static Decimal RoundTo(Decimal amount, int places)
    {
        return amount.rounded(places, Rounding::HalfUp);
    }
};

} // namespace kzo
