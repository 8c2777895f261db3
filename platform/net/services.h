// The addresses of outside services that no setting names. They are the name=value lines of
// services.ini in the base folder.
#pragma once

#include <QString>

namespace kzo {

struct Service {
    QString key;
    QString fallback; // a name under ".example" where there is no public address
};

// Without a slash at the end. An address under ".example" is an error that says what to set.
QString serviceAddress(const Service& service, const QString& baseFolder);
// The other lines stay; an empty address brings the fallback back.
void setServiceAddress(const QString& key, const QString& address, const QString& baseFolder);

} // namespace kzo
