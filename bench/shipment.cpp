// Four hundred parcels from new page to saved GLS registration, in a large administration.
#include "bench/benchmark.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/document_routines.h"
#include "host/routines/stock_routines.h"
#include "platform/db/statement.h"
#include "shipping/carriers.h"
#include "shipping/schema.h"
#include "tests/support/test_administration.h"

namespace kzo {
namespace {

// The same number at every size: rows only sets how much else the tables hold, so the growth shows
// what a larger administration costs the same four hundred parcels.
constexpr int parcels = 400;

// Needs GEN_DOCHEAD_ID and GEN_PARCEL still at 0. The ids come from the generators, while the
// parcel and its item are bound to the loop number: turn 7 makes document 7, numbered X7, and
// parcel 7. No BARCODE is filled in, so the benchmark's count of barcodes leaves these rows out.
void addShippedDocuments(Connection& connection, int rows, int debtor)
{
    Statement head(connection, "insert into DOCHEAD (WDOCID, WTYPEID, SDOCNO, WACCOUNTID)"
                               " values (gen_id(GEN_DOCHEAD_ID, 1), 10, ?, ?)");
    Statement parcel(connection, "insert into PARCEL (WPARCEL_ID, WDOCID, DDATE)"
                                 " values (gen_id(GEN_PARCEL, 1), ?, 'now')");
    Statement item(connection, "insert into PARCEL_ITEM (WPARCELITEM_ID, WPARCEL_ID)"
                               " values (gen_id(GEN_PARCEL_item, 1), ?)");
    Statement code(connection, "insert into PARCEL_XDBSEND (WPARCEL_XDBSEND_ID, SDOCNO)"
                               " values (gen_id(GEN_PARCEL_XDBSEND, 1), ?)");
    for (int id = 1; id <= rows; ++id) {
        const QString number = u'X' + QString::number(id);
        head.execute({number, debtor});
        parcel.execute({id});
        item.execute({id});
        code.execute({number});
    }
}

// Reads each document with its customer's address and its lines, takes a range number, writes the
// three rows and sets the document's status.
void shipBarely(Connection& connection, const QList<int>& documents)
{
    for (const int id : documents) {
        const Row head = connection.queryRow(
            "select * from DOCHEAD join DEBTOR using (WACCOUNTID) join ACCOUNT using (WACCOUNTID)"
            " where WDOCID = ?",
            {id});
        connection.query("select * from DOCLINE join STOCK using (WSTOCKID) where WDOCID = ?",
                         {id});
        // Writes the same '1' for each document: the floor needs the cost of the write, not the
        // number.
        connection.execute(
            "update OPREPORT set SOPTIONVALUE = '1' where STROPTION = 'PARPLU_GLSNXTNU'");
        Transaction transaction(connection);
        connection.execute("insert into PARCEL_XDBSEND (WPARCEL_XDBSEND_ID, SDOCNO)"
                           " values (gen_id(GEN_PARCEL_XDBSEND, 1), ?)",
                           {head["SDOCNO"]});
        connection.execute(
            "insert into PARCEL (WPARCEL_ID, WDOCID) values (gen_id(GEN_PARCEL, 1), ?)", {id});
        // A step of 0 gives the generator's present value, the id of the parcel just inserted.
        // Nothing may draw from GEN_PARCEL between these two inserts.
        connection.execute("insert into PARCEL_ITEM (WPARCELITEM_ID, WPARCEL_ID)"
                           " values (gen_id(GEN_PARCEL_item, 1), gen_id(GEN_PARCEL, 0))");
        connection.execute("update DOCHEAD set WREPORTINGGROUP1ID = 1 where WDOCID = ?", {id});
        transaction.commit();
    }
}

const Benchmark shipment("shipment", 100'000, [](int rows, Stopwatch& time) {
    BenchAdministration administration;
    Connection& connection = administration.db();
    shipping::checkSchema();
    // The same status that shipBarely sets, so that one count at the end covers the documents of
    // both.
    administration.link->WriteNwReportOp("PARPLU_RDYSTAT", "1");

    Transaction filling(connection);
    const int debtor = TDatabaseDebtorCreditorRoutines::AddRelation(
        AccountType::Debtor, "Klant", {{"SPOSTAL1", "Markt 1"}, {"SPOSTALCODE", "1234 AB"}});
    const int item = TDataBaseStockRoutines::AddStockItem("PORTO", "Porto");
    connection.execute("insert into PARCEL_PROD values (1, 'GLS01', ?, 0, 'ALL', ?, 0)",
                       {item, shipping::Carrier::Gls});
    addShippedDocuments(connection, rows, debtor);
    filling.commit();
    administration.countKeys();
    const auto newInvoices = [&] {
        QList<int> ids;
        while (ids.size() < parcels) {
            ids.append(TDataBaseDocumentRoutines::AddDocument(DocumentType::Invoice, debtor, ""));
            TDataBaseDocumentRoutines::AddDocLineStock(ids.back(), item, standard::highTax, 1, 7);
        }
        return ids;
    };

    const PluginLibrary plugin = loadPlugin("Parvex");
    for (int round = 0; round < time.rounds; ++round) {
        // The capture makes the invoices before the stopwatch gets the lambda, so adding them
        // isn't timed. The floor gets a set of its own, as the job has by then shipped these.
        time.job([&, ids = newInvoices()] {
            for (const int id : ids)
                plugin.menu(QString("CONTEXT2=%1\r\nPLUGIN=1\r\nTYPEID=10").arg(id));
        });
        time.floor([&, ids = newInvoices()] { shipBarely(connection, ids); });
    }
    // Only the job fills in BARCODE, and count passes over nulls: three rounds must give 1,200.
    if (connection.queryValue("select count(BARCODE) from PARCEL_XDBSEND") != time.rounds * parcels)
        throw Error("Not every parcel was registered.");
    // Job and floor each give their documents status 1, so three rounds make 2,400; the documents
    // of the fill are written without one.
    if (connection.queryValue("select count(*) from DOCHEAD where WREPORTINGGROUP1ID = 1")
        != 2 * time.rounds * parcels)
        throw Error("Not every shipped document got its status.");
});

} // namespace
} // namespace kzo
