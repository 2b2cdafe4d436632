/*
 * Finds the HTML Help compiler to run, sets how long a compile may take, and checks the compiled
 * file afterwards. FindHTMLHelpCompiler prefers an hhc in the program folder and falls back to
 * chmcmd from the PATH. CommandLine renders the command only for the log. For gives the time limit
 * for a page count, and DurationText turns it into words for messages. CompiledHelpFileProblem
 * then runs chmls on the result and compares the names it lists with the expected pages.
 */
#include "docbuilder/html_help_compiler.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

#include "platform/child_process.h"

namespace quorvane {

QString HTMLHelpCompilerCommand::CommandLine() const {
    QString line = program;
    for (const QString& argument : arguments) line += " \"" + argument + '"';
    return line;
}

std::chrono::milliseconds HTMLHelpCompileTimeLimit::For(qsizetype pageCount) const {
    // Rounds up to whole hundreds and treats a negative count as zero. With the defaults, 250
    // pages gives (250 + 99) / 100 = 3, so 5 + 3 × 1 = 8 minutes, and 0 pages gives the base
    // alone.
    const qsizetype hundreds = (std::max<qsizetype>(pageCount, 0) + 99) / 100;
    return base + perHundredPages * hundreds;
}

QString DurationText(std::chrono::milliseconds duration) {
    using std::chrono::minutes;
    // Only exact whole minutes are written in minutes. 120000 ms gives "2 minutes", 90000 ms gives
    // "90 seconds", 1500 ms gives "1.5 seconds" and 0 ms gives "0 seconds".
    if (duration >= minutes(1) && duration % minutes(1) == std::chrono::milliseconds(0)) {
        const auto count = std::chrono::duration_cast<minutes>(duration).count();
        return QString::number(count) + (count == 1 ? " minute" : " minutes");
    }
    const double seconds = duration.count() / 1000.0;
    return QString::number(seconds, 'g', 6) + (seconds == 1.0 ? " second" : " seconds");
}

HTMLHelpCompilerCommand FindHTMLHelpCompiler(const QString& programFolder,
                                             const QString& projectFilePath) {
    const QFileInfo own(programFolder + "/hhc");
    // hhc gets the project file as its only argument.
    if (own.isFile() && own.isExecutable()) return {own.absoluteFilePath(), {projectFilePath}};
    const QString chmcmd = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
    // A default command has an empty program, which callers read as no compiler installed.
    if (chmcmd.isEmpty()) return {};
    // The project file lists every page, so scanning the pages for links finds nothing more; it
    // took 7 of chmcmd's 15 s for a site of 1,000 tables.
    return {chmcmd, {QStringLiteral("--no-html-scan"), projectFilePath}};
}

QString CompiledHelpFileProblem(const QString& chmPath, const QStringList& pages,
                                const std::function<void()>& whileWaiting) {
    const QString chmls = QStandardPaths::findExecutable(QStringLiteral("chmls"));
    // Without chmls the file cannot be checked, so the empty text reports no problem.
    if (chmls.isEmpty()) return {};
    const ChildProcessResult run =
        RunChildProcess(chmls, {QStringLiteral("list"), chmPath}, QFileInfo(chmPath).path(),
                        {std::chrono::minutes(1), whileWaiting}, ChildOutput::Separate);
    if (!run.started) return "chmls could not be started: " + run.errorText;
    // Error output comes first and standard output after it, trimmed, so the message shows what
    // chmls complained about.
    if (run.timedOut || run.crashed || run.exitCode != 0)
        return "chmls could not read it: " +
               QString::fromUtf8(run.errorOutput + run.output).trimmed();
    // One line per stored file: section, offset, size, then the name from its leading "/".
    static const QRegularExpression entry(QStringLiteral(R"(^\s*\d+\s+\d+\s+\d+\s+/(.*)$)"),
                                          QRegularExpression::MultilineOption);
    // Names are kept without their leading "/", so pages must be given as relative names to match
    // exactly.
    QSet<QString> listed;
    for (auto it = entry.globalMatch(QString::fromUtf8(run.output)); it.hasNext();)
        listed.insert(it.next().captured(1));
    // Pages are checked in the order given, and only the first missing one is reported. An empty
    // list of pages never finds a problem.
    for (const QString& page : pages) {
        if (!listed.contains(page))
            return "it does not hold " + page + " (" + QString::number(listed.size()) +
                   " files listed by chmls)";
    }
    return {};
}

}  // namespace quorvane
