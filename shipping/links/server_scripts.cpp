#include "shipping/links/server_scripts.h"

#include "platform/text/lines.h"
#include "shipping/links/request_tags.h"
#include "shipping/settings.h"

namespace kzo::shipping {
namespace {

// For use between double quotes.
QString phpEscaped(const QString& text)
{
    QString escaped;
    for (const uchar byte : text.toUtf8()) {
        if (byte < ' ' || byte > '~')
            escaped += QString::asprintf("\\x%02X", byte);
        else if (byte == '"' || byte == '\\' || byte == '$')
            escaped += QString(u'\\') + QChar(byte);
        else
            escaped += QChar(byte);
    }
    return escaped;
}

} // namespace

QStringList signingScript(const QString& apiKey)
{
    return {
        R"( <?php)",
        R"($onlyfromthisip = "" ; )",
        R"(if (($_SERVER["REMOTE_ADDR"] == $onlyfromthisip) or ($onlyfromthisip =="")))",
        R"( if($_GET["GebruikerId"] !="" ) )",
        R"( { )",
        R"(if ($_GET["postcodegeadresseerde"]=="") )",
        R"( { )",
        R"(   $stringtoencode =  $_GET["GebruikerId"] . urldecode($_GET["Datum"]) ; )",
        R"( } )",
        R"( else )",
        R"( { )",
        R"(   $stringtoencode =  $_GET["GebruikerId"] . urldecode($_GET["Datum"]) . $_GET["postcodegeadresseerde"] ; )",
        R"( } )",
        R"( print hash_hmac("sha256",$stringtoencode, ")" + phpEscaped(apiKey.trimmed())
            + R"(") ; )",
        R"(} )",
        R"(?> )",
    };
}

QStringList upsRelayScript()
{
    return splitLines(requestTemplate("ups_relay.php")
                          .replace("<@TEST@>", settings::upsTestAddress)
                          .replace("<@PRODUCTION@>", settings::upsProductionAddress));
}

} // namespace kzo::shipping
