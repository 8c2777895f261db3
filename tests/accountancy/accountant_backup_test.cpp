/*
 * Tests how an office takes over a client's backup and sends its corrections back. The fixture
 * prepares two databases with different company names, so company() tells which of them is in
 * place after each attempt. Most tests go through readIn(), which scripts the answers first and
 * then opens the dialog from the host's menu; the others open it from the time window or straight
 * from the plug-in. The outcome is read from the open administration, from the BACK and Export
 * folders and from the batch marks among the report options.
 */
#include "host/journal_batch.h"
#include "hostapp/batch_posting.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/io/zip.h"
#include "platform/text/lines.h"
#include "tests/accountancy/accountancy_test.h"
#include "tests/support/host_driver.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

namespace kzo::accountancy {
namespace {

constexpr char menuEntry[] = "Tijdregistratie en jaarwerk";
constexpr char dialogTitle[] = "Tidora setup and process";
constexpr char replaceQuestion[] = "Wilt u de huidige administratie vervangen met een backup?";

// The client's administration as the client sent it: two posted batches and one unposted.
class AccountantBackup : public AccountancyTest {
protected:
    // Prepares the office's own administration first and then the client's file, a copy of the
    // template in a folder of its own. The office's has accounts but no bookings, which is why the
    // question in readIn() counts 0 for it.
    AccountantBackup()
    {
        db().update("SYSVARS", {{"SCOMPANYNAME", "Kantoorklant"}}, {"WSYSVARSID", 1});
        accounts =
            addAccounts({{"1100", AccountType::CashAndBank}, {"8000", AccountType::Ledger, true}});
        backup = folder.filePath("ontvangen/klant.FDB");
        makeFolder(folder.filePath("ontvangen"));
        QFile::copy(builtFile("tests/template.fdb"), backup);
        Connection client({.database = backup});
        client.update("SYSVARS", {{"SCOMPANYNAME", "Fietsen Jansen"}}, {"WSYSVARSID", 1});
        // The client's accounts get the ids that the office's accounts already have, so the
        // accounts map stays valid after the takeover, when the first test books on it.
        for (const auto& [code, type, isResult] : {std::tuple{"1100", 3, 0}, {"8000", 0, 1}})
            client.insert("ACCOUNT", {{"WACCOUNTID", accounts[code]},
                                      {"SACCOUNTCODE", code},
                                      {"WACCOUNTTYPEID", type},
                                      {"BINCOMEEXPENSE", isResult}});
        // Batches 7 and 8 each get two lines that cancel out, 100 and -100, dated 7 and 8
        // February. That makes the four bookings which the question in readIn() mentions; batch 9
        // adds none.
        for (const auto& [batch, posted] : {std::pair{7, 1}, {8, 1}, {9, 0}}) {
            client.insert("BATCON",
                          {{"WBATCHID", batch}, {"WBATCHTYPEID", 4}, {"BPOSTED", posted}});
            // The lines of an unposted batch are not in the ledger yet.
            for (const auto& [code, amount] : {std::pair{"1100", 100}, {"8000", -100}}) {
                if (posted)
                    client.insert("TRANSACT", {{"WTRANSACTIONID", client.nextId("GEN_TRANSACT_ID")},
                                               {"WBATCHID", batch},
                                               {"WACCOUNTID", accounts[code]},
                                               {"DDATE", QDate(2024, 2, batch)},
                                               {"FAMOUNT", amount}});
            }
        }
        // The batches were inserted with fixed numbers, so the generator has to catch up. The next
        // batch posted then gets 10, as the first test expects.
        client.execute("set generator GEN_BATCH_ID to 9");
    }

    // Reads the file in from the host's menu, answering both questions with Yes.
    void readIn(HostDriver& host, const QString& file, const QString& outcome = {})
    {
        // The handler is registered before the menu opens the dialog, and within it the answers
        // are registered before the click that raises the questions. A non-empty outcome is the
        // message expected in place of the second question, for a file that cannot be taken over.
        user.inWindow(dialogTitle, [&](QDialog& dialog) {
            choose(dialog, "PageControl1", "Boekhoudersbackup");
            user.picksFile(file);
            user.answers(replaceQuestion, ModalResult::Yes);
            if (outcome.isEmpty())
                user.answers("Wilt u de administratie \nKantoorklant boekingen(0)\n vervangen met "
                             "de backup van\nFietsen Jansen boekingen(4)",
                             ModalResult::Yes);
            else
                user.reads(outcome);
            click(dialog, "Button3");
            click(dialog, "BitBtn1");
        });
        host.menu(menuEntry);
        // Runs the events still queued when the menu call returns, before the caller looks at the
        // result.
        QCoreApplication::processEvents();
    }

