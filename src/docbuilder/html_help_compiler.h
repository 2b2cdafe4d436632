#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

namespace quorvane {

// How the HTML Help compiler is started for one project file.
struct HTMLHelpCompilerCommand {
    QString program;  // empty when no compiler is installed
    QStringList arguments;

    // The command as a person would type it, for the log: the program and each argument in
    // double quotes. The process itself gets the argument list, never this text.
    QString CommandLine() const;
};

// How long the compiler may run before it is ended and the compile counts as failed: base plus
// perHundredPages for every hundred pages begun. Its time grows faster than its pages: chmcmd
// 3.2.2 took 16 s for 1,000 pages of 8 KB and 3 minutes for 5,000 on a busy 2-core machine.
// The default stays well above that, to stop a compiler that hangs, not one that is slow.
struct HTMLHelpCompileTimeLimit {
    std::chrono::milliseconds base = std::chrono::minutes(5);
    std::chrono::milliseconds perHundredPages = std::chrono::minutes(1);

    std::chrono::milliseconds For(qsizetype pageCount) const;
};

// A duration for a person: "5 minutes", "1 minute", "0.5 seconds".
QString DurationText(std::chrono::milliseconds duration);

// An executable named hhc in the program folder when there is one, otherwise chmcmd from the
// PATH. The compiler runs in the folder of the project file, where chmcmd writes the compiled
// file.
HTMLHelpCompilerCommand FindHTMLHelpCompiler(const QString& programFolder,
                                             const QString& projectFilePath);

// What is wrong with a compiled help file, judged by the file itself: a compiler that ran out of
// disk or was ended part-way leaves a file that is not empty but holds no or only some pages.
// Empty when chmls (shipped with chmcmd) lists every one of pages in it, or when chmls is not
// installed; otherwise the first page missing, or what chmls said. whileWaiting, when given, is
// called while chmls runs.
QString CompiledHelpFileProblem(const QString& chmPath, const QStringList& pages,
                                const std::function<void()>& whileWaiting = {});

}  // namespace quorvane
