#include "docbuilder/html_help_compiler.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace quorvane {

QString HTMLHelpCompilerCommand::CommandLine() const {
    QString line = program;
    for (const QString& argument : arguments) line += " \"" + argument + '"';
    return line;
}

HTMLHelpCompilerCommand FindHTMLHelpCompiler(const QString& programFolder,
                                             const QString& projectFilePath) {
    const QFileInfo own(programFolder + "/hhc");
    if (own.isFile() && own.isExecutable()) return {own.absoluteFilePath(), {projectFilePath}};
    const QString chmcmd = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
    if (chmcmd.isEmpty()) return {};
    // The site's links to object pages that a build does not write are not the compiler's
    // business: only the pages the project file lists go into the help file.
    return {chmcmd, {QStringLiteral("--no-html-scan"), projectFilePath}};
}

}  // namespace quorvane
