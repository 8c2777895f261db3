// The built Morvane.kz5 on an administration with stock items, and the shop's list.
#pragma once

#include "host/routines/debtor_creditor_routines.h"
#include "host/routines/document_routines.h"
#include "host/routines/stock_routines.h"
#include "tests/support/controls.h"
#include "tests/support/test_administration.h"
#include "webshop/feeds/schema.h"

namespace kzo::webshop {

class WebshopTest : public HostTest {
protected:
    int addItem(const QString& code, const QString& description, Fields more = {})
    {
        return TDataBaseStockRoutines::AddStockItem(code, description, std::move(more));
    }

    void addToShop(int item)
    {
        feeds::ensureSelectionTable();
        db().execute("insert into CATALYNE (WCATALYNAID, WSTOCKID, BSELECTED, SEXPORTNAME)"
                     " values (gen_id(GEN_CATALYN, 1), ?, 1, 'MORVANE')",
                     {item});
    }

    // Documents with a line of the item: unposted, an invoice of 2, a purchase of 5 and a quote of
    // 1, which count, and a credit note of 50 and a posted invoice of 100, which do not.
    void addDocuments(int item)
    {
        const int debtor = TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Jan");
        for (const auto& [type, quantity, posted] : {std::tuple{DocumentType::Invoice, 2, false},
                                                     {DocumentType::Purchase, 5, false},
                                                     {DocumentType::Quote, 1, false},
                                                     {DocumentType::CreditNote, 50, false},
                                                     {DocumentType::Invoice, 100, true}}) {
            const int document = TDataBaseDocumentRoutines::AddDocument(type, debtor, "");
            TDataBaseDocumentRoutines::AddDocLineStock(document, item, 4, Decimal(quantity),
                                                       Decimal(1));
            db().execute("update DOCHEAD set BPOSTED = ? where WDOCID = ?",
                         {int(posted), document});
        }
    }

    QStringList inShop()
    {
        return select("select s.SSTOCKCODE from CATALYNE c join STOCK s using (WSTOCKID)"
                      " where c.SEXPORTNAME = 'MORVANE' order by s.SSTOCKCODE");
    }

    // Opens the settings form through the plug-in's menu entry.
    void openSettings(std::function<void(QDialog&)> script)
    {
        user.inWindow("Morvane", std::move(script));
        plugin.menu();
    }

    PluginLibrary plugin = loadPlugin("Morvane");
};

} // namespace kzo::webshop
