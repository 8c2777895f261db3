// The buffer in which a statement's parameters or one of its rows travel.
#pragma once

#include "platform/db/firebird/attachment.h"

#include <vector>

namespace kzo::firebird {

// The description, slots and columns share one index and stay fixed after construction; only the
// buffer's contents change.
class Message {
public:
    // Has no description, an empty buffer and a null columns().
    Message() = default;
    // Takes over the description.
    explicit Message(Firebird::IMessageMetadata* described);

    Firebird::IMessageMetadata* metadata() const { return metadata_.get(); }
    // Stays valid as long as the message keeps its buffer, which is not resized after
    // construction.
    void* data() { return buffer_.data(); }
    const std::shared_ptr<const Columns>& columns() const { return columns_; }

    Value read(int index, Attachment& attachment) const;
    void write(int index, const Value& value, Attachment& attachment);

private:
    // Where one value lies in the buffer, in bytes; the null indicator has a place of its own.
    struct Slot {
        unsigned sqlType = 0;
        unsigned length = 0;
        unsigned offset = 0;
        unsigned nullOffset = 0;
        // The column was a CHAR, so readText drops its trailing blanks.
        bool isPadded = false;
    };

    template <typename Type>
    Type get(unsigned offset) const;
    template <typename Type>
    void put(unsigned offset, Type value);
    Value readText(const Slot& slot) const;
    void writeText(const Slot& slot, const Column& column, const QString& text);

    Handle<Firebird::IMessageMetadata> metadata_;
    std::shared_ptr<const Columns> columns_;
    std::vector<Slot> slots_;
    std::vector<char> buffer_;
};

} // namespace kzo::firebird
