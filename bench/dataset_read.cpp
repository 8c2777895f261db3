/*
 * Times opening a DataSet on a table of mixed column types, against a bare Statement that steps
 * through the same select and keeps nothing.
 */
#include "bench/benchmark.h"
#include "platform/db/data_set.h"
#include "platform/db/statement.h"
#include "tests/support/test_administration.h"

namespace kzo {
namespace {

void fill(Connection& connection, int rows)
{
    connection.execute("create table MIXED (ID integer primary key, NAME varchar(40),"
                       " CODE char(10), AMOUNT numeric(12,2), SEEN timestamp)");
    // Begun after the table is made, as Firebird cannot fill a table within the transaction that
    // creates it.
    Transaction transaction(connection);
    Statement insert(connection, "insert into MIXED values (?, ?, ?, ?, ?)");
    for (int id = 0; id < rows; ++id) {
        // Row 1234 gets code "257", amount 12.34 and 22 August 2020.
        insert.execute({id, "Artikel één " + QString::number(id), QString::number(id % 977),
                        Decimal::fromScaled(id, 2), QDate(2020, 1, 1).addDays(id % 1000)});
    }
    transaction.commit();
}

const Benchmark datasetRead("dataset-read", 200'000, [](int rows, Stopwatch& time) {
    BenchAdministration administration;
    fill(administration.db(), rows);
    administration.countKeys();
    for (int round = 0; round < time.rounds; ++round) {
        time.floor([&] {
            Statement query(administration.db(), "select * from MIXED");
            for (query.open(); query.next();) {
            }
        });
        // Constructed outside the job, so only the opening is timed.
        DataSet data(administration.db());
        time.job([&] { data.open("select * from MIXED"); });
    }
});

} // namespace
} // namespace kzo
