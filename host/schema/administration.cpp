/*
 * Sets up the host's tables and first rows in an empty database, and tells later whether a table
 * is one of them. Both rest on schemaScript, so its create statements double as the list of the
 * host's tables.
 */
#include "host/schema/administration.h"

#include "host/routines/string_routines.h"
#include "platform/db/script.h"
#include "platform/io/files.h"
#include "platform/text/lines.h"

#include <QRegularExpression>

namespace kzo {
namespace {

QString schemaScript()
{
    QString script = readResource("host/schema/tables.sql");
    for (const char* table : {"DEBTOR", "CREDITOR"}) {
        script += TDataBaseStringRoutines::ReplaceTag(readResource("host/schema/relation.sql"),
                                                      "TABLE", table);
    }
    return script;
}

void addCountries(Connection& connection)
{
    // Ids count from 1 in the order of the file, so a line put in between shifts the ids of those
    // after it. Each line needs six fields to fill the seven placeholders.
    int id = 0;
    for (const QString& line : splitLines(readResource("host/schema/countries.tsv"))) {
        const QStringList values = QStringList{QString::number(++id)} + line.split(u'\t');
        connection.execute(
            "insert into COUNTRIES (COUNTRIES_ID, COUNTRIES_NAME, COUNTRIES_ISO_CODE_2,"
            " COUNTRIES_ISO_CODE_3, SNUMERIC, ADDRESS_FORMAT_ID, SDUTCHNAME)"
            " values (?, ?, ?, ?, ?, ?, ?)",
            Params(values.begin(), values.end()));
    }
}

} // namespace

void createAdministration(Connection& connection)
{
    // Firebird lets a new table be filled only once its creation is committed, hence two
    // transactions. If the second fails, the tables remain.
    Transaction tables(connection);
    runScript(connection, schemaScript());
    tables.commit();

    Transaction rows(connection);
    runScript(connection, readResource("host/schema/first_rows.sql"));
    addCountries(connection);
    rows.commit();
}

bool isHostTable(const QString& table)
{
    static const QRegularExpression batchTable(R"(^BAT\d+T\d+$)");
    // The blank and bracket behind the name stop DEBT from matching DEBTOR. Batch tables such as
    // BAT12T3 are recognised by their pattern instead.
    return schemaScript().contains("create table " + table.toUpper() + " (")
           || batchTable.match(table.toUpper()).hasMatch();
}

} // namespace kzo