    QString company() { return db().queryValue("select SCOMPANYNAME from SYSVARS").toText(); }
    QString backFolder() { return folder.filePath("BACK"); }

    QString backup;
    // Account ids by code, the same in both databases.
    QMap<QString, int> accounts;
};

// Follows the whole round trip: take the backup over, book a correction, export it and compare the
// file line by line.
TEST_F(AccountantBackup, TakesABackupOverAndExportsExactlyTheCorrection)
{
    // Kept to prove byte for byte that reading the backup in leaves the client's file alone.
    const QByteArray sent = readFile(backup);
    HostDriver host(*this, {"Tidora"});
    readIn(host, backup);
    EXPECT_EQ(company(), "Fietsen Jansen") << "the host took the backup over";
    EXPECT_EQ(readFile(backup), sent) << "the chosen file is never changed";
    EXPECT_EQ(QDir(folder.path()).entryList({"books-vervangen-*.fdb"}, QDir::Files).size(), 1)
        << "the replaced administration is kept";
    EXPECT_FALSE(QFileInfo::exists(backFolder() + "/books.FDB"));
    // Unposted batch 9 did not survive the takeover.
    EXPECT_EQ(select("select WBATCHID from BATCON order by 1"), (QStringList{"7", "8"}));
    // With batch 9 gone, 8 is the highest batch. The export bounds and the backup mark all stand
    // there, so whatever is posted later counts as the office's correction.
    EXPECT_EQ(select("select STROPTION, SOPTIONVALUE from OPREPORT where STROPTION in "
                     "('SExportIncExport', 'SExportFromBatch', 'SACCBACKUPMARK', "
                     "'ExportSToBatch') order by WOPTIONID"),
              (QStringList{"SExportIncExport|True", "SExportFromBatch|8", "SACCBACKUPMARK|8",
                           "ExportSToBatch|8"}));

    // A correction, booked through the journal.
    const QString batch = journalBatchTable(4);
    // Both lines share linkedId 1 and cancel out, 25 against -25, so they form one balanced
    // booking.
    appendBatchLine(batch, {.lineId = 1,
                            .linkedId = 1,
                            .reference = "CORR",
                            .accountId = accounts["8000"],
                            .description = "Correctie",
                            .amount = 25,
                            .date = {2024, 3, 1}});
    appendBatchLine(batch, {.lineId = 2,
                            .linkedId = 1,
                            .reference = "CORR",
                            .accountId = accounts["1100"],
                            .description = "Correctie",
                            .amount = -25,
                            .date = {2024, 3, 1}});
    EXPECT_EQ(postJournalBatch(db(), batch), 10);
    // An unposted batch beside the correction, to show that the export leaves it out of the file
    // and clears it away.
    db().insert("BATCON", {{"WBATCHID", 11}, {"WBATCHTYPEID", 4}, {"BPOSTED", 0}});

    user.inWindow(dialogTitle, [&](QDialog& dialog) {
        // The two lines of batch 10. The four of batches 7 and 8 lie at or below the mark and are
        // not counted; after the export the mark has moved on and the count is 0.
        EXPECT_EQ(textOf(dialog, "Label6"), "Transacties klaar voor export 2");
        click(dialog, "BitBtn8");
        EXPECT_EQ(textOf(dialog, "Label6"), "Transacties klaar voor export 0");
        click(dialog, "BitBtn1");
    });
    host.menu(menuEntry);
    EXPECT_EQ(user.opened, QList<QUrl>{QUrl::fromLocalFile(folder.path())});
    EXPECT_EQ(select("select WBATCHID from BATCON order by 1"), (QStringList{"7", "8", "10"}))
        << "the unposted batch went after the export";
    // The file lands in the Export subfolder, although the folder opened for the user is the
    // administration's own.
    const QStringList files = filesMatching(folder.filePath("Export"), "*.txt");
    ASSERT_EQ(files.size(), 1);
    // A heading and one line for each booking, separated by tabs, with ISO dates and a decimal
    // point whatever the user's locale.
    EXPECT_EQ(
        splitLines(readTextFile(files[0])),
        (QStringList{"Batch\tJournal\tLine\tBooking\tAccount\tDate\tReference\tDescription\tAmount",
                     "10\t4\t1\t1\t8000\t2024-03-01\tCORR\tCorrectie\t25.00",
                     "10\t4\t2\t1\t1100\t2024-03-01\tCORR\tCorrectie\t-25.00"}));
}

TEST_F(AccountantBackup, ReadsABackupInsideAnArchiveWhateverTheCaseOfItsName)
{
    const QString archive = folder.filePath("ontvangen/backup.zip");
    const QString named = folder.filePath("ontvangen/BOOKS.fdb");
    // The copy gives the database the name to be found in the archive, with the case the reverse
    // of books.FDB.
    QFile::copy(backup, named);
    packFile(archive, named);
    HostDriver host(*this, {"Tidora"});
    readIn(host, archive);
    EXPECT_EQ(company(), "Fietsen Jansen");
}

// Tries four unusable files in a row against one host: a text named as a database, a sound archive
// without books.FDB, an archive whose entry name points outside the folder, and a text named as an
// archive.
TEST_F(AccountantBackup, LeavesTheAdministrationAsItWasForABrokenFileOrArchive)
{
    const QString broken = folder.filePath("ontvangen/kapot.fdb");
    writeFile(broken, "geen database");
    const QString archive = folder.filePath("ontvangen/kapot.zip");
    writeFile(archive, "geen archief");
    const QString other = folder.filePath("ontvangen/andere.zip");
    // Holds a good database, but under the name klant.FDB, so the refusal is about the name and
    // not the content.
    packFile(other, backup);
    const QString climbing = folder.filePath("ontvangen/omhoog.zip");
    // Python's zipfile writes the entry name as given, so the archive really contains ../x.FDB.
    // The assertion stops the test if Python could not make it.
    ASSERT_EQ(QProcess::execute("/usr/bin/python3", {"-c",
                                                     "import sys, zipfile\n"
                                                     "with zipfile.ZipFile(sys.argv[1], 'w') as z: "
                                                     "z.writestr('../x.FDB', 'geen database')",
                                                     climbing}),
              0);
    HostDriver host(*this, {"Tidora"});
    readIn(host, broken, "Geen geldige database gevonden!");
    readIn(host, other, "Geen geldige database gevonden!Er is geen books.FDB.");
    readIn(host, climbing, "Geen geldige database gevonden!Er is geen books.FDB.");
    EXPECT_EQ(readFile(backFolder() + "/x.FDB"), "geen database") << "it stays inside BACK";
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("x.FDB")));
    readIn(host, archive, "kapot.zip");
    EXPECT_EQ(company(), "Kantoorklant");
    EXPECT_EQ(readFile(broken), "geen database");
    EXPECT_EQ(QDir(backFolder()).entryList({"books.FDB"}, QDir::Files), QStringList{});
    // No copy of the replaced administration exists, as no attempt got as far as replacing it.
    EXPECT_EQ(QDir(folder.path()).entryList({"books-vervangen-*"}, QDir::Files), QStringList{});
}

