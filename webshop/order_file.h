// The shop's order document: "<mail>" elements whose values sit in elements found by their
// attribute id, in direct children only.
#pragma once

#include "platform/text/decimal.h"

#include <QDateTime>
#include <QList>

#include <optional>
#include <variant>

namespace kzo::webshop {

struct OrderAddress {
    QString email, name, street, streetnr, city, zip, country, telhome, remark;
};

struct OrderLine {
    QString number, description;
    Decimal quantity, pricevalue, linetotal;
};

struct Order {
    OrderAddress billing;
    std::optional<OrderAddress> delivery;
    QString orderNumber;
    Decimal total, tax;
    QList<OrderLine> lines;
    bool hasStatus = false; // an "orderstatus" element
    QDateTime moment;       // its "date_time", or today: the shop's wall clock, held as UTC
    std::optional<QString> state;
};

// An order that is left out, with the reason: a mail without its addresses is told to the user
// at once, the rest goes to the log.
struct SkippedOrder {
    QString message;
    bool isTold = false;
};
// A mail without "customer": the run ends quietly after logging the block.
struct MissingCustomer {};

using OrderEntry = std::variant<Order, SkippedOrder, MissingCustomer>;

// The order file as text. A byte-order mark decides its encoding; without one, a declaration of
// UTF-8 does, and a file that breaks it is refused whole. Anything else is read as ANSI.
QString readOrderFile(const QString& path);

// Cuts the text into mail blocks. Text before the first "<mail" is ignored, but an element that it
// opens around the mails must be closed in the text, else the text was cut short; a "<error>"
// answer, anywhere, is raised with its text.
class OrderDocument {
public:
    explicit OrderDocument(QString text);

    // The next block as "<orders>" + mail + "</orders>"; empty at the end.
    QString nextBlock();
    qsizetype length() const { return length_; }
    qsizetype remaining() const { return text_.size() - position_; }

private:
    void skipToMail();

    QString text_;
    qsizetype position_ = 0;
    qsizetype length_ = 0;
};

// Each child of the block's root, read. A structure that the import cannot go on without is an
// error. No external entity is ever loaded.
QList<OrderEntry> readOrders(const QString& block, QDate today);

// "." is the separator; what is no number reads as 0.
Decimal orderNumber(const QString& text);
// "W" and the five characters after the first "_", or the first five.
QString documentNumber(const QString& orderNumber);

} // namespace kzo::webshop
