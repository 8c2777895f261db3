/*
 * Lets the user pick an account, stock item or journal from a list that is queried anew whenever
 * the filter text changes. queryFor turns a request into SQL that names its columns ID and CODE
 * whatever the table, so the dialog handles the three types alike. showMatches opens that query,
 * and SelectLookup shows the dialog and returns the current row. lookupText goes the other way,
 * from an id to the text for it.
 */
#include "host/ui/lookup.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/registry_routines.h"
#include "host/routines/stock_routines.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace kzo {
namespace {

// Limits both the filter edit and the cast in the query, so that what can be typed fits the
// parameter.
constexpr int longestFilter = 60;

// Where a type's records are found. The description has the same column name in all three tables
// and so is not listed.
struct Source {
    QString table;
    QString id;
    QString code;
};

Source sourceOf(LookupType type)
{
    if (type == LookupType::Stock)
        return {"STOCK", "WSTOCKID", "SSTOCKCODE"};
    if (type == LookupType::Journal)
        return {"BATTYPES", "WBATCHTYPEID", "SDESCRIPTION"};
    return {"ACCOUNT", "WACCOUNTID", "SACCOUNTCODE"};
}

// A select type that is not in the map, such as everything or journals, gives an empty list, which
// queryFor takes as no restriction.
QList<AccountType> accountTypesOf(int selected)
{
    using enum AccountType;
    static const QMap<int, QList<AccountType>> types{
        {selectType::allLedgerAccounts, {Ledger, CashAndBank, Tax}},
        {selectType::debtors, {Debtor}},
        {selectType::creditors, {Creditor}},
        {selectType::taxAccounts, {Tax}},
        {selectType::bankAccounts, {CashAndBank}},
        {selectType::plainLedgerAccounts, {Ledger}}};
    return types.value(selected);
}

QString queryFor(const LookupRequest& request)
{
    // Takes off one leading word, since queryFor adds its own "and": "where X = 1" becomes "X =
    // 1". The \b leaves a name that merely begins with these letters whole.
    static const QRegularExpression leadingWord(R"(^\s*(and|where)\b)",
                                                QRegularExpression::CaseInsensitiveOption);
    const Source source = sourceOf(request.type);
    // Without coalesce a null description would make the whole concatenation null, and the record
    // could not be found by its code either.
    QString sql = QString("select %1 ID, %2 CODE, SDESCRIPTION from %3 where %2 || ' ' || "
                          "coalesce(SDESCRIPTION, '') containing cast(? as varchar(%4))")
                      .arg(source.id, source.code, source.table, QString::number(longestFilter));
    QStringList types;
    for (const AccountType type : accountTypesOf(request.selectType))
        types.append(QString::number(int(type)));
    if (request.type == LookupType::Account && !types.isEmpty())
        sql += " and WACCOUNTTYPEID in (" + types.join(u',') + u')';
    // The parentheses keep an "or" in the extra condition from loosening the conditions before it,
    // and the line break ends a comment that the condition may close with.
    const QString extra = QString(request.extraWhere).remove(leadingWord).trimmed();
    if (!extra.isEmpty())
        sql += " and (" + extra + "\n)";
    return sql + " order by 2";
}

QList<GridColumn> columnsFor(LookupType type)
{
    // A journal's CODE is already its SDESCRIPTION, so a second column would show the same text.
    if (type == LookupType::Journal)
        return {{"Dagboek", "CODE"}};
    return {{.title = "Code", .column = "CODE", .width = 150}, {"Omschrijving", "SDESCRIPTION"}};
}

} // namespace

TkzoLookup::TkzoLookup(const LookupRequest& request, QWidget* parent)
    : Form("kzoLookup", request.caption, parent), request_(request), rows_(hostConnection()),
      filter_(named<QLineEdit>("eFilter")),
      grid_(named<DataGrid>("gridLookup", rows_, columnsFor(request.type))),
      ok_(okButton("&OK", "bOk"))
{
    filter_->setPlaceholderText("Typ een deel van de code of de omschrijving");
    limitCharacters(filter_, longestFilter);
    setLayout(vbox({filter_, grid_, hbox({stretch, ok_, cancelButton("&Annuleren", "bCancel")})}));
    startAt(520, 440);
    filter_->setFocus();

    on(filter_, &QLineEdit::textChanged, this, [this] { showMatches(); });
    on(grid_, &DataGrid::doubleClicked, this, [this] { accept(); });
    // Fills the list for the first time. The current record is located afterwards, because
    // showMatches moves to the filter text itself.
    showMatches();
    rows_.locate("ID", request.currentId);
}

std::optional<LookupChoice> TkzoLookup::SelectLookup()
{
    const QString positionKey = "Lookup" + request_.context;
    // The place is read before showing and written afterwards whatever the user chose, so
    // cancelling also keeps a moved window's place.
    TDatabaseRegistyRoutines::ReadFormPos(*this, positionKey);
    const ModalResult result = showModal();
    TDatabaseRegistyRoutines::WriteFormPos(*this, positionKey);
    if (result != ModalResult::Ok || rows_.isEmpty())
        return std::nullopt;
    return LookupChoice{rows_["ID"].toInt(), rows_["CODE"].toText()};
}

// The arrows walk the list while the cursor stays in the filter.
void TkzoLookup::keyPressEvent(QKeyEvent* event)
{
    // A single-line edit leaves Up and Down unused, so they arrive here from the filter.
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)
        rows_.moveTo(rows_.currentRow() + (event->key() == Qt::Key_Down ? 1 : -1));
    else
        Form::keyPressEvent(event);
}

void TkzoLookup::showMatches()
{
    const QString typed = filter_->text().trimmed();
    // The text goes in as a parameter, so a quote in it does not disturb the SQL.
    rows_.open(queryFor(request_), {typed});
    // Moves to the record whose code is exactly what was typed: 100 need not be first when 0100
    // matches too.
    rows_.locate("CODE", typed);
    ok_->setEnabled(!rows_.isEmpty());
}

std::optional<LookupChoice> KZOGetLookupValue(const LookupRequest& request)
{
    return TkzoLookup(request).SelectLookup();
}

QString lookupText(LookupType type, int id)
{
    if (type == LookupType::Stock)
        return TDataBaseStockRoutines::GetStockFullDescription(id);
    if (type == LookupType::Journal)
        return TDataBaseRoutines::GetBatchNameById(id);
    return TDataBaseRoutines::GetAccountFullDescription(id);
}

} // namespace kzo