// The damage sits in the second entry, after a sound books.FDB, so a reader that put files in
// place one by one would already have overwritten the earlier backup.
TEST_F(AccountantBackup, ADamagedArchiveLeavesTheEarlierBackupAsItWas)
{
    makeFolder(backFolder());
    writeFile(backFolder() + "/books.FDB", "eerder");
    const QString archive = folder.filePath("ontvangen/half.zip");
    ASSERT_EQ(
        QProcess::execute("/usr/bin/python3",
                          {"-c",
                           "import sys, zipfile\n"
                           "with zipfile.ZipFile(sys.argv[1], 'w') as z: "
                           "z.writestr('books.FDB', 'nieuw'); z.writestr('b.FDB', 'grootboek')",
                           archive}),
        0);
    // zipfile stores entries uncompressed by default, so the word can be found in the raw bytes.
    // The replacement has the same length: all offsets in the archive still hold and just the
    // checksum of b.FDB no longer fits.
    writeFile(archive, readFile(archive).replace("grootboek", "grootbaek"));
    HostDriver host(*this, {"Tidora"});
    readIn(host, archive, "half.zip");
    // Neither b.FDB nor a half-unpacked file may stay behind.
    EXPECT_EQ(QDir(backFolder()).entryList(QDir::Files), QStringList{"books.FDB"});
    EXPECT_EQ(readFile(backFolder() + "/books.FDB"), "eerder");
    EXPECT_EQ(company(), "Kantoorklant");
}

