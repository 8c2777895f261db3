// The report of the batch check: the accounts whose KvK entry has a remark, a status or another
// name than the administration has.
#pragma once

#include <QStringList>

namespace kzo::addresscheck {

struct CheckedAccount {
    QString code;
    QString name;
    QString kvkNumber;
};

// What a search without a user found for one account.
struct SearchOutcome {
    QString KVKLaatsteOpmerking;
    QString KVKLaatsteStatus;
    QString KVKLaatsteNaam;
    QString KVKLaatsteCredits;
};

class BatchReport {
public:
    // The administration cuts names to the size of its column, so only that much is compared.
    explicit BatchReport(qsizetype nameSize) : nameSize_(nameSize) {}

    void add(const CheckedAccount& account, const SearchOutcome& outcome);
    QString text() const;

private:
    qsizetype nameSize_;
    QStringList findings_;
    QString lastCredits_;
    int accountCount_ = 0;
};

} // namespace kzo::addresscheck
