#include "platform/child_process.h"

#include <QProcess>

namespace quorvane {

ChildProcessResult RunChildProcess(const QString& program, const QStringList& arguments,
                                   const QString& workingFolder) {
    ChildProcessResult result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(-1)) {
        result.errorText = process.errorString();
        return result;
    }
    result.started = true;
    process.waitForFinished(-1);
    result.output = process.readAll();
    if (process.exitStatus() == QProcess::CrashExit) {
        result.crashed = true;
        result.errorText = process.errorString();
        return result;
    }
    result.exitCode = process.exitCode();
    return result;
}

}  // namespace quorvane
