// Smaller tools on the open administration: the default country of debtors and creditors, the
// sequence of the sales invoices' numbers, and the transactions of a period.
#pragma once

#include "host/routines/database_routines.h"
#include "platform/db/data_set.h"
#include "platform/ui/analysis/analysis.h"

#include <QDate>

namespace kzo::accountancy {

// Gives every debtor and creditor without a country the named one, added when it is new. Both
// or neither.
void setDefaultCountry(const QString& countryName);

// "START no=" and the first number, then a line for each number that does not follow its
// predecessor.
QStringList invoiceNumberCheck(QDate from, QDate to);

// The lines of the period with an amount, with their accounts' codes and kinds. The period takes
// whole minutes: "to" counts to the end of its minute.
void openTransactions(DataSet& transactions, const QDateTime& from, const QDateTime& to);
// The cost centres are named from the host's reporting groups.
QList<AnalysisColumn> transactionColumns(const QList<ListEntry>& costCentres1,
                                         const QList<ListEntry>& costCentres2);

} // namespace kzo::accountancy
