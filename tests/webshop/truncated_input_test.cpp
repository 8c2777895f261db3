// The shop's order documents, answers and the stored sync point, cut short at every length: a
// reader gives an Error or only what the whole sample holds, and the import never stores an order
// of a cut document.
#include "platform/error.h"
#include "platform/text/ansi.h"
#include "tests/support/checks.h"
#include "tests/support/cuts.h"
#include "tests/webshop/order_xml.h"
#include "tests/webshop/test_log.h"
#include "tests/webshop/webshop_test.h"
#include "webshop/order_file.h"
#include "webshop/order_import.h"
#include "webshop/shop_requests.h"
#include "webshop/sync_point.h"

namespace kzo::webshop {
namespace {

const QDate today{2024, 3, 9};

QList<TestOrder> sampleOrders()
{
    TestOrder first{.name = "Jan Jansen-Müller"};
    first.withDelivery = true;
    first.lines = {{.number = "BEL", .quantity = "2.5", .price = "4.00", .total = "10.00"},
                   {.number = "ONBEKEND", .total = "5.00", .description = "Zadel €"}};
    TestOrder second{.number = "W_10000002", .email = "els@voorbeeld.nl", .name = "Els"};
    second.dateTime = "2024-03-06 08:00:00";
    return {first, second};
}

// What an order holds, in one line to compare.
QString summary(const Order& order)
{
    QStringList parts{order.orderNumber,
                      order.billing.name,
                      order.billing.email,
                      order.billing.zip,
                      order.delivery ? order.delivery->city : "-",
                      order.total.toPlainText(),
                      order.moment.toString(Qt::ISODate),
                      order.state.value_or("-")};
    for (const OrderLine& line : order.lines) {
        parts << line.number + " " + line.description + " " + line.quantity.toPlainText() + " "
                     + line.linetotal.toPlainText();
    }
    return parts.join("|");
}

// The orders of the text, read as the import walks it.
QStringList ordersIn(const QString& text)
{
    QStringList orders;
    OrderDocument document(text);
    for (QString block = document.nextBlock(); !block.isEmpty(); block = document.nextBlock()) {
        for (const OrderEntry& entry : readOrders(block, today)) {
            if (const auto* order = std::get_if<Order>(&entry))
                orders << summary(*order);
        }
    }
    return orders;
}

// A cut is an Error, or gives no orders or only some whole ones, in the order of the whole.
void expectWholeOrdersOnly(const QByteArray& sample, qsizetype wholeOrders, bool mayGiveSome)
{
    const QStringList whole = ordersIn(decodeText(sample));
    ASSERT_EQ(whole.size(), wholeOrders);
    for (const QByteArray& cut : cutsOf(sample)) {
        QStringList read;
        try {
            read = ordersIn(decodeText(cut));
        } catch (const Error&) {
            continue;
        }
        if (mayGiveSome)
            EXPECT_EQ(read, whole.first(std::min(read.size(), whole.size()))) << cut.size();
        else
            EXPECT_EQ(read, QStringList()) << cut.size();
    }
}

TEST(TruncatedOrderDocument, WithItsOuterElementIsAnError)
{
    expectWholeOrdersOnly(documentOf(sampleOrders()).toUtf8(), 2, false);
    // A tag in a comment before the mails is no element around them.
    QString commented = documentOf(sampleOrders());
    commented.replace("<orders>", "<!-- uit <b>shop</b> --><orders lang=\"nl\">");
    expectWholeOrdersOnly(commented.toUtf8(), 2, false);
    // A document that is only a declaration and its element, cut, holds no order either.
    expectWholeOrdersOnly("<?xml version=\"1.0\"?>\n<orders>\n</orders>", 0, false);
}

// Bare mails have no end of the whole to miss: a cut gives the mails before it, each whole.
TEST(TruncatedOrderDocument, OfBareMailsGivesWholeOrdersOnly)
{
    QString bare = "Voorwoord ";
    for (const TestOrder& order : sampleOrders())
        bare += mailOf(order) + "\r\n";
    expectWholeOrdersOnly(bare.toUtf8(), 2, true);
}

// The transport refuses an answer shorter than announced; what a reader is handed anyway gives at
// most the text after the element's start. The shop refuses a request signed with an id it did not
// hand out, and an error cut after its start tag still ends the stock run.
TEST(TruncatedAnswer, OfTheShopGivesNoTextBeyondIt)
{
    using Reader = std::optional<QString> (*)(const QString&);
    const std::tuple<Reader, QString, QString> answers[] = {
        {idIn, "<rpc><id>R7</id></rpc>", "R7</id></rpc>"},
        {errorIn, "ok<error>Ongeldige handtekening</error>", "Ongeldige handtekening</error>"},
        {errorIn, "<error>Shop dicht</error>\r\n", "Shop dicht</error>\r\n"}};
    for (const auto& [reader, whole, rest] : answers) {
        ASSERT_EQ(reader(whole), rest.left(rest.indexOf("</")));
        for (const QByteArray& cut : cutsOf(whole.toUtf8())) {
            const auto value = reader(decodeText(cut));
            EXPECT_TRUE(!value || rest.startsWith(*value)) << cut.constData();
        }
    }
}

// A stock answer cut inside its error element, or inside any tag, is no success: the run stops and
// the item is sent again next time. Cut before its first tag, it reads as the plain "ok" of a
// success, which only the transport's length check can tell apart.
TEST(TruncatedAnswer, OfAStockUpdateCutInATagIsAFault)
{
    const QString whole = "ok<error>Ongeldige handtekening</error>";
    ASSERT_EQ(stockUpdateFault(whole), "Ongeldige handtekening");
    EXPECT_EQ(stockUpdateFault("ok"), std::nullopt);
    EXPECT_EQ(stockUpdateFault("<result>1</result>"), std::nullopt);
    for (const QByteArray& cut : cutsOf(whole.toUtf8())) {
        if (cut.size() <= 2)
            continue;
        EXPECT_NE(stockUpdateFault(decodeText(cut)), std::nullopt) << cut.constData();
    }
    EXPECT_THAT(*stockUpdateFault("ok<err"), HasText("afgebroken"));
}

// A stored sync point that was cut falls back to the first one, so the next download asks for
// more orders rather than fewer; orders already imported add nothing.
TEST(TruncatedSyncPoint, FallsBackToTheStart)
{
    ASSERT_EQ(storedSyncDate("20240305"), QDate(2024, 3, 5));
    ASSERT_EQ(storedSyncTime("101112"), QTime(10, 11, 12));
    for (const QByteArray& cut : cutsOf("20240305"))
        EXPECT_EQ(storedSyncDate(QString::fromLatin1(cut)), QDate(2008, 1, 1)) << cut.size();
    for (const QByteArray& cut : cutsOf("101112"))
        EXPECT_EQ(storedSyncTime(QString::fromLatin1(cut)), QTime(0, 0)) << cut.size();
}

class TruncatedOrderFile : public WebshopTest {
protected:
    void SetUp() override { addItem("BEL", "Fietsbel", {{"WOUTPUTTAXID", 4}}); }

