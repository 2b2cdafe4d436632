#include "docbuilder/html_help_compiler.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace quorvane {

QString HTMLHelpCompilerCommand::CommandLine() const {
    QString line = program;
    for (const QString& argument : arguments) line += " \"" + argument + '"';
    return line;
}

std::chrono::milliseconds HTMLHelpCompileTimeLimit::For(qsizetype pageCount) const {
    const qsizetype hundreds = (std::max<qsizetype>(pageCount, 0) + 99) / 100;
    return base + perHundredPages * hundreds;
}

QString DurationText(std::chrono::milliseconds duration) {
    using std::chrono::minutes;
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
    if (own.isFile() && own.isExecutable()) return {own.absoluteFilePath(), {projectFilePath}};
    const QString chmcmd = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
    if (chmcmd.isEmpty()) return {};
    // The project file lists every page, so scanning the pages for links finds nothing more; it
    // took 7 of chmcmd's 15 s for a site of 1,000 tables.
    return {chmcmd, {QStringLiteral("--no-html-scan"), projectFilePath}};
}

}  // namespace quorvane
