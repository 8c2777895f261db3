// What every test needs: GoogleTest that prints our types, and checks for errors and texts.
#pragma once

#include "platform/db/value.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <functional>

std::ostream& operator<<(std::ostream& stream, const QString& text);
void PrintTo(const QString& text, std::ostream* stream);
void PrintTo(const QByteArray& bytes, std::ostream* stream);
void PrintTo(const QDate& date, std::ostream* stream);
void PrintTo(const QDateTime& moment, std::ostream* stream);

namespace kzo {

void PrintTo(const Decimal& number, std::ostream* stream);
void PrintTo(const Value& value, std::ostream* stream);

// The message of the Error that the action raises, or "(no error)".
QString errorOf(const std::function<void()>& action);

// EXPECT_THAT(text, HasText("part")), for a QString or a QByteArray.
MATCHER_P(HasText, part, "holds " + testing::PrintToString(part))
{
    return arg.contains(part);
}

// Tests run in several locales; one that is about a locale names it.
class ScopedLocale {
public:
    explicit ScopedLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~ScopedLocale() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

// Tests run in several time zones; one that is about the clock changes names its zone.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const QByteArray& name);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    QByteArray previous_;
    bool wasSet_;
};

// A file of the build output, such as "bin/kzohost".
QString builtFile(const QString& name);

} // namespace kzo
