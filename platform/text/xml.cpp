/*
 * Turns bytes into a pugixml document, reads names and text from its nodes, and escapes text for
 * writing. The encoding is settled here first and the text handed on as UTF-8, so pugixml has
 * nothing to detect. Names are compared by namespace, whatever prefix a sender picked.
 */
#include "platform/text/xml.h"

#include "platform/error.h"
#include "platform/text/ansi.h"
#include "platform/text/strings.h"

#include <QRegularExpression>

namespace kzo {
namespace {

QString decodeXml(const QByteArray& bytes, const QString& subject, const QString& charset)
{
    // A mark outranks the declaration and the named charset. Bytes that do not fit it are an
    // error, not a reason to try those.
    if (const auto mark = byteOrderMarkOf(bytes)) {
        if (auto text = decodeMarkedText(bytes))
            return *std::move(text);
        throw Error(QString("%1 zegt %2 te zijn, maar is dat niet.").arg(subject, *mark));
    }
    return decodeCharset(bytes, orElse(declaredEncoding(bytes), charset));
}

bool isXmlCharacter(char32_t code)
{
    return code == '\t' || code == '\n' || code == '\r'
           || (code >= ' ' && !QChar::isNonCharacter(code));
}

} // namespace

QString declaredEncoding(const QByteArray& bytes)
{
    static const QRegularExpression declaration(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([\w-]+))");
    // The encoding is still unknown here; Latin-1 accepts every byte and leaves the ASCII of a
    // declaration as it is.
    return declaration.match(QString::fromLatin1(bytes.left(bytes.indexOf('>')))).captured(1);
}

pugi::xml_document parseXml(const QByteArray& bytes, const QString& subject, const QString& charset)
{
    // The declaration may still name the old encoding, so encoding_utf8 below has to overrule it.
    const QByteArray utf8 = decodeXml(bytes, subject, charset).toUtf8();
    pugi::xml_document document;
    const auto result = document.load_buffer(utf8.constData(), utf8.size(), pugi::parse_default,
                                             pugi::encoding_utf8);
    if (!result)
        throw Error(QString("%1 is onvolledig of geen geldige XML (%2).")
                        .arg(subject, result.description()));
    return document;
}

XmlName nameOf(pugi::xml_node element)
{
    const QByteArray name = element.name();
    const qsizetype colon = name.indexOf(':');
    // "a:b" looks for xmlns:a and "b" for xmlns, from the element outwards, so the nearest
    // declaration wins. Without one the walk ends at a null node and the namespace is empty.
    const QByteArray declaration = colon < 0 ? QByteArray("xmlns") : "xmlns:" + name.left(colon);
    pugi::xml_node scope = element;
    while (scope && !scope.attribute(declaration.constData()))
        scope = scope.parent();
    return {scope.attribute(declaration.constData()).value(), name.mid(colon + 1)};
}

pugi::xml_node childNamed(pugi::xml_node parent, const XmlName& name)
{
    return parent.find_child([&](pugi::xml_node child) { return nameOf(child) == name; });
}

QString textOf(pugi::xml_node element)
{
    QString text;
    for (const pugi::xml_node child : element) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += storedText(child.value());
    }
    return text;
}

QString xmlEscaped(const QString& text)
{
    QString escaped;
    // Whole code points are needed, or a surrogate pair would become two invalid references. "é"
    // becomes &#233; and a line break &#10;, which survives in an attribute value.
    for (const char32_t code : text.toHtmlEscaped().toUcs4()) {
        if (code >= ' ' && code <= '~' && code != '\'')
            escaped += QChar(code);
        else if (isXmlCharacter(code))
            escaped += QString("&#%1;").arg(static_cast<uint>(code));
    }
    return escaped;
}

} // namespace kzo
