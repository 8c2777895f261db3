// A user's batch of one journal: booking lines that wait in a table of their own, named after the
// user and the journal, until the host posts them to the ledger as one batch.
#pragma once

#include "platform/text/decimal.h"

#include <QDate>

namespace kzo {

class Connection;

// A positive amount is a debit.
struct BatchLine {
    int lineId = 0;
    int linkedId = 0; // the lines of one booking share it
    QString reference;
    QString account; // its code, with dashes
    int accountId = 0;
    QString description;
    Decimal debit;
    Decimal credit;
    Decimal amount;
    QDate date;
    QString contraAccount;
    int contraAccountId = 0;
    bool isExclusive = false;
};

// "BAT" + the user's id + "T" + the journal's id, made when it is missing.
QString journalBatchTable(int journalId);

QList<BatchLine> batchLines(Connection& connection, const QString& table);
void appendBatchLine(const QString& table, const BatchLine& line);
void clearBatch(const QString& table);

// The journal's switch that makes its postings opening balances.
QString openingBalanceOption(int journalId);

} // namespace kzo
