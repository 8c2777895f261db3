#include "platform/io/files.h"
#include "platform/ui/qt_desktop.h"
#include "tests/support/checks.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

namespace kzo {
namespace {

// The real desktop, but what it tells the user is written down instead of shown.
class RecordingDesktop : public QtDesktop {
public:
    ModalResult ask(const QString& text, MessageType, Buttons) override
    {
        told.append(text);
        return ModalResult::Ok;
    }

    QStringList told;
};

// A launcher of the desktop's that takes its time and then says whether it found a program.
class Launching : public testing::Test {
protected:
    Launching() { qputenv("PATH", (programs.path() + ':' + path).toLocal8Bit()); }
    ~Launching() override { qputenv("PATH", path.toLocal8Bit()); }

    void launcherAnswers(int exitCode, const QString& delay = "0")
    {
        const QString launcher = programs.filePath("xdg-open");
        writeTextFile(launcher, "#!/bin/sh\nprintf %s \"$1\" > '" + programs.filePath("asked")
                                    + "'\nsleep " + delay + "\nexit " + QString::number(exitCode)
                                    + "\n");
        QFile::setPermissions(launcher, QFile::ReadOwner | QFile::ExeOwner);
    }

    QString path = qEnvironmentVariable("PATH");
    QTemporaryDir programs;
    RecordingDesktop desktop;
    const QUrl written = QUrl::fromLocalFile(programs.filePath("uren é.xls"));
};

TEST_F(Launching, AFileThatNoProgramOpensIsNamedToTheUser)
{
    launcherAnswers(0);
    EXPECT_TRUE(desktop.open(written));
    EXPECT_EQ(readFile(programs.filePath("asked")), written.toEncoded());
    EXPECT_EQ(desktop.told, QStringList{});

    // As xdg-open answers when the desktop has no program for the kind of file.
    launcherAnswers(3);
    EXPECT_FALSE(desktop.open(written));
    EXPECT_EQ(desktop.told, QStringList{"Er is geen programma gevonden om dit te openen: "
                                        + written.toLocalFile()});
    // The caller may say it in words of its own, which then stand alone.
    EXPECT_FALSE(desktop.open(written, [this] { desktop.told.append("Eigen woorden."); }));
    EXPECT_EQ(desktop.told.size(), 2);
    EXPECT_EQ(desktop.told.last(), "Eigen woorden.");
}

TEST_F(Launching, ALauncherThatFailsLateIsStillHeard)
{
    for (const bool ownWords : {false, true}) {
        desktop.told.clear();
        launcherAnswers(4, "2");
        const auto notOpened = [this] { desktop.told.append("Geschreven, niet geopend."); };
        EXPECT_TRUE(ownWords ? desktop.open(written, notOpened) : desktop.open(written))
            << "a launcher that waits for its program has started it";
        EXPECT_EQ(desktop.told, QStringList{});
        const QDeadlineTimer patience(10'000);
        while (desktop.told.isEmpty() && !patience.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_THAT(desktop.told,
                    testing::ElementsAre(
                        HasText(ownWords ? "Geschreven, niet geopend." : written.toLocalFile())));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the launcher
    }
}

} // namespace
} // namespace kzo
