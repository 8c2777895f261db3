/*
 * Reads files whole or in blocks, and writes them through AtomicFile, which takes any number of
 * write() calls and then one commit(). If an exception comes before the commit, QSaveFile drops
 * the temporary file and the target stays as it was. The text functions put an encoding on top of
 * the byte functions. Failures are thrown by throwFileError(), which takes the path and the reason
 * from the file object.
 */
#include "platform/io/files.h"

#include "platform/error.h"
#include "platform/text/ansi.h"
#include "platform/text/lines.h"

#include <QFile>

namespace kzo {
namespace {

[[noreturn]] void throwFileError(const QFileDevice& file, const QString& verb)
{
    throw Error(
        QString("Kan bestand \"%1\" niet %2: %3").arg(file.fileName(), verb, file.errorString()));
}

void checkRead(const QFile& file)
{
    // readAll() and read() give a short or empty array on failure, so only the error state tells
    // that from the end of the file.
    if (file.error() != QFile::NoError)
        throwFileError(file, "lezen");
}

} // namespace

AtomicFile::AtomicFile(const QString& path) : file_(path)
{
    if (!file_.open(QIODevice::WriteOnly))
        fail();
}

void AtomicFile::write(QByteArrayView bytes)
{
    if (!bytes.isEmpty() && file_.write(bytes.data(), bytes.size()) != bytes.size())
        fail();
}

void AtomicFile::commit()
{
    if (!file_.commit())
        fail();
}

void AtomicFile::fail() const
{
    throwFileError(file_, "schrijven");
}

void openForReading(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly))
        throwFileError(file, "openen");
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    openForReading(file);
    const QByteArray bytes = file.readAll();
    checkRead(file);
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    AtomicFile file(path);
    file.write(bytes);
    file.commit();
}

void copyFile(const QString& source, const QString& target)
{
    // Blocks of 1 MiB, so that a large file is never in memory whole.
    constexpr qint64 blockSize = 1 << 20;
    QFile input(source);
    openForReading(input);
    AtomicFile output(target);
    while (!input.atEnd()) {
        output.write(input.read(blockSize));
        // Throws before commit(), so a source that fails halfway leaves no partial target.
        checkRead(input);
    }
    output.commit();
}

void renameFile(const QString& source, const QString& target)
{
    if (QFile file(source); !file.rename(target))
        throwFileError(file, "hernoemen");
}

void removeFile(const QString& path)
{
    if (QFile file(path); file.exists() && !file.remove())
        throwFileError(file, "verwijderen");
}

QString readTextFile(const QString& path)
{
    return decodeText(readFile(path));
}

void writeTextFile(const QString& path, const QString& text)
{
    writeFile(path, toAnsi(text));
}

void writeLines(const QString& path, const QStringList& lines)
{
    // Written a block at a time, so that a long list is never held a second time as one text.
    constexpr qsizetype blockSize = 1 << 20;
    AtomicFile file(path);
    QByteArray block;
    for (const QString& line : lines) {
        appendAnsi(block, line);
        block += crlf;
        if (block.size() >= blockSize) {
            file.write(block);
            // Unlike clear(), resize(0) keeps the allocated memory for the next block.
            block.resize(0);
        }
    }
    // The remainder under one block. Without lines it is empty, and the commit still makes an
    // empty file.
    file.write(block);
    file.commit();
}

QString readResource(const QString& name)
{
    // ":/" is where Qt finds files built into the program.
    return QString::fromUtf8(readFile(":/" + name));
}

} // namespace kzo
