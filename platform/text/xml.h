// What pugixml leaves to its callers: encodings, namespaces and QString. It never loads entities.
#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

namespace kzo {

// Decodes by the byte-order mark, else the declaration, else the charset that the transport named.
// Bytes that are no XML, or are cut short, give an Error that begins with the subject.
pugi::xml_document parseXml(const QByteArray& bytes, const QString& subject,
                            const QString& charset = {});

// The encoding that the declaration at the start of the bytes names; empty without one.
QString declaredEncoding(const QByteArray& bytes);

struct XmlName {
    QString space; // the namespace itself, not its prefix
    QString local;

    bool operator==(const XmlName&) const = default;
};

XmlName nameOf(pugi::xml_node element);
// The first child element of that name, or a null node.
pugi::xml_node childNamed(pugi::xml_node parent, const XmlName& name);
// The element's own text and CDATA sections, joined.
QString textOf(pugi::xml_node element);

// For element text and attribute values. The result is ASCII and so fits every encoding; characters
// that XML cannot carry are left out.
QString xmlEscaped(const QString& text);

} // namespace kzo
