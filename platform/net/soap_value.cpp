/*
 * Reads typed values out of a parsed answer, each value pairing a node with shared ownership of
 * its document. The constructor resolves a reference and empties a nil element; operator[] and
 * items build their results through it, so both rules hold at every level. The typed readers start
 * from text() and report bad input through failAs.
 */
#include "platform/net/soap_value.h"

#include "platform/error.h"
#include "platform/text/xml.h"

namespace kzo {
namespace {

pugi::xml_node referent(pugi::xml_node element)
{
    const std::string_view reference = element.attribute("href").value();
    if (!reference.starts_with('#'))
        return element;
    const pugi::xml_node target = element.root().find_node(
        [id = reference.substr(1)](auto node) { return node.attribute("id").value() == id; });
    // A failed search gives a null node, which is no element either. A target with its own href is
    // refused, so references cannot run in circles.
    if (target.type() != pugi::node_element || target.attribute("href"))
        throw Error("Het antwoord van de dienst verwijst naar een waarde die er niet in staat.");
    return target;
}

bool isNil(pugi::xml_node element)
{
    return element.find_attribute([](pugi::xml_attribute attribute) {
        return std::string_view(attribute.name()).ends_with(":nil") && attribute.as_bool();
    });
}

} // namespace

SoapValue::SoapValue(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node element,
                     QString typesNamespace)
    : document_(std::move(document)), element_(referent(element)),
      typesNamespace_(std::move(typesNamespace))
{
    // Tested after the reference is followed, so a nil mark on the target counts.
    if (isNil(element_))
        element_ = {};
}

SoapValue SoapValue::operator[](const QString& member) const
{
    const pugi::xml_node qualified = childNamed(element_, {typesNamespace_, member});
    return {document_, qualified ? qualified : childNamed(element_, {{}, member}), typesNamespace_};
}

QList<SoapValue> SoapValue::items() const
{
    QList<SoapValue> values;
    for (const pugi::xml_node child : element_) {
        if (child.type() == pugi::node_element)
            values.emplaceBack(document_, child, typesNamespace_);
    }
    return values;
}

QString SoapValue::text() const
{
    return textOf(element_);
}

int SoapValue::integer() const
{
    const QString digits = text();
    bool isNumber = false;
    const int number = digits.toInt(&isNumber);
    // toInt gives 0 on failure, the result for empty text. A number beyond int, such as
    // 3000000000, fails here too.
    if (!isNumber && !digits.isEmpty())
        failAs("geheel getal");
    return number;
}

bool SoapValue::boolean() const
{
    const QString word = text().trimmed();
    if (word == "true" || word == "1")
        return true;
    if (word != "false" && word != "0" && !word.isEmpty())
        failAs("ja of nee");
    return false;
}

void SoapValue::failAs(const QString& type) const
{
    throw Error(QString("In het antwoord van de dienst is \"%1\" geen %2: %3")
                    .arg(nameOf(element_).local, type, text()));
}

} // namespace kzo
