#include "addresscheck/published_service.h"

namespace kzo::addresscheck {

SoapEndpoint PublishedService::endpoint(Description description, QString address,
                                        const QString& baseFolder) const
{
    const bool described = description == Description::Use;
    if (address.isEmpty())
        address = serviceAddress(host, baseFolder) + (described ? descriptionPath : path);
    return described ? SoapEndpoint{address, serviceName, portName} : SoapEndpoint{address};
}

} // namespace kzo::addresscheck
