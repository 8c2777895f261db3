#include "webshop/feeds/selection_list.h"

#include "host/core_link.h"
#include "platform/db/statement.h"
#include "platform/text/lines.h"
#include "webshop/feeds/schema.h"

#include <QSet>

#include <ranges>

namespace kzo::feeds {
namespace {

constexpr char descending[] = " desc";

QSet<int> stockIdsOf(const DataSet& rows)
{
    QSet<int> ids;
    const int column = rows.columns().indexOf("WSTOCKID");
    for (int row = 0; row < rows.rowCount(); ++row)
        ids.insert(rows.at(row, column).toInt());
    return ids;
}

} // namespace

void SortOrder::chooseColumn(const QString& column)
{
    indexFieldNames_ = indexFieldNames_ == column ? column + descending : column;
}

void SortOrder::applyTo(DataSet& rows) const
{
    if (indexFieldNames_.isEmpty() || !rows.isOpen())
        return;
    const bool isDescending = indexFieldNames_.endsWith(descending);
    const QString column =
        isDescending ? indexFieldNames_.chopped(qsizetype(strlen(descending))) : indexFieldNames_;
    if (rows.columns().contains(column))
        rows.sort(column, isDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

SelectionList::SelectionList()
    : ZQSelectie(hostConnection(), listTable, "WCATALYNAID", DataSet::Updates::Immediate),
      ZQSelectStock(hostConnection())
{
}

void SelectionList::open(const QString& name)
{
    if (query_.isEmpty())
        query_ = listQuery();
    name_ = name;
    ZQSelectie.open(query_, {name_});
    rowOrder.applyTo(ZQSelectie);
}

void SelectionList::searchCandidates(const QString& baseQuery, const QString& condition)
{
    const int row = ZQSelectStock.isOpen() ? ZQSelectStock.currentRow() : 0;
    ZQSelectStock.open(baseQuery + (condition.isEmpty() ? "" : crlf + ("and " + condition)),
                       {name_});
    candidateOrder.applyTo(ZQSelectStock);
    ZQSelectStock.moveTo(row);
}

void SelectionList::addCurrentCandidate()
{
    if (!ZQSelectStock.isEmpty())
        add({ZQSelectStock["WSTOCKID"].toInt()});
}

void SelectionList::addAllCandidates()
{
    if (ZQSelectStock.isEmpty())
        return;
    QList<int> ids;
    const int column = ZQSelectStock.columns().indexOf("WSTOCKID");
    for (int row = 0; row < ZQSelectStock.rowCount(); ++row)
        ids.append(ZQSelectStock.at(row, column).toInt());
    add(ids);
}

void SelectionList::add(const QList<int>& stockIds)
{
    QSet<int> held = stockIdsOf(ZQSelectie);
    int lastAdded = 0;
    {
        Transaction transaction(hostConnection());
        Statement insert(hostConnection(),
                         "insert into CATALYNE (WCATALYNAID, WSTOCKID, SEXPORTNAME)"
                         " values (gen_id(GEN_CATALYN, 1), ?, ?)");
        for (const int id : stockIds) {
            if (held.contains(id))
                continue;
            insert.execute({id, name_});
            held.insert(id);
            lastAdded = id;
        }
        transaction.commit();
    }
    open(name_);
    if (lastAdded == 0 || !ZQSelectie.locate("WSTOCKID", lastAdded))
        ZQSelectie.moveTo(0);
}

void SelectionList::remove(QList<int> rows)
{
    if (rows.isEmpty()) {
        if (ZQSelectie.isEmpty())
            return;
        rows.append(ZQSelectie.currentRow());
    }
    std::ranges::sort(rows);
    for (const int row : rows | std::views::reverse) {
        ZQSelectie.moveTo(row);
        ZQSelectie.remove();
    }
}

void SelectionList::removeAll()
{
    const int keyColumn = ZQSelectie.columns().indexOf("WCATALYNAID");
    {
        Transaction transaction(hostConnection());
        Statement erase(hostConnection(), "delete from CATALYNE where WCATALYNAID = ?");
        for (int row = 0; row < ZQSelectie.rowCount(); ++row)
            erase.execute({ZQSelectie.at(row, keyColumn)});
        transaction.commit();
    }
    open(name_);
}

} // namespace kzo::feeds
