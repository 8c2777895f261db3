// A value in a SOAP 1.1 answer. It is read by namespace, whatever the prefixes, and references
// (href) are followed. A value that is absent or nil is empty, and so are its members.
#pragma once

#include <QList>
#include <QString>

#include <pugixml.hpp>

#include <memory>

namespace kzo {

class SoapValue {
public:
    // Members are unqualified or lie in the namespace of the service's types.
    SoapValue(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node element,
              QString typesNamespace);

    bool exists() const { return !element_.empty(); }

    SoapValue operator[](const QString& member) const;
    // The elements of an array, or all members in their order.
    QList<SoapValue> items() const;

    QString text() const;
    // An empty text is 0 or false; any other that does not fit the type is an error.
    int integer() const;
    bool boolean() const;

private:
    [[noreturn]] void failAs(const QString& type) const;

    std::shared_ptr<const pugi::xml_document> document_;
    pugi::xml_node element_;
    QString typesNamespace_;
};

} // namespace kzo
