// Reading and writing whole files. Every failure is an Error that names the file.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace kzo {

// Other programs watch the folders that we write to, so a file is written under a temporary name
// and takes its place only on commit(). The folder must exist.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path);

    void write(QByteArrayView bytes);
    void commit();

private:
    [[noreturn]] void fail() const;

    QSaveFile file_;
};

void openForReading(QFile& file);
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
void copyFile(const QString& source, const QString& target);
// Never replaces an existing target.
void renameFile(const QString& source, const QString& target);
// A file that is not there is no error.
void removeFile(const QString& path);

// Text files are ANSI with CR LF; reading honours a byte-order mark.
QString readTextFile(const QString& path);
void writeTextFile(const QString& path, const QString& text);
void writeLines(const QString& path, const QStringList& lines);

// A UTF-8 file built into the program, named by its place in the tree: "shipping/schema.sql".
QString readResource(const QString& name);

} // namespace kzo
