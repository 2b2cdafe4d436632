#include "platform/child_process.h"

#include <signal.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <algorithm>

namespace quorvane {

namespace {

// Short enough for a window that yields between slices to stay responsive.
constexpr qint64 kWaitSliceMilliseconds = 50;

// Kills the child and whatever it started, and reaps the child.
void KillProcessGroup(QProcess& process) {
    const qint64 pid = process.processId();
    // The group may not exist yet when the child has not reached setpgid: kill the child itself
    // as well.
    if (pid > 0) ::kill(-static_cast<pid_t>(pid), SIGKILL);
    process.kill();
    process.waitForFinished(-1);
}

}  // namespace

ChildProcessResult RunChildProcess(const QString& program, const QStringList& arguments,
                                   const QString& workingFolder, const ChildProcessWait& wait,
                                   ChildOutput streams) {
    ChildProcessResult result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(streams == ChildOutput::Interleaved ? QProcess::MergedChannels
                                                                      : QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    // A group of its own, so that a time limit ends the helpers a program starts as well.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start();
    if (!process.waitForStarted(-1)) {
        result.errorText = process.errorString();
        return result;
    }
    result.started = true;

    const QDeadlineTimer deadline = wait.timeLimit.count() < 0
                                        ? QDeadlineTimer(QDeadlineTimer::Forever)
                                        : QDeadlineTimer(wait.timeLimit.count());
    while (process.state() != QProcess::NotRunning) {
        qint64 slice = deadline.remainingTime();  // -1: forever
        if (wait.whileWaiting)
            slice = slice < 0 ? kWaitSliceMilliseconds : std::min(slice, kWaitSliceMilliseconds);
        if (process.waitForFinished(static_cast<int>(slice))) break;
        if (wait.whileWaiting) wait.whileWaiting();
        if (deadline.hasExpired() && process.state() != QProcess::NotRunning) {
            KillProcessGroup(process);
            result.timedOut = true;
        }
    }
    result.output = process.readAllStandardOutput();
    // Merged, everything came on standard output; asking for the other would only warn.
    if (streams == ChildOutput::Separate) result.errorOutput = process.readAllStandardError();
    if (result.timedOut) return result;
    if (process.exitStatus() == QProcess::CrashExit) {
        result.crashed = true;
        result.errorText = process.errorString();
        return result;
    }
    result.exitCode = process.exitCode();
    return result;
}

}  // namespace quorvane
