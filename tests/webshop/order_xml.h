// Order documents as the shop writes them, built from a few values.
#pragma once

#include <QString>
#include <QStringList>

namespace kzo::webshop {

// Values are kept as text so that a test decides exactly what the shop wrote, such as 2.5 or 4.00.
// Setting `price` or `quantity` does not change `total`.
struct TestLine {
    QString number, quantity = "1", price = "10.00", total = "10.00", description = "Artikel";
};

// The defaults make a complete order, and a test names just what differs. Designated initializers
// must follow the order of the fields, so moving a field can break tests.
struct TestOrder {
    QString number = "W_10000001";
    QString email = "jan@voorbeeld.nl";
    QString name = "Jan Jansen";
    QString street = "Dorpsstraat", houseNumber = "1", city = "Zwolle", zip = "8011AA";
    QString country = "NL";
    bool withDelivery = false;
    // One line for BEL unless a test gives its own; `{}` makes an order without lines.
    QList<TestLine> lines{{.number = "BEL"}};
    QString dateTime = "2024-03-05 10:11:12";
    QString state = "Betaald";
};

// The text is not escaped, so markup or an entity reference in a value reaches the reader as such.
inline QString value(const QString& id, const QString& text)
{
    return "<v id=\"" + id + "\">" + text + "</v>";
}

inline QString mailOf(const TestOrder& order)
{
    QString lines;
    for (const TestLine& line : order.lines) {
        lines += "<set id=\"article\">" + value("number", line.number)
                 + value("description", line.description) + value("quantity", line.quantity)
                 + value("pricevalue", line.price) + value("linetotal", line.total) + "</set>";
    }
    // Without a delivery address the whole element is left out, rather than written empty.
    const QString delivery = order.withDelivery
                                 ? "<a id=\"deliver\">" + value("name", "Piet Jansen")
                                       + value("street", "Kade") + value("streetnr", "7")
                                       + value("city", "Kampen") + value("zip", "8261AB")
                                       + value("country", "NL") + value("telhome", "038-1") + "</a>"
                                 : QString();
    // The totals in the mail are fixed at 12.10 and 2.10 whatever the lines say, so an expected
    // document amount has to come from the lines.
    return "<mail id=\"m\"><c id=\"customer\"><a id=\"addresses\"><a id=\"billing\">"
           + value("email", order.email) + value("name", order.name) + value("street", order.street)
           + value("streetnr", order.houseNumber) + value("city", order.city)
           + value("zip", order.zip) + value("country", order.country) + value("telhome", "038-2")
           + value("remark", "Graag snel") + "</a>" + delivery + "</a></c><s id=\"session\">"
           + value("ordernumber", order.number) + "<o id=\"order\">" + value("totalUSA", "12.10")
           + value("vat_price", "2.10") + lines + "</o><t id=\"orderstatus\">"
           + value("date_time", order.dateTime) + value("order_state", order.state)
           + "</t></s></mail>";
}

inline QString documentOf(const QList<TestOrder>& orders)
{
    QString text = "<?xml version=\"1.0\"?>\n<orders>";
    for (const TestOrder& order : orders)
        text += mailOf(order) + "\n";
    return text + "</orders>";
}

} // namespace kzo::webshop
