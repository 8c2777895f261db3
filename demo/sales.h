// Makes sales documents as a user would enter them.
#pragma once

#include "host/codes.h"

#include <QDate>
#include <QList>

namespace kzo::demo {

struct OrderLine {
    QString stockCode;
    int quantity;
};

int addSale(DocumentType type, const QString& debtorCode, QDate date, const QString& reference,
            const QList<OrderLine>& lines);
void addLines(int documentId, const QList<OrderLine>& lines);

} // namespace kzo::demo
