/*
 * Builds the envelope for a call, posts it and unpacks the answer into a SoapValue. In a call,
 * post resolves the address and sends the message, then readSoapAnswer parses the body, raises a
 * fault as an Error and picks out the response element. The address is the endpoint's own URL or
 * is read from a service description at first use, and stays in address_, which error messages use
 * as well. The style in SoapInterface decides how the message is built and how the response is
 * found.
 */
#include "platform/net/soap_client.h"

#include "platform/text/xml.h"

#include <QUrl>

namespace kzo {
namespace {

using Style = SoapInterface::Style;

// Namespace names are identifiers, compared character by character: with "https" here no answer
// would match.
constexpr char envelopeSpace[] = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr char encodingSpace[] = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr char wsdlSpace[] = "http://schemas.xmlsoap.org/wsdl/";
constexpr char wsdlSoapSpace[] = "http://schemas.xmlsoap.org/wsdl/soap/";

QString parameterElement(const SoapParameter& parameter, Style style)
{
    const int* number = std::get_if<int>(&parameter.value);
    const QString type = number ? R"( xsi:type="xsd:int")" : R"( xsi:type="xsd:string")";
    // One arg call fills all places in a single pass, so a "%1" inside a value stays as it is;
    // chained calls would replace it. The name is not escaped and must be a valid element name.
    return QString("<%1%2>%3</%1>")
        .arg(parameter.name, style == Style::RpcEncoded ? type : QString(),
             number ? QString::number(*number) : xmlEscaped(std::get<QString>(parameter.value)));
}

QByteArray envelope(const SoapInterface& interface, const QString& operation,
                    const QList<SoapParameter>& parameters)
{
    QString members;
    for (const SoapParameter& parameter : parameters)
        members += parameterElement(parameter, interface.style);
    const QString message = interface.style == Style::RpcEncoded
                                ? QString(R"(<m:%1 xmlns:m="%2" soap:encodingStyle="%3">%4</m:%1>)")
                                      .arg(operation, interface.space, encodingSpace, members)
                                : QString(R"(<%1 xmlns="%2">%3</%1>)")
                                      .arg(operation, interface.typesNamespace, members);
    return QString(R"(<?xml version="1.0" encoding="%1"?>)"
                   R"(<soap:Envelope xmlns:soap="%2" xmlns:xsd="http://www.w3.org/2001/XMLSchema")"
                   R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)"
                   R"(<soap:Body>%3</soap:Body></soap:Envelope>)")
        .arg(interface.encoding, envelopeSpace, message)
        .toLatin1();
}

QString answerOf(const QString& url)
{
    // Only the host is named, which keeps the path and query of the address out of messages.
    return "Het antwoord van " + QUrl(url).host();
}

pugi::xml_node bodyOf(const pugi::xml_document& answer)
{
    // Matched by the SOAP 1.1 namespace, so a SOAP 1.2 envelope, which has another one, yields no
    // body.
    return childNamed(childNamed(answer, {envelopeSpace, "Envelope"}), {envelopeSpace, "Body"});
}

void raiseFault(const pugi::xml_document& answer, const QString& url)
{
    if (const pugi::xml_node fault = childNamed(bodyOf(answer), {envelopeSpace, "Fault"})) {
        const auto reason =
            fault.find_child([](auto child) { return nameOf(child).local == "faultstring"; });
        throw Error(
            QString("De dienst op %1 meldt een fout: %2").arg(QUrl(url).host(), textOf(reason)));
    }
}

// The values that an encoded answer refers to stand beside the response, before or after it.
pugi::xml_node responseIn(pugi::xml_node body, const SoapInterface& interface,
                          const QString& operation)
{
    const QString name = operation + "Response";
    // A literal response must lie in the types namespace; an encoded one is found by its local
    // name alone.
    if (interface.style == Style::DocumentLiteral)
        return childNamed(body, {interface.typesNamespace, name});
    // Encoded answers may put their values beside the answer, as elements with an id.
    return body.find_child([&](pugi::xml_node child) {
        return child.type() == pugi::node_element && !child.attribute("id")
               && nameOf(child).local == name;
    });
}

pugi::xml_node described(pugi::xml_node parent, const QString& kind, const QString& name)
{
    // Searches direct children only: a service that the description imports from elsewhere is not
    // found.
    return parent.find_child([&](pugi::xml_node child) {
        return nameOf(child) == XmlName{wsdlSpace, kind} && name == child.attribute("name").value();
    });
}

} // namespace

