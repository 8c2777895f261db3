/*
 * Sends files to an FTP server run by the test and compares what arrives on its disk with what was
 * sent. One client logs in, changes folder and puts files over the same connection, so each step
 * depends on the folder that the previous one left.
 */
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/net/ftp_client.h"
#include "tests/support/checks.h"
#include "tests/support/ftp_peer.h"
#include "tests/support/http_peer.h"

namespace kzo {
namespace {

class Ftp : public testing::Test {
protected:
    Ftp() { writeFile(file, bytes); }

    // The name and password hold characters with a meaning in an address (`@`, `:`, `%` and a
    // space) and must reach the server as they are.
    FtpPeer peer{"shop@home", "p:ss w%rd"};
    const FtpLogin login{peer.server(), "shop@home", "p:ss w%rd"};
    QTemporaryDir folder;
    const QString file = folder.filePath("image");
    // Line ends of both kinds, a zero byte and 0xFF: a transfer in text mode would alter them.
    const QByteArray bytes = QByteArray("\0\r\n\n\xFF", 5).repeated(50'000);
    FtpClient client;
};

TEST_F(Ftp, PutsFilesUnchangedInTheCurrentFolderOverOneConnection)
{
    makeFolder(peer.path("www/my images"));
    // The file already there is longer, so its tail would remain if it were not replaced as a
    // whole.
    writeFile(peer.path("www/list.zip"), bytes + "older and longer");
    client.connect(login);
    EXPECT_TRUE(client.connected());

    // The folders build on each other: "my images/" is looked up inside "www", and "/www" starts
    // from the root again. In the file name, `;type=a` and `%41` must not be read as parts of an
    // address.
    const std::tuple<QString, QString, QString> steps[] = {
        {"", "top", "top"},
        {"www", "list.zip", "www/list.zip"},
        {"my images/", "IMG_é #1;type=a%41.jpg", "www/my images/IMG_é #1;type=a%41.jpg"},
        {"/www", "again", "www/again"},
        {"/", "root", "root"}};
    for (const auto& [target, name, arrived] : steps) {
        client.changeFolder(target);
        client.put(file, name);
        EXPECT_TRUE(readFile(peer.path(arrived)) == bytes) << arrived;
    }
    EXPECT_EQ(peer.log().count("logged in"), 1);

    client.disconnect();
    EXPECT_FALSE(client.connected());
    EXPECT_THAT(errorOf([&] { client.put(file, "late"); }), HasText("geen verbinding"));
}

TEST_F(Ftp, SaysWhyItCannotLogIn)
{
    const std::pair<FtpLogin, QString> cases[] = {
        {{peer.server(), "shop@home", "wrong"}, "wachtwoord is geweigerd"},
        {{QUrl(refusingAddress()).authority(), "a", "b"}, "geen verbinding"},
        {{"", "a", "b"}, "FTP-server een naam"},
        {{"ftp://" + peer.server(), "a", "b"}, "FTP-server een naam"}};
    for (const auto& [attempt, reason] : cases) {
        EXPECT_THAT(errorOf([&] { client.connect(attempt); }), HasText(reason));
        EXPECT_FALSE(client.connected());
    }
}

TEST_F(Ftp, StaysInItsFolderAfterARefusal)
{
    makeFolder(peer.path("www/taken"));
    client.connect(login);
    client.changeFolder("www");

    EXPECT_THAT(errorOf([&] { client.changeFolder("missing"); }), HasText("550"));
    // A line break in the name would start a second command, so it has to be refused before it is
    // sent.
    EXPECT_THAT(errorOf([&] { client.changeFolder("a\r\nDELE b"); }), HasText("mislukt"));
    EXPECT_THAT(errorOf([&] { client.put(file, "taken"); }), HasText("550"));
    // A file name may not lead to another folder; that is left to `changeFolder`.
    EXPECT_THAT(errorOf([&] { client.put(file, "../up"); }), HasText("bestandsnaam"));
    EXPECT_THAT(errorOf([&] { client.put(file + ".gone", "a"); }), HasText("image.gone"));

    // Arriving in "www" proves that neither the failed folder changes nor the failed puts moved
    // the client.
    client.put(file, "after");
    EXPECT_TRUE(QFile::exists(peer.path("www/after")));
}

} // namespace
} // namespace kzo
