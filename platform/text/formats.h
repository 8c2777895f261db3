// Numbers and dates as the user's regional settings (the default QLocale) write them. Wire and
// file formats that fix a separator use Decimal's and QDateTime's own functions instead.
#pragma once

#include "platform/text/decimal.h"

#include <QDateTime>
#include <QString>

namespace kzo {

QChar decimalSeparator();

// No thousands separators are written or accepted.
QString formatNumber(Decimal number);
QString formatNumber(Decimal number, int places);
Decimal parseNumber(const QString& text);

// The fallback stands in for a text that is no 32-bit decimal integer.
int toInteger(QStringView text, int fallback = 0);

// The short date, always with a four-digit year.
QString shortDatePattern();
QString formatDate(QDate date);
QString formatTime(QTime time);
// Midnight is written as the date alone.
QString formatDateTime(QDate date, QTime time);
QString formatDateTime(const QDateTime& moment);

// These also accept ISO 8601; anything else is an error.
QDate parseDate(const QString& text);
QTime parseTime(const QString& text);
// A wall-clock moment, held as UTC so that every hour of the clock exists.
QDateTime parseDateTime(const QString& text);

// Flags are stored as "True" and "False".
QString flagText(bool flag);
bool isTrue(QStringView text);

} // namespace kzo
