/*
 * Puts a client's backup in place of the open administration in stages. The chosen file is placed
 * in BACK under one fixed name, opened there over a connection of its own, stripped of unposted
 * batches and, after a yes, stamped with its highest batch number. Only after a confirmed restore
 * is there a prepared file for RequestHostCopy to ask the host to take. The mark is stored in the
 * OPREPORT table of the database itself, so it travels with the file; exportChanges and
 * changesReadyForExport later use it on the administration that is then open.
 */
#include "accountancy/accountant_backup.h"

#include "accountancy/settings.h"
#include "host/core_link.h"
#include "host/host_commands.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/io/zip.h"
#include "platform/text/formats.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kzo::accountancy {
namespace {

constexpr char markOption[] = "SACCBACKUPMARK";

QString databaseFile()
{
    return diskPath(hostConnection().address().database);
}

QString backupFolder()
{
    return QFileInfo(databaseFile()).absolutePath() + "/BACK/";
}

// Every option is written again, so that it holds only this value.
void setOption(Connection& connection, const QString& name, const QString& value)
{
    // Deleting by name first also clears duplicates, so no older value of the option can be read
    // back.
    connection.execute("delete from OPREPORT where STROPTION = ?", {name});
    connection.execute("insert into OPREPORT (WOPTIONID, STROPTION, SOPTIONVALUE, WOPTIONTYPEID) "
                       "values ("
                           + TDMQXCoreLink::GetGenUniSyntaxShort("GEN_OPREP_ID", 1) + ", ?, ?, 0)",
                       {name, value});
}

// books.fdb in the folder, in whatever case it is spelt.
QStringList backupsIn(const QString& folder)
{
    QStringList found;
    // The pattern narrows by extension only; the full name is compared below, so a books2.fdb in
    // the folder is left alone.
    for (const QString& path : filesMatching(folder, "*.FDB")) {
        if (QFileInfo(path).fileName().compare("books.fdb", Qt::CaseInsensitive) == 0)
            found.append(path);
    }
    return found;
}

// The chosen file is copied, or its databases extracted, into BACK; an earlier copy is never
// taken for it.
void placeBackup(const QString& chosen)
{
    const QString folder = backupFolder();
    makeFolder(folder);
    // The steps below remove any books.fdb from BACK before copying, so a file chosen there would
    // be gone before it was read.
    if (QFileInfo(chosen).absoluteDir() == QDir(folder))
        throw Error("Kies een backup buiten de map " + QDir::toNativeSeparators(folder) + ".");
    if (QFileInfo(chosen).suffix().toUpper() == "FDB") {
        // Where file names are case-sensitive, books.fdb and BOOKS.FDB can stand side by side, so
        // all spellings go.
        for (const QString& earlier : backupsIn(folder))
            removeFile(earlier);
        copyFile(chosen, restoredBackup());
        return;
    }
    // A damaged archive leaves the folder as it was.
    const QStringList extracted = extractArchive(chosen, "*.FDB", folder);
    // What the archive just delivered is spared. An archive without a books.fdb leaves none here,
    // and restoreBackup then reports it as missing.
    for (const QString& earlier : backupsIn(folder)) {
        if (!extracted.contains(earlier))
            removeFile(earlier);
    }
    // The archive may spell the name in any case; the restore reads it as books.FDB.
    if (const QStringList found = backupsIn(folder);
        !found.isEmpty() && !QFileInfo::exists(restoredBackup()))
        renameFile(found[0], restoredBackup());
}

struct Administration {
    QString company;
    QString bookings;
};

Administration describe(Connection& connection)
{
    return {connection.queryValue("Select SCompanyname from sysvars").toText(),
            connection.queryValue("Select count(*) from transact").toText()};
}

// Gives the mark: the last batch of the backup, whose unposted batches are dropped first.
std::optional<int> confirmBackup(Connection& backup, Desktop& desktop)
{
    const Administration open = describe(hostConnection());
    backup.execute("delete from batcon where BPOSTED = 0 ");
    const Administration restored = describe(backup);
    // Taken after the deletion, so it is the highest batch that remains: with 40 and 41 posted and
    // 42 unposted the mark is 41.
    const int mark = backup.queryValue("select Max(WBatchid) from BatCon").toInt();
    // The unposted batches are already gone when this is asked, but only from the copy in BACK,
    // which restoreBackup removes after a no.
    if (!desktop.confirm("Wilt u de administratie \n" + open.company + " boekingen(" + open.bookings
                         + ")\n vervangen met de backup van\n" + restored.company + " boekingen("
                         + restored.bookings + ")"))
        return std::nullopt;
    return mark;
}

} // namespace

