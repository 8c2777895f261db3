// A piece of a record's screen that has rows of its own.
#pragma once

#include <QWidget>

namespace kzo {

class RecordPart : public QWidget {
public:
    virtual void load(int id) = 0;
    // Runs inside the transaction that stores the record, and may be asked again when that fails.
    virtual void save(int /*id*/) {}
    virtual bool isChanged() const { return false; }
};

} // namespace kzo
