// An administration with the shipping tables, one customer and one stock item, and the built
// plug-in's page embedded in a screen.
#pragma once

#include "host/codes.h"
#include "shipping/carriers.h"
#include "shipping/settings.h"
#include "tests/support/controls.h"
#include "tests/support/test_administration.h"

namespace kzo::shipping {

class ShippingTest : public HostTest {
protected:
    ShippingTest();

    // Makes the product that the stock item selects.
    void map(const QString& code, Carrier carrier, int stockId, const QString& country = "ALL",
             Decimal amount = 0, Decimal toAmount = 0);
    // With the reference "xy-12/3" and one line of the item, of 121.00 with VAT.
    int addInvoice(int accountId, DocumentType type = DocumentType::Invoice);
    void addLine(int documentId, int stockId, Decimal quantity, Decimal price);
    int addCustomer(const QString& street, const QString& postcode, const QString& city,
                    const QString& country);

    // A new page, as the host opens it for the document.
    QWidget& openPage(int documentId, DocumentType type = DocumentType::Invoice);
    // Maps the item, and opens a new invoice of the customer.
    QWidget& prepare(const QString& code, Carrier carrier);
    // Saves the document as it stands, without the page showing itself. Gives the error, if any.
    QString post();
    QString process();

    // Columns of the document's stored parcel, and of all registered packages.
    QString stored(const QString& columns);
    QStringList registered(const QString& columns = "SSHIPMENT_IDENTCODE");
    bool isSent() { return stored("count(DDATE)") == "1"; }
    QString statusGroups();

    struct Filed {
        QString summary; // group, original name and path
        QByteArray content;
    };
    QList<Filed> attachments();

    int customer = 0;
    int item = 0;
    int invoice = 0;
    PluginLibrary plugin = loadPlugin("Parvex");
    QWidget screen;
    std::unique_ptr<PluginPage> page;
};

inline const QString noError = "(no error)";

} // namespace kzo::shipping
