// An open, empty administration in a folder of its own, with a scripted user at the screen. The
// company is the one in make_template.cpp.
#pragma once

#include "host/core_link.h"
#include "hostapp/plugin_library.h"
#include "tests/support/checks.h"
#include "tests/support/scripted_user.h"

namespace kzo {

class TestAdministration {
public:
    // A copy of the template that the build makes in tests/, or of another one that it makes.
    explicit TestAdministration(QString templateFile = "tests/template.fdb")
        : templateFile_(std::move(templateFile))
    {
        open("books");
    }

    // Closes the open one and opens <name>.fdb, which is made when it is new.
    void open(const QString& name);
    // Closes the open one and opens `address`, such as an administration on a server, with the
    // folder <name>/ of its own.
    void open(const DatabaseAddress& address, const QString& name);
    void close() { link.reset(); }

    Connection& db() { return link->Connection(); }
    // Each row as its values joined by "|", with numbers and dates as in SQL and null as "null".
    QStringList select(const QString& sql, const Params& params = {});
    // Writes a line of services.ini.
    void setService(const QString& key, const QString& address);

    ScriptedUser user;
    QTemporaryDir folder;
    std::unique_ptr<TDMQXCoreLink> link;

private:
    QString templateFile_;
};

class HostTest : public testing::Test, public TestAdministration {};

// Each row of the query as its values joined by "|", as TestAdministration::select gives them.
QStringList rowsAsText(Connection& connection, const QString& sql, const Params& params = {});

// The built plugins/<name>.kz5.
PluginLibrary loadPlugin(const QString& name);

} // namespace kzo
