// The kinds of record that are a single row: stock items, projects, appointments and groups.
#pragma once

#include "hostapp/records/record_kind.h"

namespace kzo {

RecordKind stockKind();
RecordKind projectKind();
RecordKind agendaKind();
RecordKind groupKind();

// Lists for fields.
QString groupsOf(GroupType type);
inline constexpr char countries[] =
    "select COUNTRIES_ID, coalesce(SDUTCHNAME, COUNTRIES_NAME) from COUNTRIES order by 2";

} // namespace kzo
