// The moment up to which the shop's orders are known, stored as "YYYYMMDD" and "HHNNSS".
#pragma once

#include <QDateTime>

namespace kzo::webshop {

// A text of another length, a part that is no number, or a date that does not exist gives the
// parts of 1 January 2008 instead.
QDate storedSyncDate(const QString& text);
// Midnight unless the text has six characters; a part that is no number is 0, and a time that
// does not exist is midnight.
QTime storedSyncTime(const QString& text);

QString syncDateText(QDate date);
QString syncTimeText(QTime time);

} // namespace kzo::webshop
