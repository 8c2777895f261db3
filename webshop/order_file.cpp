/*
 * Turns the bytes of an order file into typed orders in three steps. readOrderFile settles the
 * encoding, OrderDocument refuses an error answer or a text cut short and then hands out one mail
 * block at a time, and readOrders parses such a block. Blocks are cut by plain text search, so
 * malformed XML inside a mail surfaces only when its block is parsed. Some gaps in a mail become
 * an entry that the caller can pass over; others are thrown and end the reading.
 */
#include "webshop/order_file.h"

#include "platform/error.h"
#include "platform/io/files.h"
#include "platform/text/ansi.h"
#include "platform/text/strings.h"
#include "platform/text/xml.h"
#include "webshop/shop_requests.h"

#include <QDir>
#include <QRegularExpression>

#include <pugixml.hpp>

namespace kzo::webshop {
namespace {

// Left without ">" so that a mail tag with attributes is found too.
constexpr char mailStart[] = "<mail";
constexpr char mailEnd[] = "</mail>";
constexpr char cutShort[] = "Bestand onvolledig: ";

// The element that the text before the first mail opens around the mails; empty when they stand
// bare. A tag left open there means that the text was cut short.
QString enclosingElement(QStringView prefix)
{
    // A "<" counts as a tag only before a character that can open one, or at the very end of the
    // text, where it is a tag cut off after its first character.
    static const QRegularExpression tagStart("<(?:[?!/A-Za-z_:]|\\z)");
    static const QRegularExpression name("[^\\s/>]+");
    qsizetype at = 0;
    for (auto match = tagStart.match(prefix); match.hasMatch();
         match = tagStart.match(prefix, at)) {
        const qsizetype start = match.capturedStart();
        // A comment may hold ">" itself, so it runs on to "-->".
        const bool comment = prefix.sliced(start).startsWith(u"<!--");
        const qsizetype end =
            prefix.indexOf(comment ? QStringView(u"-->") : QStringView(u">"), start);
        if (end < 0)
            throw Error(QString(cutShort) + "een tag is niet afgesloten.");
        // From <?xml version="1.0"?><orders count="2"> the declaration is passed over and the
        // second tag yields "orders".
        const QStringView tag = prefix.sliced(start + 1, end - start - 1);
        at = end;
        if (comment || tag.startsWith(u'?') || tag.startsWith(u'!') || tag.startsWith(u'/'))
            continue;
        // An element that closes itself encloses nothing, so no closing tag is demanded for it.
        return tag.endsWith(u'/') ? QString() : name.match(tag).captured();
    }
    return {};
}

pugi::xml_node child(pugi::xml_node parent, const char* id)
{
    // pugixml answers a missing child with a null node, whose value is an empty string and whose
    // own lookups are null again. Lookups can therefore be chained without a check at each step.
    return parent.find_child_by_attribute("id", id);
}

QString text(pugi::xml_node parent, const char* id)
{
    return storedText(child(parent, id).child_value());
}

OrderAddress addressOf(pugi::xml_node node)
{
    return {.email = text(node, "email"),
            .name = text(node, "name"),
            .street = text(node, "street"),
            .streetnr = text(node, "streetnr"),
            .city = text(node, "city"),
            .zip = text(node, "zip"),
            .country = text(node, "country"),
            .telhome = text(node, "telhome"),
            .remark = text(node, "remark")};
}

// Read apart and held as UTC: in local time the hour that the clock skips in spring is no moment.
QDateTime momentOf(const QString& text, QDate today)
{
    // "2024-03-31 02:30:00" splits into the date and " 02:30:00"; the space stays, which is why
    // both formats begin with one. A date alone means midnight, and a part that cannot be read
    // makes the whole moment today at midnight.
    const QString trimmed = text.trimmed();
    const QDate date = QDate::fromString(trimmed.left(10), "yyyy-MM-dd");
    const QString rest = trimmed.mid(10);
    QTime time = rest.isEmpty() ? QTime(0, 0) : QTime();
    for (const char* format : {" HH:mm:ss", " HH:mm"}) {
        if (!time.isValid())
            time = QTime::fromString(rest, format);
    }
    if (date.isValid() && time.isValid())
        return QDateTime(date, time, Qt::UTC);
    return QDateTime(today, QTime(0, 0), Qt::UTC);
}

// The order of the checks decides the outcome: no customer gives MissingCustomer, missing
// addresses or billing give a skipped order, and a missing session or order throws.
OrderEntry readOrder(pugi::xml_node mail, QDate today)
{
    const pugi::xml_node customer = child(mail, "customer");
    if (!customer)
        return MissingCustomer{};
    // The addresses are taken as the first child of the customer, whatever its id; text in that
    // place counts as missing.
    const pugi::xml_node addresses = customer.first_child();
    if (!addresses || addresses.type() != pugi::node_element)
        return SkippedOrder{"Adr tag missing!", true};
    if (!addresses.first_child())
        throw Error("Bill adr missing!");
    const pugi::xml_node billing = child(addresses, "billing");
    if (!billing)
        return SkippedOrder{"Billing tag missing!", true};
    const pugi::xml_node session = child(mail, "session");
    if (!session)
        throw Error("Session node missing!");
    const pugi::xml_node orderNode = child(session, "order");
    if (!orderNode)
        throw Error("Order node missing!");

    Order order{.billing = addressOf(billing),
                .orderNumber = text(session, "ordernumber"),
                .total = orderNumber(text(orderNode, "totalUSA")),
                .tax = orderNumber(text(orderNode, "vat_price"))};
    // Stays unset without a "deliver" element, which tells the import to leave a stored delivery
    // address alone.
    if (const pugi::xml_node deliver = child(addresses, "deliver"))
        order.delivery = addressOf(deliver);
    // The import recognises a known order by this number, so an order without one cannot be
    // stored. The message goes to the log, as isTold keeps its default.
    if (order.orderNumber.isEmpty())
        return SkippedOrder{"Bestelling zonder ordernummer van " + order.billing.name
                            + " overgeslagen!"};
    for (pugi::xml_node set : orderNode.children("set")) {
        // Only article sets that have a "number" element become lines; an empty number still
        // counts.
        if (QString(set.attribute("id").value()) != "article" || !child(set, "number"))
            continue;
        order.lines.append({.number = text(set, "number"),
                            .description = text(set, "description"),
                            .quantity = orderNumber(text(set, "quantity")),
                            .pricevalue = orderNumber(text(set, "pricevalue")),
                            .linetotal = orderNumber(text(set, "linetotal"))});
    }
    if (const pugi::xml_node status = child(session, "orderstatus")) {
        order.hasStatus = true;
        order.moment = momentOf(text(status, "date_time"), today);
        // An element that is present but empty gives an empty state, which differs from no state
        // at all.
        if (child(status, "order_state"))
            order.state = text(status, "order_state");
    } else {
        order.moment = QDateTime(today, QTime(0, 0), Qt::UTC);
    }
    return order;
}

} // namespace

QString readOrderFile(const QString& path)
{
    const QByteArray bytes = readFile(path);
    const auto refused = [&](const QString& encoding) {
        return Error("Het bestand " + QDir::toNativeSeparators(path) + " zegt " + encoding
                     + " te zijn, maar is dat niet. Er is niets ingelezen.");
    };
    // Once a mark is found there is no falling back to another encoding: the bytes decode as
    // marked or the file is refused.
    if (const auto mark = byteOrderMarkOf(bytes)) {
        if (auto text = decodeMarkedText(bytes))
            return *std::move(text);
        throw refused(*mark);
    }
    const QString declared = declaredEncoding(bytes);
    if (declared.compare("UTF-8", Qt::CaseInsensitive) != 0
        && declared.compare("UTF8", Qt::CaseInsensitive) != 0)
        return fromAnsi(bytes);
    // Reading broken UTF-8 as ANSI would still give text, but with each "é" turned into "Ã©", so
    // the file is refused instead.
    if (auto text = fromUtf8(bytes))
        return *std::move(text);
    throw refused("UTF-8");
}

OrderDocument::OrderDocument(QString text) : text_(std::move(text))
{
    // Checked first, so that an error answer is not taken for a file without orders.
    if (const auto error = errorIn(text_))
        throw Error(*error);
    // The length is measured from the first mail, so progress starts at zero whatever precedes it.
    skipToMail();
    length_ = remaining();
    // The shop closes the element around its mails last, so a text cut short anywhere lacks it.
    const qsizetype firstMail = text_.indexOf(mailStart);
    // Without a single mail the whole text is examined, so a file cut short before its first mail
    // is refused as well.
    const QString enclosing =
        enclosingElement(QStringView(text_).first(firstMail < 0 ? text_.size() : firstMail));
    const QRegularExpression closing("</" + QRegularExpression::escape(enclosing) + "\\s*>");
    if (!enclosing.isEmpty() && !text_.contains(closing))
        throw Error(QString(cutShort) + "\"</" + enclosing + ">\" ontbreekt.");
}

// The text is walked by position: cutting each block off its front would copy the rest each time.
void OrderDocument::skipToMail()
{
    // When no mail follows, the position stays just behind the last one. nextBlock then finds no
    // "<mail" there and reports the end.
    const qsizetype at = text_.indexOf(mailStart, position_);
    if (at > position_)
        position_ = at;
}

QString OrderDocument::nextBlock()
{
    if (!QStringView(text_).sliced(position_).startsWith(QLatin1String(mailStart)))
        return {};
    const qsizetype end = text_.indexOf(mailEnd, position_);
    if (end < 0)
        throw Error("Missing mail tag");
    // sizeof counts the closing null too: 8 for the seven characters of "</mail>", hence the - 1.
    const qsizetype next = end + qsizetype(sizeof mailEnd) - 1;
    // The added root makes each mail a child of the document element, which is where readOrders
    // looks.
    QString block = "<orders>" + text_.mid(position_, next - position_) + "</orders>";
    position_ = next;
    skipToMail();
    return block;
}

QList<OrderEntry> readOrders(const QString& block, QDate today)
{
    pugi::xml_document document;
    // The bytes are made here as UTF-8 and announced as such, so the parser does not have to
    // detect the encoding.
    const QByteArray bytes = block.toUtf8();
    // Without parse_doctype no entity declaration is read, so nothing outside is ever fetched.
    const pugi::xml_parse_result parsed = document.load_buffer(
        bytes.constData(), std::size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        throw Error(QString("Bestelling niet te lezen: ") + parsed.description());
    QList<OrderEntry> entries;
    for (pugi::xml_node mail : document.document_element().children()) {
        // Stray text between the elements is passed over.
        if (mail.type() == pugi::node_element)
            entries.append(readOrder(mail, today));
    }
    return entries;
}

Decimal orderNumber(const QString& text)
{
    return Decimal::parse(text.trimmed()).value_or(Decimal());
}

QString documentNumber(const QString& orderNumber)
{
    // "2024_0012345" gives "W00123". Without an underscore indexOf returns -1, so mid starts at 0
    // and "987654321" gives "W98765"; a shorter number is used whole.
    const qsizetype underscore = orderNumber.indexOf(u'_');
    return "W" + firstCharacters(orderNumber.mid(underscore + 1), 5);
}

} // namespace kzo::webshop
