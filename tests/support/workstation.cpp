/*
 * Sets up a second workstation beside a given one and times steps that have to wait for the other.
 * The constructor fills the new folder first and then opens its own link on the same connection,
 * so the link starts with the settings files in place. It leaves the caller's link current; a turn
 * switches to the new one.
 */
#include "tests/support/workstation.h"

#include "platform/io/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace kzo {
namespace {

void copyFolder(const QString& source, const QString& target)
{
    QDirIterator files(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // The relative path is joined on directly, so `target` has to end in a slash.
        const QString copy = target + QDir(source).relativeFilePath(file);
        QDir().mkpath(QFileInfo(copy).path());
        copyFile(file, copy);
    }
}

} // namespace

Workstation::Workstation(const TDMQXCoreLink& first)
{
    const QString base = folder_.path() + u'/';
    const QString save = base + QDir(first.GetLocalSaveDir()).dirName() + u'/';
    copyFolder(first.GetLocalSaveDir(), save);
    // The data folder's own files, such as services.ini and texts.ini.
    for (const QFileInfo& file : QDir(first.GetLocalBaseDir()).entryInfoList(QDir::Files))
        copyFile(file.filePath(), base + file.fileName());
    // Opening makes the new link the host's; the one before stays so until this one takes a turn.
    TDMQXCoreLink* const current = DMQXCoreLink;
    link_ = std::make_unique<TDMQXCoreLink>(
        first.ConnectionItem(),
        HostFolders{.program = base + "program/", .base = base, .save = save});
    DMQXCoreLink = current;
}

Workstation::~Workstation() = default;

void expectAWaitOfAFewSeconds(const std::function<void()>& step)
{
    using namespace std::chrono;
    const auto start = steady_clock::now();
    step();
    // Milliseconds are rounded down before the check, so 999.9 ms counts as 999 and falls short of
    // the second.
    const auto waited = duration_cast<milliseconds>(steady_clock::now() - start);
    testing::Test::RecordProperty("waited_ms", int(waited.count()));
    EXPECT_GE(waited, seconds(1));
    EXPECT_LT(waited, seconds(5));
}

} // namespace kzo
