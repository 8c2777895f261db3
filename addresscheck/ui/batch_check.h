// Checks the KvK entry of every debtor or creditor that the user picks in the search screen.
#pragma once

#include "host/codes.h"
#include "host/core_link.h"

class QWidget;

namespace kzo::addresscheck {

// A failure of the postcode service ends the check without a report.
void runBatchCheck(TDMQXCoreLink& core, AccountType type, QWidget* parent);

} // namespace kzo::addresscheck
