/*
 * Starts the program with its output going to a file, then polls that file until the address
 * appears. It throws if the program ends or 30 seconds pass first.
 */
#include "tests/support/server_process.h"

#include "platform/error.h"
#include "platform/io/files.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <sys/prctl.h>

#include <csignal>

namespace kzo {

ServerProcess::ServerProcess(const QString& program, const QStringList& arguments)
{
    log_.open();
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(log_.fileName());
    // Has the kernel kill the server even when the tests crash and no destructor runs.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start(program, arguments);

    constexpr int pollMilliseconds = 10;
    // The \D after the port waits until the number is complete, and [1-9] passes over an echoed
    // ":0".
    const QRegularExpression announcement(R"((127\.0\.0\.1:[1-9]\d*)\D)");
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while ((hostAndPort_ = announcement.match(log()).captured(1)).isEmpty()) {
        if (process_.state() == QProcess::NotRunning || deadline.hasExpired())
            throw Error(program + " does not start: " + log());
        process_.waitForFinished(pollMilliseconds);
    }
}

ServerProcess::~ServerProcess()
{
    process_.kill();
    process_.waitForFinished();
}

QString ServerProcess::log() const
{
    return QString::fromUtf8(readFile(log_.fileName()));
}

} // namespace kzo
