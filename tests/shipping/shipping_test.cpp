/*
 * Builds the small administration that the shipping tests share and wraps the plug-in's page in
 * short calls. The constructor makes a customer, a stock item and a visible screen; openPage()
 * puts a page on it and records the document in invoice, which the later calls for saving and for
 * reading back results depend on. A typical test maps a product, opens an invoice, processes it
 * and then queries the tables directly.
 */
#include "tests/shipping/shipping_test.h"

#include "host/routines/database_routines.h"
#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/document_routines.h"
#include "host/routines/stock_routines.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "shipping/schema.h"

#include <QVBoxLayout>

namespace kzo::shipping {

ShippingTest::ShippingTest()
{
    checkSchema();
    // The lower-case postcode, and the number joined to its addition, make the tests pass through
    // normalising and splitting.
    customer = addCustomer("Hoofdstraat 12a", "1234 ab", "Ede", "Nederland");
    item = TDataBaseStockRoutines::AddStockItem("FRAME", "Frame", {{"FGROSSWEIGHT", 1150}});
    // The layout belongs to the screen once created; openPage() relies on it being there.
    new QVBoxLayout(&screen);
    screen.show();
}

int ShippingTest::addCustomer(const QString& street, const QString& postcode, const QString& city,
                              const QString& country)
{
    return TDatabaseDebtorCreditorRoutines::AddRelation(
        AccountType::Debtor, "Café \"A&B\" <1>",
        {{"SCONTACTNAME", "Zoë"},
         {"SPOSTAL1", street},
         {"SPOSTALCODE", postcode},
         {"SPOSTAL2", city},
         {"WPOSTCOUNTRIES_ID", TDataBaseRoutines::GetAddCountryId(country)},
         {"STELEPHONE1", "+31 6-1"},
         {"SEMAIL", "z@klant.example"}});
}

// Writes the row straight into the table, so tests can have a mapping without going through the
// setup window. Calling it twice gives two entries.
void ShippingTest::map(const QString& code, Carrier carrier, int stockId, const QString& country,
                       Decimal amount, Decimal toAmount)
{
    db().insert("PARCEL_PROD", {{"WPARCELPRODID", db().nextId("GEN_PARCEL_PROD")},
                                {"SPRODNAME", code},
                                {"WSENDTYPE", carrier},
                                {"WSTOCKID", stockId},
                                {"SCOUNTRY", country},
                                {"FAMOUNT", amount},
                                {"FTOAMOUNT", toAmount}});
}

int ShippingTest::addInvoice(int accountId, DocumentType type)
{
    const int id = TDataBaseDocumentRoutines::AddDocument(type, accountId, "xy-12/3");
    addLine(id, item, 1, 100);
    return id;
}

void ShippingTest::addLine(int documentId, int stockId, Decimal quantity, Decimal price)
{
    TDataBaseDocumentRoutines::AddDocLineStock(documentId, stockId, standard::highTax, quantity,
                                               price);
    TDataBaseDocumentRoutines::CleanupDochead(documentId);
}

QWidget& ShippingTest::openPage(int documentId, DocumentType type)
{
    // Set before the page is used, because post(), stored(), statusGroups() and attachments() all
    // work on this document.
    invoice = documentId;
    // Assigning the new page destroys the previous one, so references to its widgets must not be
    // used after this.
    page = plugin.createPage("KZOAddEditItemToDocPlugin");
    screen.layout()->addWidget(&page->widget());
    page->widget().show();
    // The page is initialised before it is told which document to edit. The account sent is the
    // customer member, also when the document was made for another relation.
    page->send(QString("INIT=1\r\nACCOUNTID=%1\r\nTYPEID=%2").arg(customer).arg(int(type)));
    page->send("EDIT=" + QString::number(documentId));
    return page->widget();
}

QWidget& ShippingTest::prepare(const QString& code, Carrier carrier)
{
    map(code, carrier, item);
    return openPage(addInvoice(customer));
}

// Sends the host's save message and turns an exception into its text; a save without one gives
// noError.
QString ShippingTest::post()
{
    return errorOf([&] { page->send(QString("POST=%1\r\nNOSHOW=1").arg(invoice)); });
}

// The result is that of the save that follows the click. Questions raised along the way must have
// been queued on user beforehand.
QString ShippingTest::process()
{
    click(page->widget(), "BProcess");
    return post();
}

// Gives one line for each parcel of the document and an empty text when there is none. isSent()
// uses this to count the filled dates, so it asks for exactly one dated parcel.
QString ShippingTest::stored(const QString& columns)
{
    return select("select " + columns + " from PARCEL where WDOCID = ?", {invoice}).join(u'\n');
}

// Covers all documents, in order of registration, so tests can compare whole lists.
QStringList ShippingTest::registered(const QString& columns)
{
    return select("select " + columns + " from PARCEL_XDBSEND order by WPARCEL_XDBSEND_ID");
}

// The document must exist, since the first row is taken without a check.
QString ShippingTest::statusGroups()
{
    return select("select WREPORTINGGROUP1ID, WREPORTINGGROUP2ID from DOCHEAD where WDOCID = ?",
                  {invoice})
        .front();
}

QList<ShippingTest::Filed> ShippingTest::attachments()
{
    QList<Filed> files;
    for (const QString& summary : select("select SGROUP, SORGFILENAME, SPATH from MULTIMEDIA"
                                         " where STYPE = 'DOC' and WREFID = ? order by WMMID",
                                         {invoice})) {
        // The part of the summary after "file:" is the stored path, looked up below the local save
        // folder. Reading the content here lets a test compare the record and its file together.
        files.append({summary, readFile(link->GetLocalSaveDir() + "files/"
                                        + diskPath(summary.section("file:", 1)))});
    }
    return files;
}

} // namespace kzo::shipping
