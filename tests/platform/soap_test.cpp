/*
 * Runs the SOAP client against two kinds of peer: a PHP server with its own SOAP implementation,
 * and an HTTP peer that returns prepared bytes. The first shows that requests and answers are
 * understood by another stack; the second produces answers that a well-behaved server would not
 * give. Two interfaces, one RPC encoded and one document literal, are shared by the tests and
 * never changed. Most failures are checked by a word from the message, so rewording an error can
 * break a test here.
 */
#include "platform/io/files.h"
#include "platform/net/soap_client.h"
#include "tests/support/checks.h"
#include "tests/support/http_peer.h"
#include "tests/support/php_server.h"

namespace kzo {
namespace {

// The last argument is the pattern for the SOAPAction header: calling mirror sends "test#mirror",
// quotes included, as the PHP server reports back below.
const SoapInterface rpc{SoapInterface::Style::RpcEncoded, "urn:test", "urn:types", "ISO-8859-1",
                        "test#%operationName%"};
const SoapInterface literal{SoapInterface::Style::DocumentLiteral, "urn:test", "urn:types",
                            "UTF-8"};

QByteArray inEnvelope(const QByteArray& body)
{
    return "<e:Envelope xmlns:e='http://schemas.xmlsoap.org/soap/envelope/'><e:Header/><e:Body>"
           + body + "</e:Body></e:Envelope>";
}

// Each call starts a peer of its own, so one prepared answer cannot reach the next case. The
// returned value is read after that peer is gone.
SoapValue answered(const SoapInterface& interface, const PeerAnswer& answer)
{
    HttpPeer peer;
    peer.onPost("/", answer);
    return SoapClient(interface, {peer.url("/")}).call("ask", {});
}

TEST(SoapClient, IsUnderstoodByAnotherSoapStack)
{
    const QTemporaryDir folder;
    writeFile(folder.filePath("index.php"), R"(<?php
        function mirror($text, $number) {
            if ($number < 0) throw new SoapFault('Client', 'Négatief');
            $same = (object) ['text' => $text, 'type' => gettype($number)];
            return (object) ['list' => [$same, $same], 'nothing' => null,
                             'action' => $_SERVER['HTTP_SOAPACTION']];
        }
        $server = new SoapServer(null, ['uri' => 'urn:test']);
        $server->addFunction('mirror');
        $server->handle();)");
    const PhpServer php(folder.path());
    SoapClient client(rpc, {php.url("/")});
    const QString text = "<a> & \"é\" '€' 😀 %1\r\n";

    // XML 1.0 has no way to write the character 1, so the client has to leave it out: the answer
    // is compared with the text without it. The other odd characters, the line end and the %1 must
    // survive.
    const SoapValue answer = client.call("mirror", {{"text", text + '\x01'}, {"number", 7}});
    // Both entries are the same PHP object, which a server may write once and then refer to.
    // Either way both must read in full.
    ASSERT_EQ(answer["list"].items().size(), 2);
    for (const SoapValue& item : answer["list"].items()) {
        EXPECT_EQ(item["text"].text(), text);
        // Without a description the server goes by the type named in the request, so this shows
        // that 7 was sent as an integer and not as text.
        EXPECT_EQ(item["type"].text(), "integer");
    }
    EXPECT_EQ(answer["action"].text(), "\"test#mirror\"");
    EXPECT_FALSE(answer["nothing"].exists());
    EXPECT_THAT(errorOf([&] {
                    client.call("mirror", {{"text", ""}, {"number", -1}});
                }),
                HasText("Négatief"));
}

TEST(SoapClient, ReadsByNamespaceWithReferencesAndInTheDeclaredEncoding)
{
    const QByteArray latin1 = "<?xml version='1.0' encoding='ISO-8859-1'?>";
    const QByteArray plain = "<askResponse xmlns='urn:types'><city>Br\xE9"
                             "da</city></askResponse>";
    // In the first case the XML declaration wins over the charset in the header; in the second
    // there is no declaration and the header decides. The third has a city in another namespace
    // that must be passed over, and joins Br, é and da across the CDATA section. The last follows
    // return to a and its city to b, so a target may stand before or after its reference.
    const std::pair<SoapInterface, PeerAnswer> cases[] = {
        {literal, {.body = latin1 + inEnvelope(plain), .contentType = "text/xml; charset=utf-8"}},
        {literal, {.body = inEnvelope(plain), .contentType = "text/xml; charset=windows-1252"}},
        {literal,
         {.body = inEnvelope("<t:askResponse xmlns:t='urn:types' xmlns='urn:other'><city>No</city>"
                             "<t:city>Br<![CDATA[é]]>da</t:city></t:askResponse>")}},
        {rpc,
         {.body = inEnvelope("<value id='b'>Bréda</value>"
                             "<m:askResponse xmlns:m='urn:test'><return href='#a'/></m:askResponse>"
                             "<value id='a'><city href='#b'/></value>")}}};
    for (const auto& [interface, answer] : cases)
        EXPECT_EQ(answered(interface, answer)["city"].text(), "Bréda") << answer.body.constData();
}

TEST(SoapClient, TakesNoFailureForAnAnswer)
{
    const QByteArray fault = inEnvelope("<e:Fault><faultstring>BUSY</faultstring></e:Fault>");
    const auto response = [](const QByteArray& members) {
        return inEnvelope("<askResponse xmlns='urn:types'>" + members + "</askResponse>");
    };
    // A fault counts under status 200 as well as 500. Chopping ten bytes cuts into the closing
    // Envelope tag, while CutShort ends the delivery itself early. A reference to itself must end
    // in an error and not in an endless search.
    const std::pair<PeerAnswer, QString> cases[] = {
        {{200, fault}, "BUSY"},
        {{500, fault}, "BUSY"},
        {{503, "<html><body>Down</body></html>"}, "503"},
        {{200, "Welcome!"}, "geen geldige XML"},
        {{200, response("").chopped(10)}, "onvolledig"},
        {{.body = response(""), .delivery = PeerAnswer::Delivery::CutShort}, "onvolledig"},
        {{200, "<html/>"}, "geen SOAP-antwoord"},
        {{200, inEnvelope("<askResponse xmlns='urn:other'/>")}, "geen SOAP-antwoord"},
        {{200, response("<count href='#gone'/>")}, "verwijst"},
        {{200, response("<count id='self' href='#self'/>")}, "verwijst"},
        {{200, response("<count>many</count>")}, "geen geheel getal"}};
    // Reading the number belongs inside errorOf: the text "many" is only wrong once an integer is
    // asked for.
    for (const auto& [answer, reason] : cases)
        EXPECT_THAT(errorOf([&] { answered(literal, answer)["count"].integer(); }),
                    HasText(reason));
}

TEST(SoapClient, FindsItsAddressInTheDescriptionButNeverAnUnprotectedOne)
{
    HttpPeer peer;
    const QString description = R"(
        <w:definitions xmlns:w="http://schemas.xmlsoap.org/wsdl/"
                       xmlns="http://schemas.xmlsoap.org/wsdl/soap/"><w:service name="S">
          <w:port name="Plain"><address location="http://127.0.0.1/"/></w:port>
          <w:port name="Safe"><address location="%1"/></w:port>
        </w:service></w:definitions>)";
    peer.onGet("/wsdl", {.body = description.arg(peer.url("/soap")).toUtf8()});
    peer.onPost("/soap", {.body = inEnvelope("<askResponse/>")});

    SoapClient client(rpc, {peer.url("/wsdl"), "S", "Safe"});
    // An empty response element is a valid answer without a value, not an error.
    EXPECT_FALSE(client.call("ask", {}).exists());
    client.call("ask", {});
    // Two calls fetch the description once: the client keeps the address it found.
    EXPECT_EQ(peer.requests("/wsdl").size(), 1);
    EXPECT_EQ(peer.requests("/soap").size(), 2);

    for (const auto& [port, reason] : {std::pair{"Plain", "onbeveiligd"}, {"None", "beschrijft"}}) {
        // Made outside errorOf, so the constructor must not fail; the port is looked up and
        // refused at the first call. Plain has an http address, and None is not in the
        // description.
        SoapClient misled(rpc, {peer.url("/wsdl"), "S", port});
        EXPECT_THAT(errorOf([&] { misled.call("ask", {}); }), HasText(reason));
    }
}

} // namespace
} // namespace kzo
