// Where a SOAP service and its description are found.
#pragma once

#include "platform/net/services.h"
#include "platform/net/soap_client.h"

namespace kzo::addresscheck {

// With the description, the address to call is read from it.
enum class Description { Use, Skip };

struct PublishedService {
    Service host;
    QString path;
    QString descriptionPath;
    QString serviceName;
    QString portName;

    // An empty address stands for the published one, on the host that services.ini names.
    SoapEndpoint endpoint(Description description, QString address,
                          const QString& baseFolder) const;
};

} // namespace kzo::addresscheck
