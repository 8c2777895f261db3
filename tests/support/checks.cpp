/*
 * Prints Qt and project values readably in GoogleTest's messages, turns a raised Error into text
 * that can be compared, and switches the process's time zone for the life of an object.
 */
#include "tests/support/checks.h"

#include "platform/db/sql_text.h"
#include "platform/error.h"

#include <ctime>

std::ostream& operator<<(std::ostream& stream, const QString& text)
{
    return stream << text.toStdString();
}

void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    *stream << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QDate& date, std::ostream* stream)
{
    *stream << date.toString(Qt::ISODate);
}

void PrintTo(const QDateTime& moment, std::ostream* stream)
{
    *stream << moment.toString(Qt::ISODateWithMs);
}

namespace kzo {

void PrintTo(const Decimal& number, std::ostream* stream)
{
    *stream << number.toPlainText();
}

void PrintTo(const Value& value, std::ostream* stream)
{
    *stream << sqlLiteral(value);
}

QString errorOf(const std::function<void()>& action)
{
    // Catches Error alone; another exception goes on to the test.
    try {
        action();
    } catch (const Error& error) {
        return error.message();
    }
    return "(no error)";
}

// Both members are read before the body overwrites TZ. wasSet_ tells an unset variable from an
// empty one.
ScopedTimeZone::ScopedTimeZone(const QByteArray& name)
    : previous_(qgetenv("TZ")), wasSet_(qEnvironmentVariableIsSet("TZ"))
{
    qputenv("TZ", name);
    // The C library keeps the zone it has read until tzset reads TZ again.
    tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    if (wasSet_)
        qputenv("TZ", previous_);
    else
        qunsetenv("TZ");
    tzset();
}

QString builtFile(const QString& name)
{
    return KZO_BUILD_DIR "/" + name;
}

} // namespace kzo
