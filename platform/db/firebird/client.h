// Firebird's client interfaces with C++ ownership and our own errors. Nothing outside platform/db
// includes the headers of this folder.
#pragma once

#include "platform/db/connection.h"

#include <firebird/Interface.h>
#include <iberror.h>

#include <memory>

namespace kzo::firebird {

Firebird::IMaster& master();

// The status argument of every call: a failure comes out as a DatabaseError.
class Status : public Firebird::BaseStatusWrapper<Status> {
public:
    Status() : BaseStatusWrapper(master().getStatus()) {}
    ~Status() override { dispose(); }

    static void checkException(Status* status);
};

// The one that all calls share; we only run on the user-interface thread.
Status* status();

struct Release {
    void operator()(Firebird::IReferenceCounted* object) const { object->release(); }
};

template <typename Interface>
using Handle = std::unique_ptr<Interface, Release>;

// Calls such as commit and close give up the interface when they succeed, and only then.
template <typename Interface>
void finish(Handle<Interface>& handle, void (Interface::*call)(Status*))
{
    if (!handle)
        return;
    (handle.get()->*call)(status());
    (void)handle.release();
}

// For clean-up: when the call fails the connection is gone, and the object with it.
template <typename Interface>
void discard(Handle<Interface>& handle, void (Interface::*call)(Status*)) noexcept
{
    try {
        finish(handle, call);
    } catch (const DatabaseError&) {
        handle.reset();
    }
}

} // namespace kzo::firebird
