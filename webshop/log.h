// What a long job tells the user as it goes: lines in a log box and a progress bar.
#pragma once

#include <QString>

namespace kzo::webshop {

class Log {
public:
    virtual ~Log() = default;
    virtual void add(const QString& line) = 0;
    virtual void replaceAll(const QString& text) = 0;
    virtual void clear() { replaceAll({}); }
};

class Progress {
public:
    virtual ~Progress() = default;
    virtual void start(const QString& caption, qint64 maximum) = 0;
    virtual void at(qint64 position) = 0;
};

} // namespace kzo::webshop