    std::optional<QDateTime> import(const QString& text)
    {
        OrderImport run(log, log, {});
        return run.run(text, {{2008, 1, 1}, {0, 0}});
    }

    QStringList stored()
    {
        return select("select h.SEXTERNALID, d.SEMAIL, (select count(*) from DOCLINE l"
                      " where l.WDOCID = h.WDOCID) from DOCHEAD h join DEBTOR d using (WACCOUNTID)"
                      " order by h.WDOCID");
    }

    TestLog log;
};

TEST_F(TruncatedOrderFile, StoresNoOrderOfACutDocumentAndNoHalfOrderOfCutMails)
{
    const QList<TestOrder> orders = sampleOrders();
    // Bare mails cut inside the second: the first is stored whole, the run fails.
    const QString bare = mailOf(orders[0]) + mailOf(orders[1]);
    const qsizetype inSecond = bare.indexOf("els@voorbeeld");
    EXPECT_THAT(errorOf([&] { import(bare.first(inSecond)); }), HasText("Missing mail tag"));
    const QStringList first{"W_10000001|jan@voorbeeld.nl|2"};
    EXPECT_EQ(stored(), first);
    EXPECT_EQ(select("select count(*) from DEBTOR"), QStringList{"1"});

    // A document cut in an order, between two or in its end stores nothing.
    const QString document = documentOf(orders);
    for (const QString cutBefore : {"Zadel", "\n<mail", "els@voorbeeld", "W_10000002", "ers>"}) {
        const qsizetype at = document.lastIndexOf(cutBefore);
        ASSERT_GT(at, 0) << cutBefore.toStdString();
        EXPECT_THAT(errorOf([&] { import(document.first(at)); }), HasText("onvolledig"))
            << cutBefore.toStdString();
        EXPECT_EQ(stored(), first) << cutBefore.toStdString();
    }
    EXPECT_EQ(select("select count(*) from DEBTOR"), QStringList{"1"});
    EXPECT_EQ(import(document), QDateTime({2024, 3, 6}, {8, 0}, Qt::UTC));
    EXPECT_EQ(stored(),
              (QStringList{"W_10000001|jan@voorbeeld.nl|2", "W_10000002|els@voorbeeld.nl|1"}));
}

} // namespace
} // namespace kzo::webshop
