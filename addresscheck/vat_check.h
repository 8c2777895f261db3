// Asks VIES about a VAT number.
#pragma once

#include <QStringList>

namespace kzo::addresscheck {

// The number is used as typed, country code first. Gives the four lines to show.
QStringList CheckOnTaxID(const QString& taxNumber, const QString& baseFolder);

} // namespace kzo::addresscheck
