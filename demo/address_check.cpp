// Subscribes the demo to the services of scripts/practice-services.
#include "addresscheck/settings.h"
#include "demo/demo.h"
#include "host/core_link.h"

namespace kzo::demo {

void addAddressCheck()
{
    namespace settings = addresscheck::settings;
    settings::enabled.write(true);
    settings::user.write("demo");
    settings::password.write("demo");
    for (const Service& service : {settings::postcodeHost, settings::kvkHost})
        setServiceAddress(service.key, "http://127.0.0.1:8412", coreLink().GetLocalBaseDir());
}

} // namespace kzo::demo
