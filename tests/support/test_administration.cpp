/*
 * Gives a test an administration on a database file copied from a template, or on an address it
 * names, and turns query results into text for comparing. Both ways of opening end in a new core
 * link whose folders lie in the test's own temporary folder. Settings and queries go through that
 * link, so they need an open administration.
 */
#include "tests/support/test_administration.h"

#include "platform/db/sql_text.h"
#include "platform/net/services.h"

#include <QFile>

namespace kzo {

void TestAdministration::open(const QString& name)
{
    close();
    const QString file = folder.filePath(name + ".fdb");
    // An existing file is kept, so opening a name again finds the data written under it before.
    if (!QFile::exists(file))
        QFile::copy(builtFile(templateFile_), file);
    open(DatabaseAddress{.database = file}, name);
}

void TestAdministration::open(const DatabaseAddress& address, const QString& name)
{
    // make_unique runs before the assignment drops the old link, so without this the two would be
    // open together.
    close();
    link =
        std::make_unique<TDMQXCoreLink>(address, HostFolders{.program = folder.filePath("program"),
                                                             .base = folder.path(),
                                                             .save = folder.filePath(name)});
}

QStringList TestAdministration::select(const QString& sql, const Params& params)
{
    return rowsAsText(db(), sql, params);
}

QStringList rowsAsText(Connection& connection, const QString& sql, const Params& params)
{
    QStringList lines;
    for (const Row& row : connection.query(sql, params)) {
        QStringList values;
        for (int index = 0; index < row.columns().size(); ++index) {
            const Value& value = row[index];
            // Text is taken as it is; other values lose the quotes of their SQL literal, so a date
            // stands bare between the bars.
            values.append(value.holds<QString>() ? value.toText()
                                                 : sqlLiteral(value).remove(u'\''));
        }
        lines.append(values.join(u'|'));
    }
    return lines;
}

void TestAdministration::setService(const QString& key, const QString& address)
{
    setServiceAddress(key, address, link->GetLocalBaseDir());
}

PluginLibrary loadPlugin(const QString& name)
{
    return PluginLibrary(builtFile("plugins/" + name + ".kz5"));
}

} // namespace kzo
