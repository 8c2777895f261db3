// The built Plexor.kz5 on an administration that subscribes to the postcode service.
#pragma once

#include "addresscheck/settings.h"
#include "tests/addresscheck/peers.h"
#include "tests/support/controls.h"
#include "tests/support/test_administration.h"

namespace kzo::addresscheck {

class PluginTest : public HostTest {
protected:
    PluginTest()
    {
        settings::user.write(subscriber);
        settings::password.write(subscriberPassword);
    }

    Peers peers{link->GetLocalBaseDir()};
    PluginLibrary plugin = loadPlugin("Plexor");
};

} // namespace kzo::addresscheck
