/*
 * Checks that a transaction over two Firebird databases commits on both or on neither, including
 * nested transactions, a refusal at commit, rows held by another connection and connections that
 * are already busy. Every test runs twice, on database files and on a server, chosen by the
 * boolean parameter. The fixture makes both databases with the same ITEM table and keeps one
 * connection to each. Results are read by seen() through fresh connections, so they show what was
 * committed and not what the open connections hold.
 */
#include "platform/db/data_set.h"
#include "platform/db/script.h"
#include "tests/support/checks.h"
#include "tests/support/firebird_server.h"

namespace kzo {
namespace {

// One transaction over two databases, on files that this process opens and on a server.
class TwoDatabases : public testing::TestWithParam<bool> {
protected:
    TwoDatabases()
    {
        for (const auto& [address, name] : {std::pair{&first, "één"}, {&second, "twee"}}) {
            *address = server
                           ? server->administration(name)
                           : DatabaseAddress{.database = folder.filePath(name + QString(".fdb"))};
            // The connections are held by pointer, so references from one() and two() do not
            // depend on where the vector keeps its elements.
            runScript(*connections.emplace_back(std::make_unique<Connection>(
                          *address, server ? OpenMode::Existing : OpenMode::Create)),
                      "create table ITEM (ID integer primary key, NAME varchar(5))");
        }
    }

    Connection& one() { return *connections[0]; }
    Connection& two() { return *connections[1]; }

    // What another attachment reads, on each database.
    QStringList seen()
    {
        QStringList names;
        // A new connection for each database sees no uncommitted work of the others. An empty
        // table gives empty text.
        for (const DatabaseAddress* address : {&first, &second})
            names.append(
                Connection(*address)
                    .queryValue("select list(NAME) from (select NAME from ITEM order by ID)")
                    .toText());
        return names;
    }

    QTemporaryDir folder;
    // Declared before the connections, so these close before the server stops, and after the
    // folder, which goes last. It must also precede the constructor body, which asks it for
    // addresses.
    std::optional<FirebirdServer> server =
        GetParam() ? std::optional<FirebirdServer>(std::in_place) : std::nullopt;
    DatabaseAddress first;
    DatabaseAddress second;
    std::vector<std::unique_ptr<Connection>> connections;
};

TEST_P(TwoDatabases, CommitOnBothOrOnNeither)
{
    // Opened before the transaction starts; a row posted while it runs must still belong to it.
    DataSet items(two(), "ITEM", "ID", DataSet::Updates::Immediate);
    items.open("select * from ITEM");
    {
        Transaction both(one(), two());
        one().insert("ITEM", {{"ID", 1}, {"NAME", "a"}});
        items.append();
        items.set("ID", 1);
        items.set("NAME", "b");
        items.post();
        {
            // Left without a commit, so only its own row is undone. The outer transaction and its
            // two earlier rows go on, also after the next block, which does the same over both
            // databases.
            Transaction inner(two());
            two().insert("ITEM", {{"ID", 2}, {"NAME", "x"}});
        }
        {
            Transaction inner(one(), two());
            one().insert("ITEM", {{"ID", 2}, {"NAME", "y"}});
            two().insert("ITEM", {{"ID", 3}, {"NAME", "y"}});
        }
        // Nothing shows outside before the outer commit.
        EXPECT_EQ(seen(), (QStringList{"", ""}));
        both.commit();
    }
    EXPECT_EQ(seen(), (QStringList{"a", "b"}));

    {
        // Leaves the block without a commit, which undoes the update on both sides.
        Transaction both(one(), two());
        one().execute("update ITEM set NAME = 'c'");
        two().execute("update ITEM set NAME = 'c'");
    }
    EXPECT_EQ(seen(), (QStringList{"a", "b"}));

    // The second database refuses at the commit, once the first has written: the first keeps
    // nothing of it either.
    two().execute("create exception REFUSED 'Geweigerd'");
    // This fires at each later commit on the second database but refuses only when a row is named
    // d. That is why the last update uses e.
    two().execute("create trigger REFUSE on transaction commit as begin"
                  " if (exists(select 1 from ITEM where NAME = 'd')) then exception REFUSED; end");
    EXPECT_THAT(errorOf([&] {
                    Transaction both(one(), two());
                    one().execute("update ITEM set NAME = 'd'");
                    two().execute("update ITEM set NAME = 'd'");
                    both.commit();
                }),
                HasText("Geweigerd"));
    EXPECT_EQ(seen(), (QStringList{"a", "b"}));
    // After the refusal both connections must be free for a new transaction.
    Transaction both(one(), two());
    one().execute("update ITEM set NAME = 'e'");
    two().execute("update ITEM set NAME = 'e'");
    both.commit();
    EXPECT_EQ(seen(), (QStringList{"e", "e"}));
}

TEST_P(TwoDatabases, ARowHeldOnEitherIsNamedAfterAShortWait)
{
    // Outside a Transaction an insert is committed by itself; otherwise the other connection would
    // find no row to hold.
    one().insert("ITEM", {{"ID", 1}, {"NAME", "a"}});
    two().insert("ITEM", {{"ID", 1}, {"NAME", "a"}});
    for (const DatabaseAddress* address : {&first, &second}) {
        Connection other(*address);
        // Never committed, so the b is undone at the end of each round and the row is free again.
        // The first round holds the row in the first database, the second round in the second,
        // where the update of the first has already succeeded and must be undone.
        Transaction holding(other);
        other.execute("update ITEM set NAME = 'b'");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(errorOf([&] {
                      Transaction both(one(), two());
                      one().execute("update ITEM set NAME = 'c'");
                      two().execute("update ITEM set NAME = 'c'");
                      both.commit();
                  }),
                  "Deze gegevens worden op een andere werkplek gewijzigd; probeer het zo opnieuw.");
        const auto waited = std::chrono::steady_clock::now() - start;
        // The wait has to be real, so a brief hold can pass, but short enough that the user gets
        // an answer.
        EXPECT_GE(waited, std::chrono::seconds(2));
        EXPECT_LT(waited, std::chrono::seconds(5));
    }
    EXPECT_EQ(seen(), (QStringList{"a", "a"}));
}

TEST_P(TwoDatabases, OnlyTwoThatHaveNoTransactionYetShareOne)
{
    // With the second connection already in a transaction, a shared one is refused, and the first
    // transaction can still commit.
    Transaction own(two());
    EXPECT_THAT(errorOf([&] { Transaction(one(), two()).commit(); }), HasText("geen van beide"));
    own.commit();
    // The same connection given twice acts as a plain transaction on one database; the second
    // stays empty.
    Transaction same(one(), one());
    one().insert("ITEM", {{"ID", 1}, {"NAME", "a"}});
    same.commit();
    EXPECT_EQ(seen(), (QStringList{"a", ""}));
}

INSTANTIATE_TEST_SUITE_P(, TwoDatabases, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OnAServer" : "OnFiles"; });

} // namespace
} // namespace kzo
