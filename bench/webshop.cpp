// The web shop's two long runs: importing many orders, and the product list of many items.
#include "bench/benchmark.h"
#include "bench/shop.h"
#include "host/core_link.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/stock_routines.h"
#include "platform/db/statement.h"
#include "platform/io/files.h"
#include "platform/text/lines.h"
#include "tests/support/test_administration.h"
#include "webshop/feeds/schema.h"
#include "webshop/order_import.h"
#include "webshop/product_list.h"
#include "webshop/stock_upload.h"

namespace kzo {
namespace {

using namespace webshop;

// The number of items for the order import; ordersText and importBarely wrap their item numbers at
// it, so that each code they use is in STOCK.
constexpr int itemCount = 100;
constexpr int linesPerOrder = 3;

// Takes the messages and the progress of the runs and drops them, so that showing them adds
// nothing to the times.
class Silent : public Log, public Progress {
public:
    void add(const QString&) override {}
    void replaceAll(const QString&) override {}
    void start(const QString&, qint64) override {}
    void at(qint64) override {}
};

void addItems(Connection& connection, int count)
{
    Transaction filling(connection);
    Statement item(connection, "insert into STOCK (WSTOCKID, SSTOCKCODE, SDESCRIPTION,"
                               " FSELLINGPRICE1, FQTYONHAND, WOUTPUTTAXID, FNETTOWEIGHT)"
                               " values (?, ?, ?, ?, ?, 4, 0.5)");
    for (int id = 1; id <= count; ++id) {
        // The quantity runs from -5 to 294: item 300 has -5 and item 5 has none. The items below
        // zero put the product list's lower limit of 0 to use.
        item.execute({id, "ART-" + QString::number(id), "Artikel; " + QString::number(id),
                      Decimal::fromScaled(1000 + id % 5000, 2), id % 300 - 5});
    }
    connection.execute("set generator GEN_STOCK_ID to " + QString::number(count));
    filling.commit();
}

// The text goes in as it stands, without escaping, so it may hold no ampersand or angle bracket.
QString value(const char* id, const QString& text)
{
    return QString("<v id=\"") + id + "\">" + text + "</v>";
}

// Orders numbered from offset + 1, so that each round imports new ones.
QString ordersText(int orders, int offset)
{
    QString text = "<?xml version=\"1.0\"?>\n<orders>\n";
    for (int order = offset + 1; order <= offset + orders; ++order) {
        const QString number = QString::number(order);
        // The mail address and the name carry the order number, so each order brings a new
        // customer. The total fits the lines: three of 10.00 and 6.30 of tax make 36.30, so a
        // change of linesPerOrder needs other amounts here.
        text += "<mail id=\"m\"><c id=\"customer\"><a id=\"addresses\"><a id=\"billing\">"
                + value("email", "klant" + number + "@voorbeeld.nl")
                + value("name", "Klant " + number) + value("street", "Dorpsstraat")
                + value("streetnr", number) + value("city", "Zwolle") + value("zip", "8011AA")
                + value("country", "NL") + value("telhome", "038-" + number)
                + "</a></a></c><s id=\"session\">" + value("ordernumber", "W_" + number)
                + "<o id=\"order\">" + value("totalUSA", "36.30") + value("vat_price", "6.30");
        for (int line = 0; line < linesPerOrder; ++line) {
            // Order 1 takes ART-2, ART-3 and ART-4; order 99 takes ART-100, ART-1 and ART-2.
            text += "<set id=\"article\">"
                    + value("number", "ART-" + QString::number((order + line) % itemCount + 1))
                    + value("description", "Artikel " + QString::number(line))
                    + value("quantity", "1") + value("pricevalue", "10.00")
                    + value("linetotal", "10.00") + "</set>";
        }
        text += "</o><t id=\"orderstatus\">" + value("date_time", "2024-03-05 10:11:12")
                + value("order_state", "Betaald") + "</t></s></mail>\n";
    }
    return text + "</orders>";
}

// Per order and in a transaction of its own: look the customer and the order up, add the account,
// the debtor, the head and the lines with their items.
void importBarely(Connection& connection, int orders, int offset)
{
    Statement debtor(connection, "select WACCOUNTID from DEBTOR where SEMAIL = ?");
    Statement head(connection, "select WDOCID from DOCHEAD where SEXTERNALID = ?");
    Statement stock(connection, "select WSTOCKID, WOUTPUTTAXID from STOCK where SSTOCKCODE = ?");
    Statement account(connection, "insert into ACCOUNT (WACCOUNTID, SACCOUNTCODE, SDESCRIPTION,"
                                  " WACCOUNTTYPEID, WLINKACCOUNT) values (?, ?, ?, 1, ?)");
    Statement relation(connection, "insert into DEBTOR (WACCOUNTID, SEMAIL, SPOSTAL1, SPOSTAL2,"
                                   " SPOSTALCODE) values (?, ?, ?, ?, ?)");
    Statement document(connection, "insert into DOCHEAD (WDOCID, WTYPEID, SDOCNO, WACCOUNTID,"
                                   " SEXTERNALID, SREFERENCE, DDATE, FDOCAMOUNT)"
                                   " values (?, 14, ?, ?, ?, ?, ?, ?)");
    Statement line(connection, "insert into DOCLINE (WDOCID, WDOCLINEID, WSTOCKID, FQTYORDERED,"
                               " FSELLINGPRICE, FEXCLUSIVEAMT, FINCLUSIVEAMT, WTAXID)"
                               " values (?, ?, ?, 1, 10, 10, 12.1, ?)");
    for (int order = 1; order <= orders; ++order) {
        const QString number = QString::number(order + offset);
        Transaction transaction(connection);
        const QString email = "kaal" + number + "@voorbeeld.nl";
        // Neither lookup finds a row, and the answers are dropped: the floor's addresses start
        // with kaal and its external ids with K_, where the job's orders have klant and W_. Both
        // can therefore add the same numbers in one round.
        debtor.queryRow({email});
        head.queryRow({"K_" + number});
        const int accountId = connection.nextId("GEN_ACCOUNT_ID");
        account.execute({accountId, "K" + number, "Klant " + number, accountId});
        relation.execute({accountId, email, "Dorpsstraat " + number, "Zwolle", "8011AA"});
        const int docId = connection.nextId("GEN_DOCHEAD_ID");
        // The document number keeps five digits at most, so 123456 would become K12345; the
        // external id holds the number in full.
        document.execute({docId, "K" + number.left(5), accountId, "K_" + number, "K_" + number,
                          QDate(2024, 3, 5), Decimal("36.30")});
        for (int number = 0; number < linesPerOrder; ++number) {
            const Row item =
                stock.queryRow({"ART-" + QString::number((order + number) % itemCount + 1)});
            line.execute({docId, number + 2, item[0], item[1]});
        }
        transaction.commit();
    }
}

const Benchmark orderImport("order-import", 10'000, [](int rows, Stopwatch& time) {
    BenchAdministration administration;
    addItems(administration.db(), itemCount);
    administration.countKeys();
    Silent silent;
    for (int round = 0; round < time.rounds; ++round) {
        // The text is made before the timing starts. With 10,000 rows the third round begins at
        // order 20,001.
        const int offset = round * rows;
        const QString text = ordersText(rows, offset);
        time.job([&] {
            OrderImport import(silent, silent, {});
            import.run(text, {});
        });
        time.floor([&] { importBarely(administration.db(), rows, offset); });
    }
    // Job and floor both add their lines, and the setup adds none: three rounds of 10,000 orders
    // must give 180,000.
    if (administration.db().queryValue("select count(*) from DOCLINE").toInt()
        != 2 * time.rounds * rows * linesPerOrder)
        throw Error("Not every order was imported.");
});

// What the list needs to read, in three set-based queries: the items, the price agreements and
// the unposted quantities. Gives each item's code with its price and available quantity, as the
// list writes them.
QMap<QString, QString> listBarely(Connection& connection)
{
    QHash<int, Row> agreements;
    Statement agreement(connection,
                        "select * from PRICE_AGREEMENT where (WACCOUNTID = 0 or WACCOUNTID is null)"
                        " and WSTOCKID in (select WSTOCKID from CATALYNE where SEXPORTNAME = ?)"
                        " order by WSTOCKID, WACCOUNTID nulls last, WPRICEID");
    // The sorting decides which agreement counts: account 0 goes before an empty account, then the
    // lowest WPRICEID. Only the first row of an item is kept; without the test the last would
    // overwrite it.
    for (agreement.open({"MORVANE"}); agreement.next();) {
        if (const int item = agreement["WSTOCKID"].toInt(); !agreements.contains(item))
            agreements.insert(item, agreement.row());
    }
    // Keyed by item and document type. A pair without unposted documents has no entry, and value()
    // then gives a zero.
    QHash<std::pair<int, int>, Decimal> unposted;
    Statement quantities(connection,
                         "select l.WSTOCKID, h.WTYPEID, sum(l.FQTYSHIPPED) from DOCLINE l"
                         " join DOCHEAD h on h.WDOCID = l.WDOCID where h.BPOSTED = 0"
                         " group by 1, 2");
    for (quantities.open({}); quantities.next();)
        unposted[{quantities[0].toInt(), quantities[1].toInt()}] = quantities[2].toDecimal();

    const int priceList = TDataBaseStockRoutines::GetPriceList(0);
    QMap<QString, QString> facts;
    Statement items(connection, "select s.* from CATALYNE c join STOCK s on s.WSTOCKID = c.WSTOCKID"
                                " where c.SEXPORTNAME = ? order by c.WCATALYNAID");
    for (items.open({"MORVANE"}); items.next();) {
        const int id = items["WSTOCKID"].toInt();
        const auto of = [&](DocumentType type) { return unposted.value({id, int(type)}); };
        const Availability stock{items["FQTYONHAND"].toDecimal(), of(DocumentType::Invoice),
                                 of(DocumentType::Purchase), of(DocumentType::Quote)};
        // An item without an agreement passes an empty Row here. The price asked for is that of a
        // quantity of 1.
        const Decimal price = TDataBaseStockRoutines::getStockPrice(
            priceList, items.row(), agreements.value(id), Decimal(1));
        // Written as text, such as 10.07;2.00, because the columns of the file are compared as
        // text too. A shortage shows as 0.00.
        facts[items["SSTOCKCODE"].toText()] =
            price.toFixedText(2, u'.') + u';'
            + std::max(stock.available(), Decimal()).toFixedText(2, u'.');
    }
    return facts;
}

// The same of each line of the list's file.
QMap<QString, QString> listedFacts(const QString& file)
{
    QMap<QString, QString> facts;
    // The first line is skipped as the heading, and a line of fewer than five columns, such as an
    // empty one, is passed over. The split knows no quotes: a semicolon within one of the first
    // four columns would shift those after it and make the comparison fail.
    for (const QString& line : splitLines(readTextFile(file)).mid(1)) {
        const QStringList columns = line.split(u';');
        if (columns.size() > 4)
            facts[columns[0]] = columns[2] + u';' + columns[4];
    }
    return facts;
}

const Benchmark productList("product-list", 700'000, [](int rows, Stopwatch& time) {
    BenchAdministration administration;
    Connection& connection = administration.db();
    addItems(connection, rows);
    {
        // The documents refer to items 1 to rows, which addItems has committed. At 700,000 items
        // this makes 1,400,000 documents with 5,600,000 lines, and 233,333 agreements.
        Transaction filling(connection);
        addDocuments(connection, rows,
                     TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Klant"));
        addAgreements(connection, rows);
        filling.commit();
    }
    administration.countKeys();
    feeds::ensureSelectionTable();
    // The list name must be the one listBarely asks for.
    connection.execute("insert into CATALYNE (WCATALYNAID, WSTOCKID, BSELECTED,"
                       " SEXPORTNAME) select gen_id(GEN_CATALYN, 1), WSTOCKID, 1,"
                       " 'MORVANE' from STOCK");
    const QString file = administration.folder.filePath("lijst.csv");
    Silent silent;
    QMap<QString, QString> facts;
    for (int round = 0; round < time.rounds; ++round) {
        time.job([&] {
            // The list is made anew in each round, so that a later round can't lean on what the
            // object has read before.
            ProductList list({.imageBaseUrl = "https://shop.example/"}, silent);
            writeLines(file, list.lines(silent));
        });
        time.floor([&] { facts = listBarely(connection); });
    }
    // Compares the file and the facts of the last round. The count is needed as well, because two
    // equal but incomplete maps would otherwise pass.
    if (facts.size() != rows || listedFacts(file) != facts)
        throw Error("The list's prices or quantities are not the floor's.");
});

} // namespace
} // namespace kzo
