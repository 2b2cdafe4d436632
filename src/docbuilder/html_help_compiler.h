#pragma once

#include <QString>
#include <QStringList>

namespace quorvane {

// How the HTML Help compiler is started for one project file.
struct HTMLHelpCompilerCommand {
    QString program;  // empty when no compiler is installed
    QStringList arguments;

    // The command as a person would type it, for the log: the program and each argument in
    // double quotes. The process itself gets the argument list, never this text.
    QString CommandLine() const;
};

// An executable named hhc in the program folder when there is one, otherwise chmcmd from the
// PATH. The compiler runs in the output folder, where chmcmd writes the compiled file.
HTMLHelpCompilerCommand FindHTMLHelpCompiler(const QString& programFolder,
                                             const QString& projectFilePath);

}  // namespace quorvane
