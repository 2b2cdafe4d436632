/*
 * Dispatches the headless command line. It handles the version and help words, then finds the
 * command whose multi-word name the arguments start with. After that it prints help, reports a
 * usage error, or calls the command's run function with the remaining arguments.
 */
#include "cli/command_line.h"

#include <QTextStream>
#include <cstdio>

#include "cli/cli_session.h"
#include "cli/command_table.h"

namespace quorvane {

namespace {

// The command whose name the arguments start with; the longest name wins.
const CliCommand* FindCommand(const QStringList& arguments, qsizetype& nameWords) {
    const CliCommand* found = nullptr;
    nameWords = 0;
    for (const CliCommand& command : CliCommands()) {
        const QStringList words = command.name.split(' ');
        // A command matches only when all of its name words equal the first arguments, and a
        // longer name replaces a shorter match.
        if (words.size() > nameWords && arguments.mid(0, words.size()) == words) {
            found = &command;
            nameWords = words.size();
        }
    }
    return found;
}

bool IsGroup(const QString& word) {
    for (const CliCommand& command : CliCommands()) {
        // The trailing blank makes "project" a group because of "project add", while a one-word
        // command such as "extract" is not one.
        if (command.name.startsWith(word + ' ')) return true;
    }
    return false;
}

int PrintHelp(const QString& text) {
    QTextStream(stdout) << text;
    return kExitOk;
}

int UsageError(const QString& problem, const QString& usage) {
    QTextStream(stderr) << "quorvane: " << problem << "\n" << usage;
    return kExitUsage;
}

}  // namespace

QString CommandLineUsage() { return FullUsage(); }

int RunCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty()) return UsageError("no command given", FullUsage());
    const QString& first = arguments.first();
    if (first == "--version" || first == "-v") {
        QTextStream(stdout) << "Quorvane " << QUORVANE_VERSION_MAJOR << "."
                            << QUORVANE_VERSION_MINOR << "\n";
        return kExitOk;
    }
    if (first == "--help" || first == "-h" || first == "help") {
        // "quorvane help project set" is "quorvane project set --help".
        if (arguments.size() > 1) return RunCommandLine(arguments.mid(1) << "--help");
        return PrintHelp(FullUsage());
    }

    qsizetype nameWords = 0;
    const CliCommand* command = FindCommand(arguments, nameWords);
    // With no command found, nameWords stays 0, so rest is the whole list and --help is looked for
    // anywhere in it.
    const QStringList rest = arguments.mid(nameWords);
    const bool wantsHelp = rest.contains("--help");
    if (command == nullptr) {
        if (!IsGroup(first)) return UsageError("unknown command: " + first, FullUsage());
        if (wantsHelp) return PrintHelp(GroupUsage(first));
        if (arguments.size() < 2) return UsageError(first + " needs a command", GroupUsage(first));
        return UsageError("unknown command: " + first + " " + arguments[1], GroupUsage(first));
    }
    // A --help anywhere after the name wins over running the command, whatever other arguments are
    // given.
    if (wantsHelp) return PrintHelp(CommandUsage(*command) + "\n" + command->description + "\n");
    return command->run(*command, rest);
}

}  // namespace quorvane
