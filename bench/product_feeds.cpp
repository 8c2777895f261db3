// A product feed of a large list, and "Alles Toevoegen" on as many candidates.
#include "bench/benchmark.h"
#include "host/routines/database_routines.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/stock_routines.h"
#include "platform/db/statement.h"
#include "tests/support/test_administration.h"
#include "webshop/feeds/feed_export.h"
#include "webshop/feeds/feed_lines.h"
#include "webshop/feeds/schema.h"
#include "webshop/feeds/selection_list.h"

namespace kzo {
namespace {

// Items with a description, a general price agreement with tiers and, for every other item, one of
// the debtor's own.
void addItems(Connection& connection, int rows, int language, int debtor)
{
    Statement item(connection,
                   "insert into STOCK (WSTOCKID, SSTOCKCODE, SDESCRIPTION,"
                   " SMANUFACTURER, FSELLINGPRICE1, FQTYONHAND, WOUTPUTTAXID,"
                   " WPERENTID, X_PRODUCTS_IMAGE) values (?, ?, ?, 'Merk', ?, ?, 4, ?, ?)");
    Statement description(connection, "insert into STOCK_DESCRIPTIONS values (?, ?, ?, ?)");
    Statement agreement(connection, "insert into PRICE_AGREEMENT (WPRICEID, WACCOUNTID, WSTOCKID,"
                                    " FPRICE1, FUNTILQTY1, FPRICE2, FUNTILQTY2, FPRICE3,"
                                    " SEXTSTOCKCODE) values (gen_id(GEN_PRICE_ID, 1), ?, ?,"
                                    " ?, 9, ?, 49, ?, 'Banden;Buiten;28 inch')");
    for (int id = 1; id <= rows; ++id) {
        // Prices run from 10.00 to 59.99: item 7 costs 10.07 and item 5000 is back at 10.00. The
        // lowest agreement price, 3.00 below the item's, therefore stays at 7.00 or more.
        const Decimal price = Decimal::fromScaled(1000 + id % 5000, 2);
        item.execute({id, "ART-" + QString::number(id), "Artikel " + QString::number(id), price,
                      id % 300, id, "art" + QString::number(id) + ".jpg"});
        description.execute(
            {id, language, "Omschrijving; " + QString::number(id),
             "<p>Een <b>mooi</b> artikel\r\nnummer " + QString::number(id) + "</p>"});
        // An empty account makes the agreement general. Item 8, at 10.08, gets a general one of
        // 10.08, 9.08 and 8.08 and, being even, one for the debtor of 9.08, 8.08 and 7.08; a
        // thousand items thus have fifteen hundred agreements.
        agreement.execute({Value(), id, price, price - Decimal(1), price - Decimal(2)});
        if (id % 2 == 0)
            agreement.execute(
                {debtor, id, price - Decimal(1), price - Decimal(2), price - Decimal(3)});
    }
}

void addToList(Connection& connection, const QString& list)
{
    connection.execute("insert into CATALYNE (WCATALYNAID, WSTOCKID, SEXPORTNAME)"
                       " select gen_id(GEN_CATALYN, 1), WSTOCKID, ? from STOCK",
                       {list});
}

// Fetches every row and looks at none of its columns, so the time is that of the query and the
// fetching. A caller that also needs the text of a blob has to read it itself, as readFeedRows
// does for the descriptions.
void walk(Connection& connection, const QString& sql, const Params& params)
{
    Statement query(connection, sql);
    for (query.open(params); query.next();) {
    }
}

// What a Zentrada feed needs to read: the columns of the list's items, their descriptions and
// their agreements that its lines and prices take. The long description is a blob, which a row
// gives only the id of; the feed writes its text, so each one is read.
void readFeedRows(Connection& connection, int language, int debtor)
{
    using Stock = TDataBaseStockRoutines;
    // Each of the three queries takes the whole list at once instead of one item at a time. The
    // list name is fixed at the one feedExport gives to addToList; under another name they would
    // find no rows.
    walk(connection,
         "select s.WOUTPUTTAXID, " + feeds::stockColumnsOf(feeds::FeedType::Zentrada, "s") + ", "
             + Stock::itemPriceColumns("s")
             + " from CATALYNE c join STOCK s on (s.WStockid = c.WStockid)"
               " where c.SEXPORTNAME = ? order by c.WCATALYNAID",
         {"feed"});
    Statement descriptions(connection, "select " + feeds::descriptionColumns("d")
                                           + " from STOCK_DESCRIPTIONS d where d.WLANGUAGEID = ?"
                                             " and d.WSTOCKID in (select c.WSTOCKID from"
                                             " CATALYNE c where c.SEXPORTNAME = ?)");
    const int text = descriptions.columns()->indexOf("SEXTRADESCRIPTION");
    for (descriptions.open({language, "feed"}); descriptions.next();)
        descriptions[text];
    walk(connection,
         "select " + Stock::agreementPriceColumns("a") + ", " + feeds::agreementColumns("a")
             + " from PRICE_AGREEMENT a where (a.WACCOUNTID = ? or a.WACCOUNTID is null)"
               " and a.WSTOCKID in (select c.WSTOCKID from CATALYNE c where c.SEXPORTNAME = ?)",
         {debtor, "feed"});
}

struct Filled {
    int language = 0;
    int debtor = 0;
};

// Both schema calls come before the transaction and before addItems prepares its insert, which
// names X_PRODUCTS_IMAGE. No row goes into CATALYNE here; each benchmark fills that table itself.
Filled fill(BenchAdministration& administration, int rows)
{
    feeds::ensureSelectionTable();
    feeds::ensureImageColumn();
    Connection& connection = administration.db();
    Transaction filling(connection);
    Filled filled{TDataBaseRoutines::GetAddGroupNesteled("Nederlands", GroupType::Language),
                  TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Klant")};
    addItems(connection, rows, filled.language, filled.debtor);
    filling.commit();
    // Counted after the commit, when the rows are there for the engine to count.
    administration.countKeys();
    return filled;
}

// One fill serves all rounds, since job and floor work on the same list. By default main runs this
// with 50,000 rows for thirty rounds and then with 500,000 for three.
const Benchmark feedExport("feed-export", 500'000, [](int rows, Stopwatch& time) {
    BenchAdministration administration;
    const Filled filled = fill(administration, rows);
    addToList(administration.db(), "feed");
    const feeds::FeedSettings settings{.debtorId = filled.debtor,
                                       .countryCode = "nl",
                                       .languageId = filled.language,
                                       .baseUrl = "https://img.example/",
                                       .currency = "EUR"};
    const QString file = administration.folder.filePath("feed.csv");
    for (int round = 0; round < time.rounds; ++round) {
        time.job([&] { feeds::writeFeed(settings, "feed", file); });
        time.floor([&] { readFeedRows(administration.db(), filled.language, filled.debtor); });
    }
    // The feed has one line more than there are items: 500,001 at the full size. It is built once
    // more for this check, outside the timing.
    if (feeds::buildFeed(settings, "feed").lines.size() != rows + 1)
        throw Error("Not every item was written.");
});

// The items not yet on the list. After a complete insert it gives none, but the engine still has
// to look up every item to find that out.
const QString candidates =
    "select Wstockid from STOCK where not exists (select 1 from CATALYNE"
    " where CATALYNE.WStockid = STOCK.WStockid and CATALYNE.SEXPORTNAME = ?)";

// Adds the candidates in one statement, then reads the list and the candidates back.
void addAllBarely(Connection& connection, const QString& list)
{
    // The name is bound twice, as the value to write and for the test that skips items already
    // listed. The insert has to go first: the list then holds every item and no candidate is left,
    // the state in which the job ends too.
    connection.execute("insert into CATALYNE (WCATALYNAID, WSTOCKID, SEXPORTNAME)"
                       " select gen_id(GEN_CATALYN, 1), WSTOCKID, ? from STOCK where not exists"
                       " (select 1 from CATALYNE where CATALYNE.WStockid = STOCK.WStockid and"
                       " CATALYNE.SEXPORTNAME = ?)",
                       {list, list});
    walk(connection, feeds::listQuery(), {list});
    walk(connection, candidates, {list});
}

const Benchmark listAddAll("list-add-all", 460'000, [](int rows, Stopwatch& time) {
    BenchAdministration administration;
    fill(administration, rows);
    const QString baseQuery =
        TDataBaseRoutines::OpenSqlAndGetFirtsColumnValue("select LLOOKUPSQL from KZO_SEARCH_FIELDS"
                                                         " where WKZO_SEARCH_FIELDS_ID = 3000")
            .toText();
    for (int round = 0; round < time.rounds; ++round) {
        const QString list = "lijst" + QString::number(round);
        // Each run starts from an empty table; reading it clears away the deleted rows, which the
        // next run would otherwise have to step over.
        const auto empty = [&] {
            administration.db().execute("delete from CATALYNE");
            administration.db().queryValue("select count(*) from CATALYNE");
        };
        // The first search gives addAllCandidates its candidates and the second must come back
        // empty. The check is in the timed part because the selection lives only there.
        time.job([&] {
            feeds::SelectionList selection;
            selection.open(list);
            selection.searchCandidates(baseQuery, {});
            selection.addAllCandidates();
            selection.searchCandidates(baseQuery, {});
            if (selection.rows().rowCount() != rows || !selection.candidates().isEmpty())
                throw Error("Not every candidate was added.");
        });
        // Needed between job and floor as well, although their list names differ: the job's rows
        // would otherwise still be in CATALYNE when the floor searches it. The first round needs
        // no emptying, since fill puts nothing in the table.
        empty();
        time.floor([&] { addAllBarely(administration.db(), "kaal" + QString::number(round)); });
        empty();
    }
});

} // namespace
} // namespace kzo
