/*
 * Checks the database layer by writing through one route and reading back through another, so that
 * a value or an error has really passed through the database. The fixture supplies `connection`
 * and `folder`; `add` puts a row in ITEM and `names` gives the stored names as one comma-separated
 * text. Where locks matter, a second Connection to the same file plays the other workstation.
 * Expected failures run inside `errorOf`, and the tests look for a Dutch fragment of the message
 * and then check what was left in the tables.
 */
#include "platform/db/data_set.h"
#include "platform/db/sql_text.h"
#include "platform/db/statement.h"
#include "platform/io/files.h"
#include "tests/platform/scratch_database.h"

#include <QProcess>

namespace kzo {
namespace {

using Database = ScratchDatabase;

TEST_F(Database, ValuesSurviveExactly)
{
    // Under this locale the text "12,50" is a price with a decimal comma, and a Decimal of 1.005
    // reads back as "1,005".
    const ScopedLocale dutch("nl_NL");
    // The length 3 is given because the literal starts with a zero byte, at which a plain C string
    // would end. Repeated, it makes 120,000 bytes.
    const QByteArray picture = QByteArray("\0\xff\x1a", 3).repeated(40000);
    const QDateTime seen({2024, 2, 29}, {23, 59, 58, 123});
    // NAME gets five characters that take six UTF-16 units, as the emoji needs two. The column's
    // size is five, so the limit has to be counted in characters, not in units or bytes.
    connection.insert("ITEM", {{"ID", 1},
                               {"NAME", "ëë😀€ß"},
                               {"CODE", "é"},
                               {"PRICE", "12,50"},
                               {"WEIGHT", Decimal("1.005")},
                               {"SEEN", seen},
                               {"NOTE", QString("ü").repeated(50001)},
                               {"PICTURE", picture}});

    const Row row = connection.queryRow("select * from ITEM where CODE = :code", {"é"});
    EXPECT_EQ(row["name"], "ëë😀€ß");
    EXPECT_EQ(row["CODE"], "é");
    EXPECT_EQ(row["PRICE"], Decimal("12.5"));
    EXPECT_EQ(row["WEIGHT"].toText(), "1,005");
    EXPECT_EQ(row["SEEN"].toDateTime(), seen);
    // Compared inside EXPECT_TRUE so that a failure does not print 50,001 characters or the whole
    // picture.
    EXPECT_TRUE(row["NOTE"] == QString("ü").repeated(50001));
    EXPECT_TRUE(row["PICTURE"] == picture);
    EXPECT_EQ(row.columns()["NAME"].size, 5);

    // PRICE keeps two decimals, so 1.005 must round up to 1.01. Passed through a double it would
    // be slightly below 1.005 and could end as 1.00.
    connection.update("ITEM", {{"PRICE", Decimal("1.005")}}, {"ID", 1});
    EXPECT_EQ(connection.queryValue("select PRICE from ITEM"), Decimal("1.01"));
    // A text may begin with the character that also serves as a byte-order mark.
    const QString marked = QChar(0xfeff) + QString("ë");
    connection.insert("ITEM", {{"ID", 2}, {"NAME", marked}, {"NOTE", marked}});
    const Row second = connection.queryRow("select NAME, NOTE from ITEM where ID = 2");
    EXPECT_TRUE(second["NAME"] == marked);
    EXPECT_TRUE(second["NOTE"] == marked);
    EXPECT_THAT(errorOf([&] { connection.insert("ITEM", {{"ID", Value()}}); }), HasText("null"));
}

TEST_F(Database, WhatDoesNotFitIsAnError)
{
    // Every case uses ID 1 again, and ITEM must still be empty at the end, so a refused field may
    // not leave a row behind. "zeszes" has six characters where NAME takes five. The last case is
    // a column name that would close the column list and turn the rest of the statement into a
    // comment.
    for (const auto& [field, error] : {std::pair{Field{"PRICE", "twaalf"}, "geen geldig getal"},
                                       {{"NAME", "zeszes"}, "past niet"},
                                       {{"SEEN", "morgen"}, "geen geldige datum"},
                                       {{"NAME) --", "x"}, "geen geldige naam"}}) {
        EXPECT_THAT(errorOf([&] {
                        connection.insert("ITEM", {{"ID", 1}, field});
                    }),
                    HasText(error));
    }
    // 2 to the power 40 is far beyond the 2,147,483,647 of a 32-bit integer; it must be refused,
    // not cut down to its low bits.
    EXPECT_THAT(errorOf([&] { connection.insert("ITEM", {{"ID", 1LL << 40}}); }), HasText("groot"));
    // A single float would hold infinity in its place.
    connection.execute("create table SINGLE (R float)");
    // -1e39 is an ordinary double, but a single float ends near 3.4e38. The negative sign shows
    // that the size is checked on both sides of zero.
    EXPECT_THAT(errorOf([&] {
                    connection.insert("SINGLE", {{"R", Value(-1e39)}});
                }),
                HasText("groot"));
    EXPECT_FALSE(connection.queryRow("select * from SINGLE"));
    // The error names a long text by its start, so that its message stays readable.
    const QString error = errorOf([&] {
        connection.insert("ITEM", {{"ID", 1}, {"NAME", QString(5000, u'x')}});
    });
    // The first 80 characters are quoted, then the ellipsis and the full length of 5000.
    EXPECT_THAT(error, HasText("\"" + QString(80, u'x') + "…\" van 5000 tekens past niet"));
    EXPECT_LT(error.size(), 200);
    EXPECT_FALSE(connection.queryRow("select * from ITEM"));
}

TEST_F(Database, ParametersAreFoundOutsideQuotesAndComments)
{
    // The name itself holds a colon and a question mark, so the quoted text in the query below
    // only finds this row if it is left untouched.
    add(7, "a:b?");
    // Three lookalikes must be skipped: `:no` in a block comment, `?` in a line comment and `a:b?`
    // in quotes. `:id` and `:ID` are one parameter, so a single bind fills both places: with 7 and
    // 0 the condition becomes ID between 7 and 8 and ID > 0.
    Statement query(connection, "select ID /* :no */ from ITEM -- ?\n"
                                "where NAME = 'a:b?' and ID between :id and :ID + 1 and ID > :low");
    EXPECT_EQ(query.parameterNames(), (QStringList{"ID", "LOW"}));
    EXPECT_EQ(query.bind("Id", 7).bind("low", 0).queryValue(), 7);
    // A bare `?` takes its value by position, and `returning` lets an insert be read like a query.
    EXPECT_EQ(connection.queryValue("insert into ITEM (ID) values (?) returning ID", {8}), 8);
    EXPECT_EQ(connection.queryValue("select " + sqlLiteral("it's") + " from ITEM"), "it's");
}

TEST_F(Database, ATransactionRollsBackUnlessCommittedAndNests)
{
    {
        // The first block ends with `inner` uncommitted, which undoes only "b"; "a" and "c" stay
        // because `kept` and then `outer` commit. In the second block the inner commit is worth
        // nothing, as the outer one rolls back and takes "d" with it. An inner commit is thus
        // provisional until the outermost one succeeds.
        Transaction outer(connection);
        add(1, "a");
        {
            Transaction inner(connection);
            add(2, "b");
        }
        Transaction kept(connection);
        add(3, "c");
        kept.commit();
        outer.commit();
    }
    {
        Transaction outer(connection);
        Transaction inner(connection);
        add(4, "d");
        inner.commit();
    }
    EXPECT_EQ(names(), "a,c");
}

TEST_F(Database, AWalkSurvivesWritesButNeverEndsEarlyInSilence)
{
    add(1, "a");
    add(2, "b");
    Statement walk(connection, "select ID from ITEM");
    // Each insert is a write of its own on the same connection while the walk is still open. If
    // such a write closed the cursor, the loop would stop after the first row and the count would
    // be 1.
    for (walk.open(); walk.next();)
        connection.insert("PART", {{"ID", walk[0]}});
    EXPECT_EQ(connection.queryValue("select count(*) from PART"), 2);

    Transaction transaction(connection);
    // Opened inside the transaction, the walk ends with its commit. `next` must then throw, since
    // returning false would look to a loop like the normal end of the rows.
    walk.open();
    transaction.commit();
    EXPECT_THAT(errorOf([&] { walk.next(); }), HasText("onderbroken"));
}

TEST_F(Database, TablesInUseCanBeAlteredAndDropped)
{
    // This statement stays alive on PART after its query, yet the alter and the drop must go
    // through. It also has to notice the change: the same `select *` now gives three columns.
    Statement held(connection, "select * from PART");
    held.query();
    connection.execute("alter table PART add EXTRA integer");
    EXPECT_EQ(held.queryRow().columns().size(), 3);
    connection.execute("drop table PART");
    EXPECT_FALSE(connection.tableExists("part"));
    EXPECT_TRUE(connection.columnExists("item", "Name"));
}

// Another workstation holds a row, or a table: the user hears so within seconds, in Dutch.
TEST_F(Database, WhatAnotherAttachmentHoldsIsNamedWithinSeconds)
{
    add(1, "a");
    Connection other{{.database = folder.filePath("één.fdb")}};
    const QString inUse =
        "Deze gegevens worden op een andere werkplek gewijzigd; probeer het zo opnieuw.";
    // Runs the action to its end before reading the clock again, and returns the error text with
    // the time that passed.
    const auto timed = [](const std::function<void()>& action) {
        const auto start = std::chrono::steady_clock::now();
        const QString error = errorOf(action);
        return std::pair{error, std::chrono::steady_clock::now() - start};
    };
    {
        // The uncommitted update keeps the row locked until `holding.commit()`. Both an update and
        // a `select ... with lock` from this side must run into it.
        Transaction holding(other);
        other.execute("update ITEM set NAME = 'b' where ID = 1");
        for (const char* sql : {"update ITEM set NAME = 'c' where ID = 1",
                                "select NAME from ITEM where ID = 1 with lock"}) {
            const auto [error, waited] = timed([&] {
                Transaction transaction(connection);
                QString(sql).startsWith("update") ? void(connection.execute(sql))
                                                  : void(connection.query(sql));
                transaction.commit();
            });
            EXPECT_EQ(error, inUse) << sql;
            // At least two seconds shows that the lock is waited for, which gives a short change
            // elsewhere the time to finish; under five keeps the user from facing a program that
            // seems to hang.
            EXPECT_GE(waited, std::chrono::seconds(2)) << sql;
            EXPECT_LT(waited, std::chrono::seconds(5)) << sql;
        }
        // What this attachment wrote is still there to be saved again.
        EXPECT_EQ(names(), "a");
        holding.commit();
    }
    EXPECT_EQ(names(), "b");

    // The count has been read and no Transaction is open in `other`, but its use of PART still
    // stands in the way of a drop until `releaseTable` is called below.
    other.queryValue("select count(*) from PART");
    const auto [error, waited] = timed([&] { connection.execute("drop table PART"); });
    EXPECT_EQ(error, "De tabel PART is op een andere werkplek in gebruik; probeer het opnieuw "
                     "wanneer die hem niet meer gebruikt.");
    EXPECT_LT(waited, std::chrono::seconds(5));
    EXPECT_TRUE(connection.tableExists("PART"));

    // Once the other no longer shows it, it lets go of it, and of nothing else.
    other.query("select p.* from \"PART\" p join ITEM i on i.ID = p.ITEM_ID");
    // The table is found whatever the case of the name, though the query wrote it in quotes and
    // joined it to ITEM.
    other.releaseTable("part");
    connection.execute("drop table PART");
    EXPECT_FALSE(connection.tableExists("PART"));
    EXPECT_EQ(other.queryValue("select NAME from ITEM where ID = 1"), "b");
}

// What must be made once, such as a row that no key keeps single, is made with its table held.
TEST_F(Database, ATableHeldByAnotherAttachmentWaitsForIt)
{
    Connection other{{.database = folder.filePath("één.fdb")}};
    {
        // Naming a table makes the transaction take all of it at its start. The other side can
        // then neither take the table nor insert a row with a different key, but it can still
        // read: `names()` is empty because "a" is not committed yet.
        Transaction holding(other, "ITEM");
        other.insert("ITEM", {{"ID", 1}, {"NAME", "a"}});
        EXPECT_EQ(errorOf([&] { Transaction(connection, "item").commit(); }),
                  "Deze gegevens worden op een andere werkplek gewijzigd; probeer het zo opnieuw.");
        EXPECT_EQ(errorOf([&] { add(2, "b"); }),
                  "Deze gegevens worden op een andere werkplek gewijzigd; probeer het zo opnieuw.");
        EXPECT_EQ(names(), "");
        holding.commit();
    }
    Transaction holding(connection, "ITEM");
    EXPECT_EQ(names(), "a");
    add(2, "b");
    // A nested transaction may not ask for a table, not even the one that the outer transaction
    // already holds. The refusal leaves the outer transaction usable, as the commit after it
    // shows.
    EXPECT_THAT(errorOf([&] { Transaction(connection, "ITEM").commit(); }), HasText("hele"));
    holding.commit();
    EXPECT_EQ(names(), "a,b");
}

TEST_F(Database, AScriptStopsOrGoesOnAfterAnError)
{
    connection.setMacro("table", "ITEM");
    // The script is full of terminators that do not end a statement: semicolons in the trigger
    // body, a quoted `^` while `^` is the terminator, and semicolons in a text and in a comment.
    // `:MARK` belongs to the trigger and is no parameter, and the last statement has no terminator
    // at all.
    const QString script = R"(
        SET TERM ^ ;
        create or alter trigger ITEM_BI for {table} before insert as
            declare MARK varchar(1) = '^';
        begin new.NAME = new.NAME || :MARK; end^
        SET TERM ; ^
        insert into ITEM (ID, NAME) values (1, 'a;'); -- the first; of two
        insert into NOWHERE values (1);
        insert into ITEM (ID, NAME) values (2, 'b'))";

