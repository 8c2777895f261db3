// What the host tells a page about its record: a verb such as "EDIT=12" on the first line, then
// name=value lines.
#pragma once

#include "platform/text/formats.h"
#include "platform/text/lines.h"

namespace kzo {

class RecordEvent {
public:
    explicit RecordEvent(const QString& text) : lines_(text), joined_(lines_.lines().join("")) {}

    // Verbs are tested on the text without its line breaks.
    bool is(const QString& verb) const { return joined_.startsWith(verb); }
    // All that follows the verb and one more character, its "=".
    QString textAfter(const QString& verb) const { return joined_.mid(verb.size() + 1); }
    int idAfter(const QString& verb) const { return toInteger(textAfter(verb)); }

    // Of a name=value line. What is missing is empty; what is no number is 0.
    QString value(const QString& name) const { return lines_.value(name); }
    int number(const QString& name) const { return toInteger(value(name)); }
    const NameValues& lines() const { return lines_; }

private:
    NameValues lines_;
    QString joined_;
};

} // namespace kzo