QString restoredBackup()
{
    return backupFolder() + "books.FDB";
}

Restore restoreBackup(Desktop& desktop)
{
    if (!QFileInfo(databaseFile()).isFile())
        return Restore::NotDone;
    const QString last = settings::lastBackup.read();
    const auto choice = desktop.chooseFileToOpen(
        {.title = "Backup", .start = last.isEmpty() ? QString() : diskPath(last)});
    if (!choice)
        return Restore::NotDone;
    // Remembered before the question, so the next dialog starts here even when the user now says
    // no.
    settings::lastBackup.write(choice->path);
    if (!desktop.confirm("Wilt u de huidige administratie vervangen met een backup?"))
        return Restore::NotDone;
    // Outside the try: a refused or unreadable file is an error for the caller, not reported as an
    // invalid database.
    placeBackup(choice->path);

    // Still empty after the try means that the user said no. The backup's connection is local to
    // the try block, so its scope has ended before the file is removed below or the host is asked
    // to take it.
    std::optional<int> mark;
    try {
        DatabaseAddress address = hostConnection().address();
        address.database = restoredBackup();
        if (!QFileInfo(address.database).isFile())
            throw Error("Er is geen " + QFileInfo(address.database).fileName() + ".");
        Connection backup(address);
        mark = confirmBackup(backup, desktop);
        if (mark) {
            const QString batch = QString::number(*mark);
            setOption(backup, "SExportIncExport", "True");
            setOption(backup, "SExportFromBatch", batch);
            // The same number as both batch limits beside it; changesReadyForExport reads this one
            // back.
            setOption(backup, markOption, batch);
            setOption(backup, "ExportSToBatch", batch);
        }
    } catch (const std::exception& error) {
        removeFile(restoredBackup());
        desktop.tell("Geen geldige database gevonden!" + QString(error.what()));
        return Restore::NotDone;
    }
    if (!mark) {
        removeFile(restoredBackup());
        return Restore::Declined;
    }
    return Restore::Confirmed;
}

bool RequestHostCopy()
{
    return sendHostCommand("Closeopensforms1Click", "GOCOPY", HostCommand::ClearsAfterwards);
}

bool exportChanges(Desktop& desktop)
{
    // The export comes first because it works from the old mark; once the mark has moved up, the
    // bookings made so far no longer lie after it.
    if (!sendHostCommand("ToolsExport1Click", "GOEXPORT", HostCommand::ClearsAfterwards)) {
        desktop.tell("Het programma kan de wijzigingen niet exporteren. De niet verwerkte batches "
                     "en de markering blijven zoals ze waren.");
        return false;
    }
    Connection& connection = hostConnection();
    // The deletion and the new mark are committed together, so the mark always fits the batches
    // that are left.
    Transaction moving(connection);
    connection.execute("delete from batcon where BPOSTED = 0 ");
    setOption(connection, markOption,
              QString::number(connection.queryValue("select max(WBATCHID) from BATCON").toInt()));
    moving.commit();
    return true;
}

void openAdministrationFolder(Desktop& desktop)
{
    desktop.open(QUrl::fromLocalFile(QFileInfo(databaseFile()).absolutePath()));
}

int changesReadyForExport()
{
    // A mark that is not a number counts as 0, so all transactions with a batch above 0 are
    // counted. The comparison is strict: with mark 41, batch 42 counts and 41 does not.
    const int mark = toInteger(coreLink().ReadNwReportOp(markOption), 0);
    return hostConnection()
        .queryValue("Select count(WTransactionid) from transact where Wbatchid > ?", {mark})
        .toInt();
}

} // namespace kzo::accountancy
