/*
 * Builds the demo under a temporary name and renames it last, so a run that stops halfway leaves
 * no new demo.fdb. The books go in as one transaction and the plug-in steps follow on the same
 * link. The time registration and the annual report come after fill has ended and its link is
 * gone.
 */
#include "demo/demo.h"

#include "host/core_link.h"
#include "host/schema/administration.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/text/lines.h"

#include <QFileInfo>

namespace kzo::demo {
namespace {

void addBooks()
{
    Transaction transaction(hostConnection());
    // History trades with the relations and the items, and the open work must come after history,
    // so this order is fixed.
    addCompany();
    addRelations();
    addStock();
    addHistory();
    addOpenWork();
    transaction.commit();
}

void fill(const QString& file, const QString& dataFolder)
{
    const TDMQXCoreLink link(
        {.database = file},
        {.program = dataFolder + "program", .base = dataFolder, .save = dataFolder + "demo"});
    addBooks();
    addYearEnd();
    addShipping();
    addAddressCheck();
    addProductFeeds();
    addFormDesigner();
    addWebshop();
}

} // namespace

void makeDemo(const QString& dataFolder)
{
    const QString folder = folderPath(dataFolder);
    const QString file = folder + "demo.fdb";
    if (QFileInfo::exists(file))
        throw Error("\"" + file + "\" bestaat al.");
    const QString unfinished = file + ".new";
    makeFolder(folder);
    // An earlier run that stopped halfway can have left this file.
    removeFile(unfinished);
    {
        // The block ends this connection before fill opens the same file.
        Connection connection({.database = unfinished}, OpenMode::Create);
        createAdministration(connection);
    }
    fill(unfinished, folder);
    addTimeRegistration(folder);
    addAnnualReport(folder);
    renameFile(unfinished, file);
}

QList<QStringList> readTable(const QString& name)
{
    QList<QStringList> rows;
    for (const QString& line : splitLines(readResource("demo/data/" + name)).mid(1))
        rows.append(line.split(u'|'));
    return rows;
}

int accountId(const QString& code)
{
    return hostConnection()
        .queryValue("select WACCOUNTID from ACCOUNT where SACCOUNTCODE = ?", {code})
        .toInt();
}

} // namespace kzo::demo
