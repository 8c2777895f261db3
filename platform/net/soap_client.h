// A SOAP 1.1 client for operations with simple parameters, RPC/encoded or document/literal.
#pragma once

#include "platform/net/http_client.h"
#include "platform/net/soap_value.h"

#include <variant>

namespace kzo {

// How the operations of a port type go on the wire.
struct SoapInterface {
    enum class Style { RpcEncoded, DocumentLiteral };

    Style style;
    QString space;          // qualifies the operation of an RPC call
    QString typesNamespace; // qualifies the elements of a literal message
    QString encoding;
    QString action; // "%operationName%" stands for the operation
};

// The address to post to or, with a service and port name, that of a service description (WSDL)
// which gives it.
struct SoapEndpoint {
    QString url;
    QString service;
    QString port;
};

struct SoapParameter {
    QString name;
    std::variant<QString, int> value;
};

// The readers of what a service sends, which SoapClient uses. The address of a service names it in
// errors.
QString describedSoapAddress(const HttpResponse& description, const SoapEndpoint& endpoint);
SoapValue readSoapAnswer(const HttpResponse& response, const SoapInterface& interface,
                         const QString& operation, const QString& address);

class SoapClient {
public:
    SoapClient(SoapInterface interface, SoapEndpoint endpoint);

    // Gives the return value of an RPC call, or the response element of a literal one. A fault is
    // an Error under any HTTP status, and so is an answer that is no response to the call.
    SoapValue call(const QString& operation, const QList<SoapParameter>& parameters);

private:
    const QString& address();
    HttpResponse post(const QString& operation, const QList<SoapParameter>& parameters);

    SoapInterface interface_;
    SoapEndpoint endpoint_;
    QString address_; // a description is read once
    HttpClient http_;
};

} // namespace kzo
