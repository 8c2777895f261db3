/*
 * Finds the time database, opens it and fills a new one with tables. The address starts from
 * defaults that the shared settings file may override, and it is then handed to openTimeDatabase.
 * Failures become errors with a Dutch text for the user.
 */
#include "accountancy/time_database.h"

#include "accountancy/settings_files.h"
#include "host/core_link.h"
#include "platform/db/script.h"
#include "platform/io/files.h"
#include "platform/io/secret_box.h"

namespace kzo::accountancy {

DatabaseAddress timeDatabaseAddress()
{
    DatabaseAddress address{.database = coreLink().GetProgramDir() + "TIDORA.FDB",
                            .user = "sysdba"};
    IniFile shared = IniFile::shared();
    if (!shared.load())
        return address;
    // A missing or empty setting leaves the default in the field.
    const auto take = [&](const char* key, QString& field) {
        if (const QString value = shared.value(key); !value.isEmpty())
            field = value;
    };
    take("database", address.database);
    take("username", address.user);
    take("password", address.password);
    take("server", address.server);
    // The password may be kept protected; a value in clear text still works.
    const auto password = coreLink().secrets().reveal(address.password);
    // Going on with an unreadable password would only fail later, at the connection, with a less
    // useful message.
    if (!password)
        throw Error("Het wachtwoord van de tijdsregistratie in \"" + shared.path()
                    + "\" kan niet worden gelezen. Vul \"password\" opnieuw in.");
    address.password = *password;
    return address;
}

std::unique_ptr<Connection> openTimeDatabase(const DatabaseAddress& address)
{
    try {
        return std::make_unique<Connection>(address);
    } catch (const DatabaseError& error) {
        throw Error("De tijdsregistratie kan haar database \"" + address.toText()
                    + "\" niet openen.\n" + error.message());
    }
}

void createTimeTables(Connection& connection)
{
    runScript(connection, readResource("accountancy/time_database.sql"));
}

QString administrationIdentity()
{
    // Server and path are joined without a separator: "srv" and "c:\a.fdb" give "SRVC:\A.FDB".
    // Upper case makes spellings that differ only in case the same identity.
    const DatabaseAddress& host = coreLink().ConnectionItem();
    return (host.server + host.database).toUpper();
}

} // namespace kzo::accountancy
