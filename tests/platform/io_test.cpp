/*
 * Checks file writing, name checks, wildcard search and stored secrets against real files in a
 * temporary folder. Each test gets its own folder from the fixture, so names can repeat between
 * tests. Refusals are read through errorOf, and the expected bytes are spelled out in the ANSI
 * code page.
 */
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/io/secret_box.h"
#include "platform/text/ansi.h"
#include "tests/support/checks.h"

namespace kzo {
namespace {

class Files : public testing::Test {
protected:
    QTemporaryDir folder;
};

TEST_F(Files, AnUnfinishedWriteLeavesTheOldFileAndNothingElse)
{
    const QString path = folder.filePath("export.csv");
    writeLines(path, {"één", "twee"});
    // The temporary goes out of scope without a commit, so "half" must never reach export.csv and
    // no helper file may stay beside it.
    AtomicFile(path).write("half");

    EXPECT_EQ(readFile(path), "\xe9\xe9n\r\ntwee\r\n");
    EXPECT_EQ(filesMatching(folder.path(), "*"), QStringList{path});
    EXPECT_THAT(errorOf([&] { writeFile(folder.filePath("no/file"), "x"); }), HasText("no/file"));
}

TEST_F(Files, ALongListIsWrittenWholeAndInOrder)
{
    QStringList lines;
    // Nine lines of 300000 to 300008 letters, each of its own letter, so a lost or swapped block
    // shows. The euro sign at the end needs the code page.
    for (int line = 0; line < 9; ++line)
        lines.append(QString(300'000 + line, QChar(u'a' + line)) + QChar(0x20ac));
    const QString path = folder.filePath("lijst.csv");
    writeLines(path, lines);
    EXPECT_EQ(readFile(path), toAnsi(lines.join("\r\n") + "\r\n"));
}

TEST_F(Files, ANameFromARecordStaysInItsFolder)
{
    EXPECT_EQ(fileInFolder("\\export\\dhl", "F..1.csv"), "/export/dhl/F..1.csv");
    for (const char* name : {"", "..", "../x.csv", "a\\b.csv", "a\nb"})
        EXPECT_THAT(errorOf([&] { fileInFolder("/export", name); }), HasText("bestandsnaam"));
}

TEST_F(Files, WildcardsMatchInAnyCaseAndTakenNamesAreAvoided)
{
    for (const char* name : {"a.OLD", "a.old", "a-2.old", "a.older"})
        writeFile(folder.filePath(name), "");
    EXPECT_EQ(filesMatching(folder.path(), "*.old").size(), 3);
    // a.old and a-2.old are taken, so the first free number is 3.
    EXPECT_EQ(freePath(folder.filePath("a.old")), folder.filePath("a-3.old"));
}

TEST_F(Files, ASecretOpensOnlyUndamagedAndWithItsOwnKey)
{
    const QString keyFile = folder.filePath("keys/secrets.key");
    const SecretBox box(keyFile);
    const QString stored = box.protect("wachtwoord é");

    EXPECT_FALSE(stored.contains("wachtwoord"));
    EXPECT_NE(box.protect("wachtwoord é"), stored);
    // The mask covers the rights of group and others, which must all be off.
    EXPECT_EQ(QFile::permissions(keyFile) & 0x77, 0);
    EXPECT_EQ(box.reveal(stored), "wachtwoord é");
    // Text that protect did not make comes back unchanged.
    EXPECT_EQ(box.reveal("oud wachtwoord"), "oud wachtwoord");
    EXPECT_FALSE(box.reveal(stored.chopped(4)));

    writeFile(keyFile, "short");
    EXPECT_FALSE(box.reveal(stored));
    EXPECT_EQ(box.reveal(box.protect("nieuw")), "nieuw");
    EXPECT_FALSE(box.reveal(stored));
}

} // namespace
} // namespace kzo
