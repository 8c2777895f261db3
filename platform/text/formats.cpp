/*
 * Converts numbers, dates and times to and from text by the default QLocale, with formatters and
 * parsers sharing its decimal point and short date pattern. Times and flags have fixed forms. The
 * parse functions throw an Error on bad input, while toInteger gives its fallback and isTrue gives
 * false.
 */
#include "platform/text/formats.h"

#include "platform/error.h"

#include <QLocale>
#include <QRegularExpression>

namespace kzo {

QChar decimalSeparator()
{
    return QLocale().decimalPoint().front();
}

QString formatNumber(Decimal number)
{
    return number.toPlainText(decimalSeparator());
}

QString formatNumber(Decimal number, int places)
{
    return number.toFixedText(places, decimalSeparator());
}

Decimal parseNumber(const QString& text)
{
    if (const auto number = Decimal::parse(text, decimalSeparator()))
        return *number;
    throw Error("'" + text + "' is geen geldig getal.");
}

int toInteger(QStringView text, int fallback)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // A number too large for int gives the fallback as well.
    return isNumber ? number : fallback;
}

QString shortDatePattern()
{
    static const QRegularExpression year("y+");
    // Years get four digits whatever the locale says: "d-M-yy" becomes "d-M-yyyy".
    return QLocale().dateFormat(QLocale::ShortFormat).replace(year, "yyyy");
}

QString formatDate(QDate date)
{
    return QLocale().toString(date, shortDatePattern());
}

QString formatTime(QTime time)
{
    return time.toString(Qt::ISODate);
}

QString formatDateTime(QDate date, QTime time)
{
    // Midnight counts as a date without a time, so a real 00:00:00 is not shown.
    if (time.msecsSinceStartOfDay() == 0)
        return formatDate(date);
    return formatDate(date) + ' ' + formatTime(time);
}

QString formatDateTime(const QDateTime& moment)
{
    return formatDateTime(moment.date(), moment.time());
}

QDate parseDate(const QString& text)
{
    // A single "d" or "M" reads one digit or two: "dd-MM-yyyy" becomes "d-M-yyyy", which takes
    // both "5-3-2024" and "05-03-2024".
    const QString unpadded = shortDatePattern().replace("dd", "d").replace("MM", "M");
    for (const QString& pattern : {unpadded, QString("yyyy-MM-dd")}) {
        if (const QDate date = QLocale().toDate(text.trimmed(), pattern); date.isValid())
            return date;
    }
    throw Error("'" + text + "' is geen geldige datum.");
}

QTime parseTime(const QString& text)
{
    for (const char* pattern : {"H:mm:ss.z", "H:mm:ss", "H:mm"}) {
        if (const QTime time = QTime::fromString(text.trimmed(), pattern); time.isValid())
            return time;
    }
    throw Error("'" + text + "' is geen geldige tijd.");
}

QDateTime parseDateTime(const QString& text)
{
    // A wall-clock moment: in UTC, where the clock skips no hour and has none twice.
    static const QRegularExpression dateAndTime(R"(^(.+)[ T](\d+:[\d:.]+)$)");
    const auto match = dateAndTime.match(text.trimmed());
    // Without a time the moment is midnight, which reads back what formatDateTime shortens to a
    // date.
    if (!match.hasMatch())
        return parseDate(text).startOfDay(Qt::UTC);
    return {parseDate(match.captured(1)), parseTime(match.captured(2)), Qt::UTC};
}

QString flagText(bool flag)
{
    return flag ? "True" : "False";
}

bool isTrue(QStringView text)
{
    // Any other text, "1" included, is false.
    return text.compare(u"True", Qt::CaseInsensitive) == 0;
}

} // namespace kzo
