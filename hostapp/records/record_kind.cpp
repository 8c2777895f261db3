#include "hostapp/records/record_kind.h"

#include "host/core_link.h"
#include "hostapp/records/documents.h"
#include "hostapp/records/other_kinds.h"
#include "hostapp/records/relations.h"

namespace kzo {

QString RecordKind::nounOf(int variant) const
{
    for (const ListEntry& entry : variants ? variants() : QList<ListEntry>()) {
        if (entry.id == variant)
            return entry.name;
    }
    return noun;
}

Row RecordKind::load(int id) const
{
    const QString query = recordQuery.isEmpty() ? "select * from " + table : recordQuery;
    const QString sql = query + " where " + table + u'.' + key + " = ?";
    Row row = hostConnection().queryRow(sql, {id});
    if (!row && id != RecordRef::unsaved)
        throw Error("Deze gegevens zijn intussen verwijderd.");
    return row ? row : Row(std::make_shared<Columns>(hostConnection().describe(sql)), {});
}

const QList<RecordKind>& recordKinds()
{
    static const QList<RecordKind> kinds{documentKind(),
                                         relationKind(AccountType::Debtor),
                                         relationKind(AccountType::Creditor),
                                         stockKind(),
                                         projectKind(),
                                         agendaKind(),
                                         groupKind()};
    return kinds;
}

} // namespace kzo
