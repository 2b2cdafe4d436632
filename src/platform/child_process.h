#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quorvane {

struct ChildProcessResult {
    bool started = false;  // false: the program could not be started (see errorText)
    bool crashed = false;  // ended by a signal; exitCode is then -1
    qint32 exitCode = -1;
    QString errorText;
    QByteArray output;  // standard output and standard error, interleaved
};

// Runs program with exactly these arguments (no shell: blanks and quotes in them are safe) in
// workingFolder, and blocks until it ends, without a time limit. Its output is collected rather
// than passed to this process's streams.
ChildProcessResult RunChildProcess(const QString& program, const QStringList& arguments,
                                   const QString& workingFolder);

}  // namespace quorvane
