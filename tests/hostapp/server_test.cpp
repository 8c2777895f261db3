/*
 * Runs the host against a Firebird server started for the test, beside the local file
 * administration that the fixture opens. Logins go through the host's own dialog by way of logIn,
 * and the tests then look at which administration is open. A debtor added to one administration
 * serves as its mark: the list shows whether the host has switched or stayed. Failed attempts must
 * leave the open administration in place, and a lost server must not stop the host from opening a
 * file.
 */
#include "host/routines/debtor_creditor_routines.h"
#include "platform/io/files.h"
#include "tests/support/controls.h"
#include "tests/support/firebird_server.h"
#include "tests/support/host_driver.h"

#include <QProcess>

namespace kzo {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class OnAServer : public HostTest {
protected:
    // An empty reply means that no message is expected. The answers are set up before the menu
    // entry is chosen, because the dialog opens during that call; the handler runs within it, so
    // it may refer to the arguments.
    void logIn(const DatabaseAddress& address, const QString& password, const QString& reply)
    {
        user.inWindow("server", [&](QDialog& login) {
            type(login, "eServer", address.server);
            type(login, "eDatabase", address.database);
            type(login, "eUser", address.user);
            type(login, "ePassword", password);
            if (!reply.isEmpty())
                user.reads(reply);
            click(login, "bOk");
        });
        host.menu("Op een server openen");
    }

    // Declared before the host, so it is destroyed after it and the server outlives the host's
    // connection.
    FirebirdServer server;
    HostDriver host{*this, {}};
};

TEST_F(OnAServer, TheLoginIsCheckedAndTheAdministrationOpens)
{
    const DatabaseAddress office = server.administration("kantoor");
    logIn(office, "verkeerd", "onjuist");
    host.show("Debiteuren");
    EXPECT_THAT(host.rows(), IsEmpty()) << "the file administration stays open";
    // Marks the local file, so that the empty list after the next login can only come from the
    // server.
    TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Lokaal", {});

    logIn(office, FirebirdServer::password, {});
    EXPECT_EQ(link->Connection().address().server, office.server);
    host.show("Debiteuren");
    EXPECT_THAT(host.rows(), IsEmpty()) << "the local debtor is not on the server";
    TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Op de server", {});
    host.show("Debiteuren");
    EXPECT_THAT(host.rows(), SizeIs(1));
}

TEST_F(OnAServer, ALoginWithoutRightsIsRefusedAndTheOpenAdministrationStays)
{
    DatabaseAddress office = server.administration("kantoor");
    office.user = "GAST";
    // The account exists and its password is right, so the login itself succeeds and the refusal
    // comes from the missing rights.
    server.addUser(office.user, "gast");
    host.show("Debiteuren");
    TDatabaseDebtorCreditorRoutines::AddRelation(AccountType::Debtor, "Lokaal", {});
    logIn(office, "gast", "no permission");
    EXPECT_EQ(link->Connection().address().database, folder.filePath("books.fdb"));
    host.show("Debiteuren");
    EXPECT_THAT(host.rows(), SizeIs(1));
}

TEST_F(OnAServer, ALostServerIsReportedAndTheHostCarriesOn)
{
    logIn(server.administration("kantoor"), FirebirdServer::password, {});
    host.show("Debiteuren");
    // Stopped while a list is open, so the next refresh is the first to notice.
    server.stop();
    user.reads("verbinding met de database is verbroken");
    host.menu("Vernieuwen");

    user.picksFile(folder.filePath("books.fdb"));
    host.menu("Openen");
    host.show("Crediteuren");
    EXPECT_THAT(host.rows(), IsEmpty());
}

TEST_F(OnAServer, AFileInUseByAnotherProgramIsExplained)
{
    const QString shared = folder.filePath("shared.fdb");
    copyFile(builtFile("tests/template.fdb"), shared);
    QProcess other;
    other.start("isql-fb", {"-q", "-user", "SYSDBA", shared});
    // isql-fb attaches to the database named on its command line before it carries out commands.
    // Its output therefore tells that the file is in use, and opening it earlier could succeed.
    other.write("shell echo attached;\n");
    ASSERT_TRUE(other.waitForReadyRead());
    user.picksFile(shared);
    user.reads("in gebruik");
    host.menu("Openen");
    EXPECT_EQ(link->Connection().address().database, folder.filePath("books.fdb"));
    // The end of its input makes isql-fb quit, so that waiting for it comes to an end.
    other.closeWriteChannel();
    other.waitForFinished();
}

} // namespace
} // namespace kzo
