// The administration's accounts in memory, read at first use, for jobs that ask about many.
#pragma once

#include "host/codes.h"
#include "platform/db/connection.h"

namespace kzo {

struct TAccountRec {
    int id = 0;
    QString code;
    QString description;
    AccountType type = AccountType::Ledger;
    int defaultTaxAccount = 0;
    TaxKind taxKind = TaxKind::None;
};

class TAccountRecList {
public:
    explicit TAccountRecList(Connection& connection) : connection_(connection) {}

    // The next question reads the accounts afresh.
    void clear();

    // Null when there is no such account.
    const TAccountRec* getAccount(const QString& code);
    const TAccountRec* getAccount(int id);
    int GetAccountDefTaxAccount(int id);
    QString getAccountFullDescription(int id);

private:
    void load();

    Connection& connection_;
    QHash<int, TAccountRec> accounts_;
    QHash<QString, int> ids_;
};

} // namespace kzo
