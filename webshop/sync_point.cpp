/*
 * Converts the sync point between its stored texts and Qt values, putting a fixed default in place
 * of what cannot be read.
 */
#include "webshop/sync_point.h"

#include "platform/text/formats.h"

namespace kzo::webshop {

QDate storedSyncDate(const QString& text)
{
    // Each part falls back by itself: "2024xx15" becomes 15 January 2024.
    int year = 2008, month = 1, day = 1;
    if (text.size() == 8) {
        year = toInteger(text.mid(0, 4), 2008);
        month = toInteger(text.mid(4, 2), 1);
        day = toInteger(text.mid(6, 2), 1);
    }
    const QDate date(year, month, day);
    // "20240231" has readable parts but names no real day, so the whole date is replaced.
    return date.isValid() ? date : QDate(2008, 1, 1);
}

QTime storedSyncTime(const QString& text)
{
    if (text.size() != 6)
        return QTime(0, 0);
    const QTime time(toInteger(text.mid(0, 2)), toInteger(text.mid(2, 2)),
                     toInteger(text.mid(4, 2)));
    return time.isValid() ? time : QTime(0, 0);
}

QString syncDateText(QDate date)
{
    return date.toString("yyyyMMdd");
}

QString syncTimeText(QTime time)
{
    return time.toString("HHmmss");
}

} // namespace kzo::webshop
