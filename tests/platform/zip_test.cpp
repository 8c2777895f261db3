// Python's zipfile writes and reads the other side of these archives.
#include "platform/io/files.h"
#include "platform/io/paths.h"
#include "platform/io/zip.h"
#include "tests/support/checks.h"

#include <QProcess>

namespace kzo {
namespace {

// Each test gets a fresh temporary folder. The members are initialised in declaration order, so
// folder exists before archive and target are derived from it, and the constructor's body runs
// after all three.
class Zip : public testing::Test {
protected:
    Zip() { makeFolder(target); }

    bool python(const QString& mode, const QString& statements) const
    {
        // The archive path and the mode travel as arguments. A failed assert ends the interpreter
        // with a non-zero code, which lets the same helper serve for writing and for checking.
        const QString script = "import sys, zipfile\n"
                               "with zipfile.ZipFile(sys.argv[1], sys.argv[2]) as z: ";
        return QProcess::execute("/usr/bin/python3", {"-c", script + statements, archive, mode})
               == 0;
    }

    QTemporaryDir folder;
    const QString archive = folder.filePath("archive.zip");
    const QString target = folder.filePath("BACK/");
};

TEST_F(Zip, PacksOneFileInPlaceOfAnEarlierArchive)
{
    ASSERT_TRUE(python("w", "z.writestr('old.csv', 'old')"));
    writeFile(folder.filePath("lijst é.csv"), QByteArray("a;b\r\n").repeated(500'000));
    packFile(archive, folder.filePath("lijst é.csv"));
    // The failing pack comes after the good one, so the Python check below also proves that the
    // good archive survived it.
    EXPECT_THAT(errorOf([&] { packFile(archive, folder.filePath("gone")); }), HasText(archive));

    EXPECT_TRUE(python("r", R"(assert z.namelist() == ['lijst \xe9.csv']; )"
                            R"(assert z.read(z.namelist()[0]) == b'a;b\r\n' * 500000)"));
    // The text is 500,000 times 5 bytes, 2.5 MB, so this bound holds only if the entry is
    // compressed.
    EXPECT_LT(readFile(archive).size(), 50'000);
}

TEST_F(Zip, ExtractsMatchingEntriesFlatAndNeverOutsideTheFolder)
{
    ASSERT_TRUE(python("w",
                       R"([z.writestr(name, name * 300000, zipfile.ZIP_DEFLATED) for name in )"
                       R"(['data/books.fdb', '../up.FDB', '..\\win.FDB', 'x.FDB/', 'a.txt']])"));

    // The pattern ignores case and is held against the bare name after either kind of slash;
    // x.FDB/ is a folder entry and drops out.
    EXPECT_EQ(listArchive(archive, "*.FDB"), QStringList({"books.fdb", "up.FDB", "win.FDB"}));
    const QStringList written = extractArchive(archive, "*.FDB", target);
    EXPECT_EQ(written, filesMatching(target, "*"));
    EXPECT_EQ(written.size(), 3);
    EXPECT_TRUE(readFile(target + "books.fdb") == QByteArray("data/books.fdb").repeated(300'000));
    // An entry that kept its ../ would have landed here, beside the archive.
    EXPECT_EQ(filesMatching(folder.path(), "*"), QStringList{archive});
}

TEST_F(Zip, RefusesADamagedArchiveAndKeepsTheEarlierFile)
{
    ASSERT_TRUE(python("w", "z.writestr('books.FDB', 'the ledger')"));
    const QByteArray whole = readFile(archive);
    writeFile(target + "books.FDB", "earlier");

    // In turn: contents that no longer match their checksum, a cut that takes the end record with
    // it, plain text and an empty file.
    for (const QByteArray& damaged : {QByteArray(whole).replace("ledger", "badger"),
                                      whole.chopped(30), QByteArray("no archive"), QByteArray()}) {
        writeFile(archive, damaged);
        EXPECT_THAT(errorOf([&] { extractArchive(archive, "*", target); }), HasText(archive));
        EXPECT_EQ(readFile(target + "books.FDB"), "earlier");
    }
}

TEST_F(Zip, WritesNothingUnlessTheWholeArchiveIsSound)
{
    writeFile(target + "books.FDB", "earlier");
    ASSERT_TRUE(
        python("w", "z.writestr('books.FDB', 'replaced'); z.writestr('two.FDB', 'a ledger')"));
    // The first entry is sound and the damage sits in the second, so writing entry by entry would
    // already have replaced books.FDB.
    writeFile(archive, readFile(archive).replace("ledger", "badger"));
    EXPECT_THAT(errorOf([&] { extractArchive(archive, "*.FDB", target); }), HasText("CRC"));
    EXPECT_EQ(filesMatching(target, "*"), QStringList{target + "books.FDB"});
    EXPECT_EQ(readFile(target + "books.FDB"), "earlier");

    // Flattened, both entries would be called books.FDB, and one would overwrite the other.
    ASSERT_TRUE(python("w", "z.writestr('a/books.FDB', 'one'); z.writestr('b/books.FDB', 'two')"));
    EXPECT_THAT(errorOf([&] { extractArchive(archive, "*.FDB", target); }),
                HasText("twee bestanden heten books.FDB"));
    EXPECT_EQ(readFile(target + "books.FDB"), "earlier");
}

} // namespace
} // namespace kzo
