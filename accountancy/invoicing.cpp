#include "accountancy/invoicing.h"

#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/routines/document_routines.h"
#include "host/routines/stock_routines.h"
#include "platform/text/formats.h"

#include <cmath>

namespace kzo::accountancy {
namespace {

// The debtor's documents of one run.
class RunDocuments {
public:
    RunDocuments(DocumentType type, QString stamp) : type_(type), stamp_(std::move(stamp)) {}

    int documentFor(const QString& debtor)
    {
        const QString reference = debtor + stamp_;
        if (const auto known = ids_.find(reference); known != ids_.end())
            return *known;
        int id = coreLink()
                     .OpenSqlReturnFirstColumn("select min(WDOCID) from DOCHEAD where BPosted = 0"
                                               " and WTypeid = ? and SReference = ?",
                                               {type_, reference})
                     .toInt();
        if (id == 0)
            id = TDataBaseDocumentRoutines::AddDocument(type_, debtor.toInt(), reference);
        ids_.insert(reference, id);
        return id;
    }

private:
    DocumentType type_;
    QString stamp_;
    QHash<QString, int> ids_;
};

// Asks whether to mark the session invoiced all the same; No stops the run.
void markOrStop(Desktop& user, const QString& question, const QString& stop, DataSet& sessions)
{
    if (user.ask(question, MessageType::Confirmation, Buttons::YesNo) != ModalResult::Yes)
        throw Error(stop);
    sessions.set("BBILLED", 1);
    sessions.post();
}

std::chrono::milliseconds spanOf(const Row& session)
{
    return std::chrono::milliseconds(
        std::abs(session["DDATESTART"].toDateTime().msecsTo(session["DDATEEND"].toDateTime())));
}

void invoiceSession(Connection& times, DataSet& sessions, RunDocuments& documents,
                    const InvoiceRun& run, Desktop& user)
{
    const Row book =
        times.queryRow("select * FROM BOOKS_ENTRY where WBOOKSID = ?", {sessions["WBOOKID"]});
    // A session without an activity is invoiced as the first one.
    const int activityId = sessions["WTIMEID"].toInt();
    const Row activity =
        activityId != 0 ? times.queryRow("select * from TIMECODE\nwhere wtimeid = ?", {activityId})
                        : times.queryRow("select first 1 * from TIMECODE order by WTIMEID");
    const QString name = book["SNAME"].toText();
    const QString debtor = book["WACCOUNTID"].isNull() ? QString() : book["WACCOUNTID"].toText();
    if (TDataBaseRoutines::GetAccountCode(debtor.toInt()).isEmpty()) {
        return markOrStop(user,
                          "Administratie " + name
                              + " Rekening niet gevonden!. Doorgaan en afvinken als verwerkt?",
                          "Administratie " + name + " rekening niet gevonden!", sessions);
    }
    const int stockId = activity["WSTOCKID"].toInt();
    if (stockId == 0) {
        const QString activityName = activity["SNAME"].toText();
        return markOrStop(user,
                          "Administratie " + name + " artikel niet gevonden bij werkzaamheden "
                              + activityName + ". and set processed?",
                          "Administratie " + name + " artikel niet gevonden bij werkzaamheden "
                              + activityName + "!",
                          sessions);
    }
    const int accountId = debtor.toInt();
    const int documentId = documents.documentFor(debtor);
    const Decimal quantity = invoicedHours(spanOf(sessions.row()), run.block);
    const Decimal price = TDataBaseStockRoutines::getStockPrice(accountId, stockId, quantity);
    int taxId = TDataBaseRoutines::GetDefaultTaxIDOnAccount(accountId);
    if (taxId == 0)
        taxId = TDataBaseStockRoutines::GetOuputTaxId(stockId);
    const int lineId =
        TDataBaseDocumentRoutines::AddDocLineStock(documentId, stockId, taxId, quantity, price,
                                                   "@" + formatDate(sessions["DDATEEND"].toDate()));
    TDataBaseDocumentRoutines::CleanupDochead(documentId);
    sessions.set("WDOCID", documentId);
    sessions.set("WLINEID", lineId);
    sessions.set("BBILLED", 1);
    sessions.post();
}

} // namespace

Decimal invoicedHours(std::chrono::milliseconds span, int block)
{
    if (block <= 0)
        return Decimal(span.count()).dividedBy(3'600'000, 4);
    // Counted in whole milliseconds, so that a span of exactly so many blocks stays that many.
    const std::int64_t blockLength = std::int64_t(block) * 60'000;
    const std::int64_t blocks = (std::abs(span.count()) + blockLength - 1) / blockLength;
    return Decimal(blocks * block).dividedBy(60, 4);
}

void invoiceSessions(TimeBook& book, const QList<int>& sessionIds, const InvoiceRun& run,
                     Desktop& user)
{
    RunDocuments documents(run.asQuote ? DocumentType::Quote : DocumentType::Invoice,
                           run.now.toString("yyyyMMddHHmm"));
    DataSet& sessions = book.ZQRegEntry;
    Connection& times = book.connection();
    int billedElsewhere = 0;
    try {
        for (const int id : sessionIds) {
            if (!sessions.locate("WLOGID", id) || sessions["BBILLED"].toInt() == 1)
                continue;
            // One transaction over the time database and the administration: the session's mark,
            // its document and line and the document's totals are kept together or not at all.
            // The mark is taken first, and only from a session that is still to invoice: another
            // workstation may have billed it since the list was read, or may be billing it now,
            // and then waits for this one.
            Transaction billing(times, hostConnection());
            if (times.execute("update BOOKS_LOG set BBILLED = 1 where WLOGID = ?"
                              " and (BBILLED is null or BBILLED = 0)",
                              {id})
                == 0) {
                ++billedElsewhere;
                continue;
            }
            invoiceSession(times, sessions, documents, run, user);
            billing.commit();
        }
    } catch (...) {
        // The rows in memory must show what the database still holds; what the user is told is
        // what stopped the run.
        try {
            sessions.reopen();
        } catch (...) {
        }
        throw;
    }
    if (billedElsewhere == 1)
        user.tell("1 sessie was intussen op een andere werkplek gefactureerd en is overgeslagen.");
    else if (billedElsewhere > 1)
        user.tell(QString("%1 sessies waren intussen op een andere werkplek gefactureerd en zijn "
                          "overgeslagen.")
                      .arg(billedElsewhere));
}

void consolidateSessions(TimeBook& book, const QList<int>& sessionIds)
{
    if (sessionIds.size() < 2)
        return;
    DataSet& sessions = book.ZQRegEntry;
    if (!sessions.locate("WLOGID", sessionIds.first()))
        return;
    QDateTime end = sessions["DDATEEND"].toDateTime();
    try {
        Transaction transaction(book.connection());
        for (const int id : sessionIds.mid(1)) {
            if (!sessions.locate("WLOGID", id))
                continue;
            end = end.addSecs(
                sessions["DDATESTART"].toDateTime().secsTo(sessions["DDATEEND"].toDateTime()));
            sessions.remove();
        }
        sessions.locate("WLOGID", sessionIds.first());
        sessions.set("DDATEEND", end);
        sessions.post();
        transaction.commit();
    } catch (...) {
        // The rows in memory must show what the database still holds.
        sessions.reopen();
        throw;
    }
}

} // namespace kzo::accountancy
