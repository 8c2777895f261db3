/*
 * Fills an administration with documents and price agreements, working out the values from the
 * loop number, so that two runs give the same rows. The document ids are counted here and the
 * generator is set afterwards, while the agreements draw theirs from a generator. Both functions
 * leave the transaction to the caller.
 */
#include "bench/shop.h"

#include "host/codes.h"
#include "platform/db/statement.h"
#include "platform/text/decimal.h"

#include <QDate>

namespace kzo {

void addDocuments(Connection& connection, int items, int debtor)
{
    constexpr DocumentType types[] = {DocumentType::Invoice, DocumentType::Purchase,
                                      DocumentType::Quote, DocumentType::Invoice};
    constexpr int linesPerDocument = 4;
    Statement head(connection, "insert into DOCHEAD (WDOCID, WTYPEID, SDOCNO, WACCOUNTID, DDATE,"
                               " BPOSTED) values (?, ?, ?, ?, ?, ?)");
    Statement line(connection, "insert into DOCLINE (WDOCID, WDOCLINEID, WSTOCKID, FQTYORDERED,"
                               " FQTYSHIPPED) values (?, ?, ?, ?, ?)");
    const int documents = 2 * items;
    for (int id = 1; id <= documents; ++id) {
        // Document 10 is a quote, as 10 % 4 is 2, and not posted.
        head.execute({id, int(types[id % std::size(types)]), "D" + QString::number(id), debtor,
                      QDate(2024, 1, 1).addDays(id % 366), int(id % 5 != 0)});
        for (int number = 1; number <= linesPerDocument; ++number) {
            const Decimal quantity(1 + (id + number) % 4);
            // Among 100 items, document 1 takes items 6 to 9.
            line.execute(
                {id, number, 1 + (id * linesPerDocument + number) % items, quantity, quantity});
        }
    }
    // Without this the next document drawn would get an id already used.
    connection.execute("set generator GEN_DOCHEAD_ID to " + QString::number(documents));
}

void addAgreements(Connection& connection, int items)
{
    Statement agreement(connection, "insert into PRICE_AGREEMENT (WPRICEID, WSTOCKID, FPRICE1,"
                                    " FUNTILQTY1, FPRICE2) values (gen_id(GEN_PRICE_ID, 1), ?, ?,"
                                    " 9, ?)");
    for (int id = 3; id <= items; id += 3)
        agreement.execute(
            {id, Decimal::fromScaled(900 + id % 4000, 2), Decimal::fromScaled(800 + id % 4000, 2)});
}

} // namespace kzo