QString describedSoapAddress(const HttpResponse& response, const SoapEndpoint& endpoint)
{
    const auto description = parseXml(response.body, answerOf(endpoint.url), response.charset());
    const auto service = described(description.document_element(), "service", endpoint.service);
    const auto port = described(service, "port", endpoint.port);
    // A null pugixml node gives a null attribute, which reads as empty text, so a missing address
    // element and a missing location end in the same check.
    const QString address =
        childNamed(port, {wsdlSoapSpace, "address"}).attribute("location").value();
    if (address.isEmpty())
        throw Error(answerOf(endpoint.url) + " beschrijft de dienst " + endpoint.service
                    + " niet.");
    // Calls may carry a password.
    if (QUrl(endpoint.url).scheme() == "https" && QUrl(address).scheme() != "https")
        throw Error(answerOf(endpoint.url) + " verwijst naar een onbeveiligd adres.");
    return address;
}

SoapClient::SoapClient(SoapInterface interface, SoapEndpoint endpoint)
    : interface_(std::move(interface)), endpoint_(std::move(endpoint))
{
}

SoapValue readSoapAnswer(const HttpResponse& response, const SoapInterface& interface,
                         const QString& operation, const QString& address)
{
    // Nodes are mere pointers into their document. The returned value shares ownership of it and
    // so stays readable after this function ends.
    const auto answer = std::make_shared<const pugi::xml_document>(
        parseXml(response.body, answerOf(address), response.charset()));
    // Comes before the search for the response, which a fault lacks; the other way round, the
    // service's reason would be lost behind a general error.
    raiseFault(*answer, address);

    const pugi::xml_node element = responseIn(bodyOf(*answer), interface, operation);
    if (!element)
        throw Error(answerOf(address) + " is geen SOAP-antwoord op " + operation + ".");
    const SoapValue value(answer, element, interface.typesNamespace);
    if (interface.style == Style::DocumentLiteral)
        return value;
    // The response element of an RPC call only wraps the result: its first child element is the
    // return value, whatever its name. A response without children gives a value that does not
    // exist.
    return value.items().value(0, SoapValue(answer, {}, {}));
}

SoapValue SoapClient::call(const QString& operation, const QList<SoapParameter>& parameters)
{
    // address_ goes by reference, so the reader sees what post has filled in, whichever argument
    // is evaluated first.
    return readSoapAnswer(post(operation, parameters), interface_, operation, address_);
}

const QString& SoapClient::address()
{
    // Empty means not yet resolved. When reading the description throws, it stays empty and the
    // next call tries again.
    if (address_.isEmpty()) {
        address_ = endpoint_.service.isEmpty()
                       ? endpoint_.url
                       : describedSoapAddress(http_.get({endpoint_.url}), endpoint_);
    }
    return address_;
}

// A fault usually comes under status 500, and says more than that status does.
HttpResponse SoapClient::post(const QString& operation, const QList<SoapParameter>& parameters)
{
    const QString action = QString(interface_.action).replace("%operationName%", operation);
    const HttpRequest request{address(), {{"SOAPAction", u'"' + action + u'"'}}};
    // The address is resolved before the try, so an HttpError from fetching the description is not
    // searched for a fault.
    try {
        return http_.post(request, envelope(interface_, operation, parameters),
                          "text/xml; charset=" + interface_.encoding);
    } catch (const HttpError& failure) {
        const QByteArray& body = failure.response().body;
        pugi::xml_document answer;
        // A trial parse: a body that is no XML, such as a plain error page, skips the fault check.
        // Then, as with XML that holds no fault, the HttpError itself goes on to the caller.
        if (answer.load_buffer(body.constData(), body.size()))
            raiseFault(parseXml(body, answerOf(address_), failure.response().charset()), address_);
        throw;
    }
}

} // namespace kzo
