#include "addresscheck/ui/batch_check.h"

#include "addresscheck/ui/lookup_window.h"
#include "host/ui/generic_search.h"
#include "host/ui/message_dialog.h"

namespace kzo::addresscheck {
namespace {

constexpr int accountTextId = 34;
constexpr int nameTextId = 2047;

TSearchCollectionItem textField(const QString& column, int x, int captionId)
{
    return {.SColumnOrigen = column,
            .WColumnTranslation = captionId,
            .WControlX = x,
            .WControly = 20,
            .WControlWidth = 100,
            .WControlHeigth = 20,
            .SControlType = "S",
            .SUseStringLike = "B"};
}

QString accountsWithKvkNumber(AccountType type)
{
    return QString("select account.*,debtor.SCOMPANYREGNO from account join %1 "
                   "on account.Waccountid = debtor.Waccountid "
                   "where account.WAccountTypeid = %2 and debtor.SCOMPANYREGNO <>  ''")
        .arg(type == AccountType::Creditor ? "creditor debtor" : "debtor")
        .arg(static_cast<int>(type));
}

void prepareSearch(TGenSearch& form, AccountType type)
{
    form.Init({});
    TSearchPanel& panel = form.searchPanel();
    panel.items() = {textField("SACCOUNTCODE", 10, accountTextId),
                     textField("SDESCRIPTION", 130, nameTextId),
                     textField("SCOMPANYREGNO", 260, nameTextId)};
    form.showOnlyFieldColumns();
    panel.setBaseQuery(accountsWithKvkNumber(type));
    panel.rebuild();
    form.search();
}

// The lookup window shows each entry while the check runs.
QString checkAccounts(const DataSet& accounts, TDMQXCoreLink& core, QWidget* parent)
{
    TFPlexor window(core, parent);
    window.show();
    BatchReport report(accounts.columns()["SDESCRIPTION"].size);
    for (const Row& row : accounts.rows()) {
        const CheckedAccount account{.code = row["SACCOUNTCODE"].toText(),
                                     .name = row["SDESCRIPTION"].toText(),
                                     .kvkNumber = row["SCOMPANYREGNO"].toText()};
        report.add(account, window.searchWithoutUser(account.kvkNumber));
    }
    return report.text();
}

} // namespace

void runBatchCheck(TDMQXCoreLink& core, AccountType type, QWidget* parent)
{
    TGenSearch form(parent);
    prepareSearch(form, type);
    if (form.showModal() == ModalResult::Ok)
        KZOMessageDlg(checkAccounts(form.result(), core, parent), MessageType::Error, Buttons::Ok);
}

} // namespace kzo::addresscheck
