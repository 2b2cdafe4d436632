#include "cli/command_line.h"

#include <QTextStream>
#include <cstdio>

#include "cli/cli_session.h"

namespace quorvane {

QString CommandLineUsage() {
    return QStringLiteral(
        "Usage: quorvane                 open the window\n"
        "       quorvane --version\n"
        "       quorvane connection add --server S --user U --password-stdin\n"
        "       quorvane connection add --connection-string-stdin [--server LABEL]\n"
        "       quorvane connection list | test ID | delete ID --yes\n"
        "       quorvane project list | add NAME | show NAME | delete NAME [--yes]\n"
        "       quorvane project set NAME [--html-help|--text|--rtf|--rtf-descriptions|\n"
        "                 --colour-code|--column-descriptions|--tables|--views|--triggers|\n"
        "                 --procedures|--functions on|off]\n"
        "                 [--header-fg|--header-bg|--body-fg|--body-bg COLOUR]\n"
        "                 [--header-html-file|--footer-html-file FILE]\n"
        "       quorvane database add PROJECT DBNAME --connection ID\n"
        "       quorvane database list PROJECT | remove PROJECT DBNAME\n"
        "       quorvane extract PROJECT     prints the new parse's ID\n"
        "       quorvane document PROJECT [--parse ID]   prints the output folder\n"
        "       quorvane parse list PROJECT | delete PROJECT ID [--yes]\n"
        "       quorvane purge data | everything [--yes]\n"
        "                 without --yes a delete or purge only says what it would delete\n");
}

int RunCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty()) return Usage({});
    const QString& first = arguments.first();
    if (first == "--version" || first == "-v") {
        QTextStream(stdout) << "Quorvane " << QUORVANE_VERSION_MAJOR << "."
                            << QUORVANE_VERSION_MINOR << "\n";
        return kExitOk;
    }
    if (first == "--help" || first == "-h" || first == "help") {
        QTextStream(stdout) << CommandLineUsage();
        return kExitOk;
    }
    if (first == "extract") return ExtractCommand(arguments.mid(1));
    if (first == "document") return DocumentCommand(arguments.mid(1));
    if (arguments.size() < 2) return Usage("missing subcommand for " + first);
    const QString& verb = arguments[1];
    const QStringList rest = arguments.mid(2);
    if (first == "connection") return ConnectionCommand(verb, rest);
    if (first == "project") return ProjectCommand(verb, rest);
    if (first == "database") return DatabaseCommand(verb, rest);
    if (first == "parse") return ParseCommand(verb, rest);
    if (first == "purge") return PurgeCommand(verb, rest);
    return Usage("unknown command: " + first);
}

}  // namespace quorvane