// Opens the dialog three times from one time window: declined, closed without choosing a file, and
// confirmed. Only the last may replace the administration.
TEST_F(AccountantBackup, FromTheTimeWindowTheHostTakesOverOnlyAConfirmedBackup)
{
    HostDriver host(*this, {"Tidora"});
    host.show(menuEntry);
    QWidget* window = shownTimeWindow();
    ASSERT_NE(window, nullptr);
    choose(*window, "PageControl1", "Controles");
    choose(*window, "PageControl3", "Snelle correcties");

    // Declined: the copy goes, and the host is not asked.
    user.inWindow(dialogTitle, [&](QDialog& dialog) {
        EXPECT_EQ(itemsOf(dialog, "PageControl1"), QStringList{"Boekhoudersbackup"})
            << "the clean-up pages wait for their settings, and Setup is left out";
        user.picksFile(backup);
        user.answers(replaceQuestion, ModalResult::Yes);
        user.answers("vervangen met de backup van", ModalResult::No);
        click(dialog, "Button3");
        EXPECT_FALSE(dialog.isVisible()) << "the dialog closes by itself";
    });
    click(*window, "BAccBackup");
    QCoreApplication::processEvents();
    EXPECT_EQ(company(), "Kantoorklant");
    EXPECT_FALSE(QFileInfo::exists(backFolder() + "/books.FDB"));

    // A file left in BACK from before is not taken over either.
    writeFile(backFolder() + "/books.FDB", readFile(backup));
    // Nothing is chosen here, although a usable backup lies in BACK. The takeover must depend on
    // the confirmation and not on the file being there.
    user.inWindow(dialogTitle, [&](QDialog& dialog) { click(dialog, "BitBtn1"); });
    click(*window, "BAccBackup");
    QCoreApplication::processEvents();
    EXPECT_EQ(company(), "Kantoorklant");

    // The same steps as the declined round with the last answer turned to Yes, so that answer
    // alone makes the difference.
    user.inWindow(dialogTitle, [&](QDialog& dialog) {
        user.picksFile(backup);
        user.answers(replaceQuestion, ModalResult::Yes);
        user.answers("vervangen met de backup van", ModalResult::Yes);
        click(dialog, "Button3");
    });
    click(*window, "BAccBackup");
    QCoreApplication::processEvents();
    EXPECT_EQ(company(), "Fietsen Jansen");
}

TEST_F(AccountantBackup, MovesNoMarkWhenTheHostCannotExport)
{
    // The mark at 3 leaves batch 4 beyond it, so an export that went ahead would have something to
    // move and to clear.
    coreLink().WriteNwReportOp("SACCBACKUPMARK", "3");
    db().insert("BATCON", {{"WBATCHID", 4}, {"BPOSTED", 0}});
    user.inWindow(dialogTitle, [&](QDialog& dialog) {
        user.reads("Het programma kan de wijzigingen niet exporteren.");
        click(dialog, "BitBtn8");
        click(dialog, "BitBtn1");
    });
    // Calls the plug-in directly, without a HostDriver, so no host is there to carry out the
    // export.
    plugin.menu();
    EXPECT_EQ(coreLink().ReadNwReportOp("SACCBACKUPMARK"), "3");
    // The unposted batch stays too: clearing it belongs to an export that succeeded.
    EXPECT_EQ(select("select count(*) from BATCON"), QStringList{"1"});
}

} // namespace
} // namespace kzo::accountancy