    EXPECT_THAT(errorOf([&] { runScript(connection, script); }), HasText("NOWHERE"));
    // The trigger adds `^` to "a;". What ran before the error stays, and row 2 after it was never
    // reached.
    EXPECT_EQ(names(), "a;^");
    int errors = 0;
    runScriptPastErrors(connection, script, [&](const DatabaseError&) { ++errors; });
    // On this second run row 1 already exists and NOWHERE still does not, which makes two errors;
    // the trigger is simply altered, and row 2 is now inserted.
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(names(), "a;^,b^");
}

TEST_F(Database, AFileThatDoesNotOpenSaysWhy)
{
    const auto reason = [](const DatabaseAddress& address) {
        return errorOf([&] { Connection{address}; });
    };
    EXPECT_THAT(reason({.database = folder.filePath("none.fdb")}), HasText("bestaat niet"));
    for (const int size : {10, 100000}) {
        writeFile(folder.filePath("bad.fdb"), QByteArray(size, 'x'));
        EXPECT_THAT(reason({.database = folder.filePath("bad.fdb")}), HasText("beschadigd"));
    }
    EXPECT_THAT(reason({.server = "127.0.0.1/1", .database = "x"}), HasText("niet bereikbaar"));

    const QString shared = folder.filePath("shared.fdb");
    // The connection is a temporary, closed again at once, so that only the other process can be
    // what keeps the file in use.
    Connection({.database = shared}, OpenMode::CreateScratch);
    QProcess other;
    other.start("isql-fb", {"-q", "-user", "SYSDBA", shared});
    // The echoed line proves that isql has attached; without waiting for it, the check below could
    // run too early.
    other.write("shell echo attached;\n");
    ASSERT_TRUE(other.waitForReadyRead());
    EXPECT_THAT(reason({.database = shared}), HasText("in gebruik"));
    // With its input closed isql ends, and waiting for that releases the file before the test is
    // over.
    other.closeWriteChannel();
    other.waitForFinished();
}

TEST_F(Database, ADataSetCutsTextAndWritesOnlyWhatItChanged)
{
    add(1, "a");
    add(2, "b");
    DataSet items(connection, "ITEM", "ID", DataSet::Updates::Immediate);
    // EXTRA is a constant of the query and no column of ITEM, so setting it may change the shown
    // row but must stay out of the update.
    items.open("select ITEM.*, 'x' EXTRA from ITEM order by ID");
    items.set("NAME", "ëëëëëë");
    items.set("EXTRA", "y");
    // Both prices change behind the data set's back while row 1 is being edited. The sum stays 3 +
    // 3 = 6 after the post, so the post wrote NAME without putting back the old price.
    connection.execute("update ITEM set PRICE = 3");
    EXPECT_EQ(names(), "a,b");

    items.moveTo(1);
    EXPECT_EQ(names(), "ëëëëë,b");
    EXPECT_EQ(connection.queryValue("select sum(PRICE) from ITEM"), 6);

    connection.execute("delete from ITEM where ID = 2");
    items.set("NAME", "c");
    // An update that finds no row is reported as a deletion; `cancel` then brings back the value
    // as it was read.
    EXPECT_THAT(errorOf([&] { items.post(); }), HasText("verwijderd"));
    items.cancel();
    EXPECT_EQ(items["NAME"], "b");
}

TEST_F(Database, ADataSetOpenedEmptyReadsOnlyWhenItIsOpenedAgain)
{
    add(1, "a");
    DataSet items(connection, "ITEM", "ID", DataSet::Updates::Cached);
    // The value 2 is kept with the query, though no row is read now. `reopen` uses it again and
    // finds IDs 1 and 2.
    items.openEmpty("select ID, NAME from ITEM where ID <= ? order by ID", {2});
    EXPECT_TRUE(items.isEmpty());
    EXPECT_EQ(items.columns().size(), 2);
    // Setting a field while there is no current row starts a new one.
    items.set("ID", 2);
    items.set("NAME", "bbbbbbb");
    DataSet::applyUpdates({&items});
    EXPECT_EQ(names(), "a,bbbbb");
    items.reopen();
    EXPECT_EQ(items.rowCount(), 2);
}

TEST_F(Database, AColumnSetInEveryRowIsWrittenOnlyByADataSetOfATable)
{
    add(1, "a");
    add(2, "b");
    // Without a table this data set has nowhere to write. Its values are still cut to the column's
    // five characters, but they stay in memory.
    DataSet list(connection);
    list.open("select * from ITEM order by ID");
    list.setInEveryRow("NAME", "ëëëëëë");
    EXPECT_EQ(list.at(0, 1), "ëëëëë");
    EXPECT_EQ(list.at(1, 1), "ëëëëë");
    EXPECT_EQ(names(), "a,b");

    DataSet items(connection, "ITEM", "ID", DataSet::Updates::Immediate);
    items.open("select * from ITEM order by ID");
    items.setInEveryRow("NAME", "c");
    EXPECT_EQ(names(), "c,c");
}

TEST_F(Database, CachedUpdatesAreAppliedWhollyOrNotAtAll)
{
    add(1, "a");
    add(2, "b");
    DataSet items(connection, "ITEM", "ID", DataSet::Updates::Cached);
    DataSet parts(connection, "PART", "ID", DataSet::Updates::Cached);
    items.open("select * from ITEM order by ID");
    parts.open("select * from PART");
    items.append();
    items.set("ID", 3);
    items.set("NAME", "c");
    items.moveTo(0);
    items.remove();
    // Removing the first row made "b" current. Its key changes from 2 to 5, so the update has to
    // find the row by its old key.
    items.set("ID", 5);
    parts.set("ID", 1);
    // No ITEM has ID 99, so the foreign key refuses the part after the changes to ITEM have been
    // sent; these must be undone as well.
    parts.set("ITEM_ID", 99);

    EXPECT_THAT(errorOf([&] { DataSet::applyUpdates({&items, &parts}); }), HasText("FOREIGN KEY"));
    EXPECT_EQ(names(), "a,b");

    // The failed attempt kept all pending changes, so correcting one field is enough to apply them
    // again. "c" has ID 3 and "b" now has ID 5, hence the order.
    parts.set("ITEM_ID", 3);
    DataSet::applyUpdates({&items, &parts});
    EXPECT_EQ(names(), "c,b");
    EXPECT_FALSE(items.hasPendingUpdates());

    // A change, an added row and a removed row are pending together; cancelling must bring back
    // both rows in their old places.
    items.set("NAME", "x");
    items.append();
    items.moveTo(1);
    items.remove();
    items.cancelUpdates();
    ASSERT_EQ(items.rowCount(), 2);
    EXPECT_EQ(items.row(0)["NAME"], "b");
    EXPECT_EQ(items.row(1)["NAME"], "c");
}

} // namespace
} // namespace kzo
