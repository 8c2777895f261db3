// SOAP answers, service descriptions and archives, cut short at every length: each is an Error,
// and a damaged archive writes nothing.
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/io/zip.h"
#include "platform/net/soap_client.h"
#include "tests/support/checks.h"
#include "tests/support/cuts.h"

#include <QProcess>

namespace kzo {
namespace {

// The tests pass it along with a ready answer and look for its host name in each error, so that a
// message tells which service failed.
const QString address = "http://soap.example/";

// Status and content type are those of a good answer, so the cut in the body is the only thing
// that can be wrong.
HttpResponse answerOf(const QByteArray& body)
{
    return {.status = 200, .contentType = "text/xml; charset=utf-8", .body = body};
}

TEST(TruncatedInput, OfASoapAnswerIsAnError)
{
    const SoapInterface rpc{SoapInterface::Style::RpcEncoded, "urn:test", "urn:types", "UTF-8"};
    const SoapInterface literal{SoapInterface::Style::DocumentLiteral, "urn:test", "urn:types",
                                "UTF-8"};
    const QByteArray opening =
        "<?xml version='1.0' encoding='UTF-8'?><e:Envelope "
        "xmlns:e='http://schemas.xmlsoap.org/soap/envelope/'><e:Header/><e:Body>";
    const QByteArray closing = "</e:Body></e:Envelope>";
    // The samples take different routes through the reader: the first needs references to elements
    // before and after it, the second namespaces and a CDATA section.
    const std::pair<SoapInterface, QByteArray> samples[] = {
        {rpc, "<value id='b'>Bréda</value><m:askResponse xmlns:m='urn:test'><return href='#a'/>"
              "</m:askResponse><value id='a'><city href='#b'/><n>7</n></value>"},
        {literal, "<t:askResponse xmlns:t='urn:types'><t:city>Br<![CDATA[é]]>da</t:city>"
                  "<n>7</n></t:askResponse>"}};
    for (const auto& [interface, body] : samples) {
        const QByteArray whole = opening + body + closing;
        // The whole answer must read well first; otherwise the errors below could come from the
        // sample and not from the cut.
        const SoapValue value = readSoapAnswer(answerOf(whole), interface, "ask", address);
        ASSERT_EQ(value["city"].text(), "Bréda");
        ASSERT_EQ(value["n"].integer(), 7);
        // The sample ends right at the closing Envelope tag. A line end after it would spoil the
        // test, since a cut that lost only that would still be complete XML.
        for (const QByteArray& cut : cutsOf(whole)) {
            EXPECT_THAT(errorOf([&] { readSoapAnswer(answerOf(cut), interface, "ask", address); }),
                        HasText("soap.example"))
                << cut.size();
        }
    }
}

TEST(TruncatedInput, OfAServiceDescriptionIsAnError)
{
    // Ends at its closing tag without a line end, so every shorter piece is broken XML.
    const QByteArray whole =
        R"(<w:definitions xmlns:w="http://schemas.xmlsoap.org/wsdl/")"
        R"( xmlns="http://schemas.xmlsoap.org/wsdl/soap/"><w:service name="S">)"
        R"(<w:port name="P"><address location="https://soap.example/s"/>)"
        R"(</w:port></w:service></w:definitions>)";
    const SoapEndpoint endpoint{"https://soap.example/wsdl", "S", "P"};
    ASSERT_EQ(describedSoapAddress(answerOf(whole), endpoint), "https://soap.example/s");
    for (const QByteArray& cut : cutsOf(whole)) {
        EXPECT_THAT(errorOf([&] { describedSoapAddress(answerOf(cut), endpoint); }),
                    HasText("soap.example"))
            << cut.size();
    }
}

TEST(TruncatedInput, OfAnArchiveIsAnErrorThatWritesNothing)
{
    const QTemporaryDir folder;
    const QString archive = folder.filePath("archive.zip");
    // The slash at the end is needed: file names are put straight after it below.
    const QString target = folder.filePath("BACK/");
    makeFolder(target);
    // Another program makes the archive, so the reader is not tested against its own writer. One
    // entry is compressed and the other is stored as it is, which covers both ways of reading.
    ASSERT_EQ(
        QProcess::execute("/usr/bin/python3",
                          {"-c",
                           "import sys, zipfile\n"
                           "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                           "    z.writestr('books.FDB', 'the ledger ' * 40, zipfile.ZIP_DEFLATED)\n"
                           "    z.writestr('data/notes.txt', 'kept as it is')\n",
                           archive}),
        0);
    // Read before the loop, which overwrites the archive with its cuts.
    const QByteArray whole = readFile(archive);
    ASSERT_EQ(extractArchive(archive, "*", target).size(), 2);
    // The entry is named data/notes.txt but lands directly in the target, without its folder.
    ASSERT_EQ(readFile(target + "notes.txt"), "kept as it is");

    // Replaces what the good extraction wrote, so that anything written from a cut archive shows
    // as a difference.
    for (const QString name : {"books.FDB", "notes.txt"})
        writeFile(target + name, "earlier");
    // A zip file ends with the record that leads to its list of entries, so even the loss of the
    // last byte damages it.
    for (const QByteArray& cut : cutsOf(whole)) {
        writeFile(archive, cut);
        EXPECT_THAT(errorOf([&] { listArchive(archive); }), HasText(archive)) << cut.size();
        EXPECT_THAT(errorOf([&] { extractArchive(archive, "*", target); }), HasText(archive))
            << cut.size();
    }
    // One check after the loop is enough: nothing restores the target in between, so a write or a
    // leftover file from any cut would still be there.
    EXPECT_EQ(filesMatching(target, "*").size(), 2);
    for (const QString name : {"books.FDB", "notes.txt"})
        EXPECT_EQ(readFile(target + name), "earlier");
}

} // namespace
} // namespace kzo
