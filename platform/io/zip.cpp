/*
 * Packs one file into a new ZIP archive, and lists or unpacks existing ones through libzip.
 * Archive holds the open handle and turns libzip failures into an Error with the archive's path.
 * Reading goes from entries(), which picks by wildcard, to extract(), which streams one entry into
 * an AtomicFile that is not yet in place. Writing must go through add() and then save(), since an
 * Archive destroyed without save() discards its changes.
 */
#include "platform/io/zip.h"

#include "platform/error.h"
#include "platform/io/files.h"
#include "platform/io/paths.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <zip.h>

#include <memory>
#include <vector>

namespace kzo {
namespace {

class Archive {
public:
    struct Entry {
        zip_uint64_t index;
        QString name;
    };

    Archive(const QString& path, int flags) : path_(path), flags_(flags)
    {
        int code = 0;
        zip_.reset(zip_open(QFile::encodeName(path).constData(), flags, &code));
        if (!zip_) {
            // A failed zip_open leaves no handle to ask, only a code, so the reason is looked up
            // through a separate error object. QString copies the text before zip_error_fini frees
            // it.
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            const QString reason = zip_error_strerror(&error);
            zip_error_fini(&error);
            fail(reason);
        }
    }

    QList<Entry> entries(const QString& wildcard) const
    {
        const auto pattern = QRegularExpression::fromWildcard(wildcard, Qt::CaseInsensitive);
        const zip_uint64_t count = zip_get_num_entries(zip_.get(), 0);
        QList<Entry> found;
        for (zip_uint64_t index = 0; index < count; ++index) {
            const QString stored = QString::fromUtf8(zip_get_name(zip_.get(), index, 0));
            // Keeps what follows the last slash, so for "a/b.csv" the wildcard sees "b.csv". An
            // entry that leaves no name is skipped.
            const QString name = diskPath(stored).section(u'/', -1);
            if (!name.isEmpty() && pattern.match(name).hasMatch())
                found.append({index, name});
        }
        return found;
    }

    // The checksum is verified by the last read. The file takes its place only on commit.
    std::unique_ptr<AtomicFile> extract(const Entry& entry, const QString& target) const
    {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> input(
            zip_fopen_index(zip_.get(), entry.index, 0), zip_fclose);
        if (!input)
            fail(zip_strerror(zip_.get()));

        constexpr qsizetype blockSize = 1 << 20;
        QByteArray block(blockSize, Qt::Uninitialized);
        auto output = std::make_unique<AtomicFile>(target);
        // zip_fread gives the number of bytes read, 0 at the end and -1 on error. The loop has to
        // go on until that 0, or a wrong checksum would go unnoticed.
        while (const zip_int64_t size = zip_fread(input.get(), block.data(), blockSize)) {
            if (size < 0)
                fail(zip_file_strerror(input.get()));
            output->write({block.constData(), size});
        }
        return output;
    }

    void add(const QString& file)
    {
        std::unique_ptr<zip_source_t, decltype(&zip_source_free)> source(
            zip_source_file(zip_.get(), QFile::encodeName(file).constData(), 0, 0),
            zip_source_free);
        const QByteArray name = QFileInfo(file).fileName().toUtf8();
        // zip_file_add takes the source over only when it succeeds; after a failure the unique_ptr
        // still frees it. The contents are read later, by zip_close in save(), so the file must
        // stay in place until then.
        if (!source || zip_file_add(zip_.get(), name.constData(), source.get(), 0) < 0)
            fail(zip_strerror(zip_.get()));
        source.release(); // the archive owns it now
    }

    // libzip writes under a temporary name and renames.
    void save()
    {
        // A successful zip_close frees the handle, so release() keeps zip_discard from freeing it
        // again. After a failure the handle is still ours and the destructor discards it.
        if (zip_close(zip_.get()) != 0)
            fail(zip_strerror(zip_.get()));
        zip_.release();
    }

    [[noreturn]] void fail(const QString& reason) const
    {
        throw Error(QString("Kan ZIP-archief \"%1\" niet %2: %3")
                        .arg(path_, flags_ & ZIP_RDONLY ? "lezen" : "schrijven", reason));
    }

private:
    QString path_;
    int flags_;
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip_{nullptr, zip_discard};
};

} // namespace

void packFile(const QString& archive, const QString& file)
{
    Archive zip(archive, ZIP_CREATE | ZIP_TRUNCATE);
    zip.add(file);
    zip.save();
}

QStringList listArchive(const QString& archive, const QString& wildcard)
{
    QStringList names;
    // The list owns its names, so the temporary Archive may close before the loop runs.
    for (const auto& entry : Archive(archive, ZIP_RDONLY).entries(wildcard))
        names.append(entry.name);
    return names;
}

QStringList extractArchive(const QString& archive, const QString& wildcard, const QString& folder)
{
    const Archive zip(archive, ZIP_RDONLY);
    const auto entries = zip.entries(wildcard);
    QStringList paths;
    for (const auto& entry : entries) {
        const QString path = fileInFolder(folder, entry.name);
        // Flattening can make names collide: "a/x.csv" and "b/x.csv" would both be written to
        // "x.csv".
        if (paths.contains(path))
            zip.fail("twee bestanden heten " + entry.name + ".");
        paths.append(path);
    }
    // Nothing takes its place before the whole archive has been read without error.
    std::vector<std::unique_ptr<AtomicFile>> files;
    for (qsizetype index = 0; index < entries.size(); ++index)
        files.push_back(zip.extract(entries[index], paths[index]));
    for (const auto& file : files)
        file->commit();
    return paths;
}

} // namespace kzo
