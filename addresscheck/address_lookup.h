// A subscriber's dealings with the postcode service: lookups, credits and remarks.
#pragma once

#include "addresscheck/kvk_page.h"
#include "addresscheck/postcode_service.h"

#include <functional>

namespace kzo::addresscheck {

class AddressLookup {
public:
    struct Login {
        QString username;
        QString Password;
    };

    // The login is asked for only when it is needed, so that a password which must be entered
    // again does not stand in the way of a VAT check.
    AddressLookup(QString baseFolder, std::function<Login()> login);

    // No answer, or one with an error text, is an Error.
    const info& find(const QString& postcode, const QString& houseNumber);
    // The service tells the credits only with a lookup, so this makes one.
    QString creditsLine();

    // Of the last lookup; nothing when it has no address of that index.
    std::optional<address> addressAt(int index) const;

    void sendRemark(const QString& remark);
    // When the service knew the postcode but not its street, it is told the street that we know.
    void sendAutomaticRemark(const KvkEntry& entry, const QString& hostStreet);

private:
    kzopostcodePortType& service();
    const info& checkedInfo() const;

    QString baseFolder_;
    std::function<Login()> login_;
    std::optional<kzopostcodePortType> aHTTPRIO;
    std::optional<info> MyInfo;
};

} // namespace kzo::addresscheck
