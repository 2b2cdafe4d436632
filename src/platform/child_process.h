#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

namespace quorvane {

struct ChildProcessResult {
    bool started = false;   // false: the program could not be started (see errorText)
    bool crashed = false;   // ended by a signal of its own; exitCode is then -1
    bool timedOut = false;  // ended because it ran past its time limit; exitCode is then -1
    qint32 exitCode = -1;
    QString errorText;
    // Standard output and standard error, interleaved; with ChildOutput::Separate, standard
    // output only, and standard error in errorOutput.
    QByteArray output;
    QByteArray errorOutput;
};

// Whether a program's two output streams are collected as one. Interleaving may cut a line of
// one stream with a write to the other, so output that is parsed line by line keeps them apart.
enum class ChildOutput { Interleaved, Separate };

// How long RunChildProcess waits for a program, and what it does meanwhile.
struct ChildProcessWait {
    // Negative: no limit. When the limit passes, the program and every process it started are
    // killed (they run in a process group of their own for this, which also means that a
    // Ctrl-C in the terminal does not reach them).
    std::chrono::milliseconds timeLimit{-1};
    // Called every few tens of milliseconds while the program runs, for example to let window
    // events run; may be empty.
    std::function<void()> whileWaiting;
};

// Runs program with exactly these arguments (no shell: blanks and quotes in them are safe) in
// workingFolder, and blocks until it ends or its time limit passes. Its output is collected
// rather than passed to this process's streams.
ChildProcessResult RunChildProcess(const QString& program, const QStringList& arguments,
                                   const QString& workingFolder, const ChildProcessWait& wait = {},
                                   ChildOutput streams = ChildOutput::Interleaved);

}  // namespace quorvane
