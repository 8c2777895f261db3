// A designed form of ten fields: all its rows exported to a data file and imported again.
#include "bench/benchmark.h"
#include "host/core_link.h"
#include "host/design/data_file.h"
#include "host/design/edit_form.h"
#include "host/ui/edit_panel.h"
#include "platform/db/statement.h"
#include "platform/io/files.h"
#include "tests/support/test_administration.h"

namespace kzo {
namespace {

// Each entry holds a name and its type, ready to be joined into the create statement. The order
// matters: the insert below fills the columns by position.
const QStringList columns{"SNAME varchar(40)",       "SCITY varchar(40)",    "SCODE varchar(10)",
                          "SMAIL varchar(80)",       "FPRICE numeric(12,2)", "FRATE numeric(9,4)",
                          "WCOUNT integer",          "DSTART date",          "BACTIVE smallint",
                          "LNOTE blob sub_type text"};

void fill(Connection& connection, int rows)
{
    connection.execute("create table XBENCH (WXBENCH_ID integer not null primary key,"
                       " WACCOUNTID integer not null, "
                       + columns.join(", ") + ")");
    // Registers a form on the master table DEBTOR that keeps its rows in XBENCH. The benchmark
    // gets it back with loadEditForms("DEBTOR"), where it has to be the first.
    connection.insert("KZO_EDIT_FORM", {{"WKZO_EDIT_FORM_ID", 1},
                                        {"SFORMNAME", "BENCH"},
                                        {"SFORMDISPLAYNAME", "Bench"},
                                        {"SMASTERTABLE", "DEBTOR"},
                                        {"STABLE", "XBENCH"},
                                        {"SPRIMARYKEY", "WXBENCH_ID"},
                                        {"SSUBKEY", "WACCOUNTID"},
                                        {"BMULTILINE", 1}});
    Transaction transaction(connection);
    // Twelve values: the primary key, the account and the ten columns. A column added to the list
    // needs a placeholder here, in copyBarely's statement and a value in the loop.
    Statement insert(connection, "insert into XBENCH values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int id = 1; id <= rows; ++id) {
        // Row 1234 belongs to account 34 and gets code "257", price 12.34, rate 0.1234 and count
        // 10. The city holds a tab and the note a line break, so the data file has to carry both.
        insert.execute({id, id % 50, "Naam " + QString::number(id),
                        "Plaats\t" + QString::number(id % 300), QString::number(id % 977),
                        "info" + QString::number(id) + "@voorbeeld.nl", Decimal::fromScaled(id, 2),
                        Decimal::fromScaled(id % 10'000, 4), id % 17,
                        QDate(2020, 1, 1).addDays(id % 1000), id % 2,
                        "Regel een\nregel " + QString::number(id)});
    }
    transaction.commit();
}

// The same rows read, and written back by key, in bare prepared statements.
void copyBarely(Connection& connection)
{
    // All rows are in memory before the first is written, so the cursor never runs over rows that
    // this function is changing.
    Statement read(connection, "select * from XBENCH");
    std::vector<std::vector<Value>> rows;
    for (read.open(); read.next();)
        rows.push_back(read.values());
    Transaction transaction(connection);
    // Each row matches its own key and is updated in place, so the table does not grow from round
    // to round.
    Statement write(connection, "update or insert into XBENCH values (?, ?, ?, ?, ?, ?, ?, ?, ?,"
                                " ?, ?, ?) matching (WXBENCH_ID)");
    for (const auto& row : rows)
        write.execute(Params(row.begin(), row.end()));
    transaction.commit();
}

const Benchmark formData("form-data", 100'000, [](int rows, Stopwatch& time) {
    BenchAdministration administration;
    Connection& connection = administration.db();
    fill(connection, rows);
    administration.countKeys();
    const QString file = administration.folder.filePath("bench.kzodata");
    // Two totals joined into one text; rows 1 to 3 would give "6/0.06". Taken before the first
    // round, to compare with the table after the last.
    const QString stored =
        connection.queryValue("select sum(WCOUNT) || '/' || sum(FPRICE) from XBENCH").toText();
    for (int round = 0; round < time.rounds; ++round) {
        time.job([&] {
            // Loaded within the job, so reading the form's design is timed along with the export
            // and import.
            TEditFormItem form(loadEditForms("DEBTOR").first(), FieldUse::Edit);
            form.ExportData(file, {});
            form.ImportData(file, {});
        });
        time.floor([&] { copyBarely(connection); });
    }
    // Lost or doubled rows would change the totals, and the file of the last round must hold every
    // row.
    if (connection.queryValue("select sum(WCOUNT) || '/' || sum(FPRICE) from XBENCH").toText()
            != stored
        || parseDataFile(readFile(file)).rows.size() != std::size_t(rows))
        throw Error("The rows did not come back as they were.");
});

} // namespace
} // namespace kzo
