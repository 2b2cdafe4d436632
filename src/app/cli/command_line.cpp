/*
 * Parses the headless command line and dispatches it. Version and help are answered at once; any
 * other call needs a noun and a verb, which are looked up in a table of handlers. Each handler
 * builds its own Session, which wires a CliDisplay into an AppContext for the default program
 * folder and runs StartUp before the command reads the DataStore. The member order of Session
 * matters: display is constructed before context, which keeps a reference to it. Usage problems go
 * to stderr with kExitUsage.
 */
#include "app/cli/command_line.h"

#include <QTextStream>
#include <cstdio>
#include <functional>

#include "app/cli/cli_display.h"
#include "app/commands/projects.h"
#include "app/context.h"
#include "app/startup.h"

namespace quorvane {

namespace {

const char* const kUsage =
    "Usage: quorvane                 open the window\n"
    "       quorvane --version       print the version\n"
    "       quorvane project list    list the projects, one name a line\n";

struct Session {
    CliDisplay display;
    AppContext context{AppContext::DefaultProgramFolder(), display};
    QTextStream out{stdout};

    Session() { StartUp(context); }
    // A command fails when anything was reported through the errors box.
    int exitCode() const { return display.errorCount() == 0 ? kExitOk : kExitFailed; }
};

int Usage(const QString& problem) {
    QTextStream err(stderr);
    if (!problem.isEmpty()) err << "quorvane: " << problem << "\n";
    err << kUsage;
    return kExitUsage;
}

int ProjectList(const QStringList& args) {
    // Extra words are refused before any Session exists, so a usage mistake never opens the
    // DataStore or prints a partial list.
    if (!args.isEmpty()) return Usage("project list takes no arguments");
    Session session;
    for (const QString& name : ListProjectNames(session.context)) session.out << name << "\n";
    session.out.flush();
    return session.exitCode();
}

}  // namespace

int RunCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty()) return Usage({});
    const QString& first = arguments.first();
    if (first == "--version" || first == "-v") {
        QTextStream(stdout) << "Quorvane " << QUORVANE_VERSION_MAJOR << "." << QUORVANE_VERSION_MINOR
                            << "\n";
        return kExitOk;
    }
    if (first == "--help" || first == "-h" || first == "help") {
        QTextStream(stdout) << kUsage;
        return kExitOk;
    }

    using Handler = std::function<int(const QStringList&)>;
    const QList<std::tuple<QString, QString, Handler>> commands = {
        {"project", "list", ProjectList},
    };
    // Checked only after the version and help forms, so a lone "--version" still succeeds.
    // "quorvane project" stops here, while "quorvane project list -x" reaches ProjectList with
    // ["-x"] and fails there.
    if (arguments.size() < 2) return Usage("missing subcommand for " + first);
    for (const auto& [noun, verb, handler] : commands) {
        if (noun == first && verb == arguments[1]) return handler(arguments.mid(2));
    }
    return Usage("unknown command: " + first + " " + arguments[1]);
}

}  // namespace quorvane
