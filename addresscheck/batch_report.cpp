#include "addresscheck/batch_report.h"

#include "platform/text/lines.h"
#include "platform/text/strings.h"

namespace kzo::addresscheck {
namespace {

QString comparable(const QString& name)
{
    return name.trimmed().toUpper();
}

} // namespace

void BatchReport::add(const CheckedAccount& account, const SearchOutcome& outcome)
{
    const auto& [remark, status, name, credits] = outcome;
    lastCredits_ = credits;
    ++accountCount_;
    const QString start = account.code + u' ' + account.name + u' ' + account.kvkNumber + u' ';
    if (!remark.isEmpty())
        findings_.append(start + remark);
    else if (!status.isEmpty())
        findings_.append(start + status);
    else if (comparable(firstCharacters(name, nameSize_)) != comparable(account.name))
        findings_.append("Naam bij KVK matched niet!" + start + name);
}

QString BatchReport::text() const
{
    return joinLines(findings_) + lastCredits_ + crlf
           + QString("Controle van %1 regel(s).").arg(accountCount_);
}

} // namespace kzo::addresscheck
