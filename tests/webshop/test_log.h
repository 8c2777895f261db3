// A log and progress bar that keep the log's lines for the test to read.
#pragma once

#include "webshop/log.h"

#include <QStringList>

namespace kzo::webshop {

class TestLog : public Log, public Progress {
public:
    void add(const QString& line) override { lines.append(line); }
    void replaceAll(const QString& text) override { lines = QStringList{text}; }
    void start(const QString&, qint64) override {}
    void at(qint64) override {}
    QStringList lines;
};

} // namespace kzo::webshop
