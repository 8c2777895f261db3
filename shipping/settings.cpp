/*
 * Composes the keys under which settings are stored and gives them their proposals. The account
 * functions only describe settings; the values are read later, by whoever uses them, and required
 * refuses those that are not filled in.
 */
#include "shipping/settings.h"

#include "host/core_link.h"

#include <QUrl>

namespace kzo::shipping::settings {

Text ProposedText::asProposed() const
{
    // A named company column takes precedence over the fixed proposal, even when it is empty.
    return {key, companyColumn.isEmpty() ? proposal : coreLink().ReadSysVar(companyColumn).toText(),
            store};
}

QString required(const Text& setting, const QString& what)
{
    const QString value = setting.read().trimmed();
    // An address whose host ends in .example counts as not set; a value that is no address has no
    // host and passes.
    if (value.isEmpty() || QUrl(value).host().endsWith(".example"))
        throw Error(what + " is nog niet ingesteld (" + setting.key + ").");
    return value;
}

TransportAccount transportAccount(int number)
{
    // Account 1 has the user name key PARPLU_HTS1USERNAME.
    const QString digit = QString::number(number);
    const QString key = "PARPLU_HTS" + digit;
    return {.user = {key + "USERNAME"},
            .password = {key + "PASSWORD", "HTS Group: Password " + digit},
            .customerId = {key + "CUSTID"}};
}

AggregatorAccount aggregatorAccount(int number)
{
    // The first account has no number in its key. The place of a 2 tells two things apart:
    // PARPLU_SU2USER is the user of account 2, PARPLU_SUUSER2 the purchase order user of account
    // 1.
    const QString key = "PARPLU_SU" + (number > 1 ? QString::number(number) : "");
    const auto login = [&](const QString& set) {
        return AggregatorLogin{
            .user = {key + "USER" + set},
            .apiKey = {key + "API" + set, "Shops united: APIKEY", Store::LongOption},
            .signingAddress = {key + "URL" + set, "", Store::LongOption}};
    };
    // The last key ends in the user's id, so each user has a print setting of their own beside the
    // general one.
    return {.login = login(""),
            .purchaseOrderLogin = login("2"),
            .senderPostcode = {key + "POST"},
            .carrier = {key + "CAR", "PostNL"},
            .printPdf = {key + "PRPDF"},
            .printPdfForUser = {key + "PRPDF_" + QString::number(coreLink().UserId())}};
}

} // namespace kzo::shipping::settings
