/*
 * Plays the three services on loopback and builds the pages and envelopes they answer with. The
 * postcode service is a PHP script in a temporary folder, while KvK and VIES share web and are
 * told apart by path. The constructor writes their addresses to the settings in the base folder;
 * setPostcodeAnswer later points the postcode service at web as well.
 */
#include "tests/addresscheck/peers.h"

#include "platform/io/files.h"
#include "platform/net/services.h"

namespace kzo::addresscheck {

QByteArray kvkPage(const QString& name, const QString& streetLine, const QString& postcode,
                   const QString& tail)
{
    // The city is fixed whatever the postcode, so it can differ from the postcode service's.
    // Arguments go in unescaped, so callers write their own entities.
    const QStringList items{"KVK 12345678",   "Vestigingsnr. 000012345678",
                            streetLine,       postcode,
                            "Den&nbsp;Haag ", "Hoofdvestiging"};
    return QString(R"(<html><a href="/">Zoeken</a><ul><li>Menu</li></ul>)"
                   R"(<h3 class="handelsnaamHeader"><a href="/entry?id=1">%1</a></h3>)"
                   R"(<ul class="kvk-meta"> <li>%2</li></ul>%3</html>)")
        .arg(name, items.join("</li>          <li>"), tail)
        .toUtf8();
}

PeerAnswer viesAnswer(const QString& operation, const QString& members)
{
    const QString envelope =
        R"(<env:Envelope xmlns:env="http://schemas.xmlsoap.org/soap/envelope/"><env:Body>)"
        R"(<%1Response xmlns="urn:ec.europa.eu:taxud:vies:services:checkVat:types">%2</%1Response>)"
        R"(</env:Body></env:Envelope>)";
    return {.body = envelope.arg(operation, members).toUtf8(), .contentType = "text/xml"};
}

Peers::Peers(const QString& baseFolder) : baseFolder_(baseFolder)
{
    for (const QString name : {"nwkzoplexor.php", "kzopostcode.wsdl"})
        copyFile(PRACTICE_SERVICES "/" + name, scripts_.filePath(name));
    copyFile(":/tests/addresscheck/postcodes.json", scripts_.filePath("postcodes.json"));
    setKvkEntries({});
    setServiceAddress("postcode_soap", php_.url(), baseFolder);
    setServiceAddress("kvk", web.url(), baseFolder);
    setServiceAddress("vies", web.url(), baseFolder);
}

QStringList Peers::postcodeCalls() const
{
    QStringList calls;
    for (const QString& line : php_.log().split(u'\n').filter("] call "))
        calls.append(line.section("] call ", 1));
    return calls;
}

void Peers::setKvkEntries(const QMap<QString, PeerAnswer>& pages)
{
    // The map is copied into the handler, which outlives the argument.
    web.onGet("/search.ashx", [pages](const PeerRequest& request) {
        return pages.value(request.query["kvknummer"], redirectTo("/not-found"));
    });
    web.onGet("/not-found", {.body = "Niets gevonden"});
}

void Peers::setViesAnswer(const PeerAnswer& answer)
{
    web.onPost("/taxation_customs/vies/services/checkVatService", answer);
}

void Peers::setPostcodeAnswer(const PeerAnswer& answer)
{
    QByteArray description = readFile(scripts_.filePath("kzopostcode.wsdl"));
    // The description names the address for the calls, so a client that reads it would otherwise
    // not call web. The file on disk stays as it is.
    description.replace("http://postcode.example", web.url().toUtf8());
    web.onGet("/nwkzoplexor.php", {.body = description});
    web.onPost("/nwkzoplexor.php", answer);
    setServiceAddress("postcode_soap", web.url(), baseFolder_);
}

} // namespace kzo::addresscheck
