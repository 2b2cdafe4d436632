/*
 * Carries out the database commands, which add, list and remove databases of a project named on
 * the command line. Each command resolves the project with LoadProjectByName and reports an
 * unknown name as missing. Add checks its options before opening the session and vets the entry
 * with ProjectDatabaseProblem before AddDatabase stores it.
 */
#include "cli/cli_session.h"
#include "cli/command_table.h"
#include "commands/databases.h"
#include "commands/projects.h"
#include "commands/settings_checks.h"

namespace quorvane {

int DatabaseAdd(const CliCommand& command, const QStringList& arguments) {
    QString problem;
    const auto options = CliOptions::parse(arguments, {"--connection"}, {}, problem);
    if (!options) return Usage(command, problem);
    if (options->positional().size() != 2)
        return Usage(command, "database add takes PROJECT and DBNAME");
    if (!options->has("--connection")) return Usage(command, "database add needs --connection");
    // --connection must be a positive whole number, so "0" and "abc" are usage errors rather than
    // lookups.
    bool ok = false;
    const qint32 connectionID = options->value("--connection").toInt(&ok);
    if (!ok || connectionID <= 0) return Usage(command, "--connection takes a connection ID");

    CliSession session;
    const QString& name = options->positional()[1];
    const auto project = LoadProjectByName(session.core, options->positional()[0]);
    if (!project)
        return session.missing("there is no project named '" + options->positional()[0] + "'");
    // The name and connection are vetted against the project before anything is stored, and a
    // non-empty reason fails the command.
    if (const QString refused =
            ProjectDatabaseProblem(session.core, project->ProjectID, 0, name, connectionID);
        !refused.isEmpty()) {
        return session.fail(refused);
    }
    // A failed AddDatabase returns kExitFailed with no message of its own here.
    if (!AddDatabase(session.core, project->ProjectID, name, connectionID)) return kExitFailed;
    return session.exitCode();
}

int DatabaseList(const CliCommand& command, const QStringList& arguments) {
    if (arguments.size() != 1) return Usage(command, "database list takes one project name");
    CliSession session;
    const auto project = LoadProjectByName(session.core, arguments[0]);
    if (!project) return session.missing("there is no project named '" + arguments[0] + "'");
    for (const DatabaseEntry& entry : ListProjectDatabases(session.core, project->ProjectID))
        session.out << entry.DatabaseName << "\t" << entry.fk_ConnectionID << "\n";
    return session.exitCode();
}

int DatabaseRemove(const CliCommand& command, const QStringList& arguments) {
    if (arguments.size() != 2) return Usage(command, "database remove takes PROJECT and DBNAME");
    CliSession session;
    const auto project = LoadProjectByName(session.core, arguments[0]);
    if (!project) return session.missing("there is no project named '" + arguments[0] + "'");
    bool removed = false;
    // Every entry with a matching name is deleted, not just the first. The first failed deletion
    // stops the loop with kExitFailed, and earlier deletions stay done.
    for (const DatabaseEntry& entry : ListProjectDatabases(session.core, project->ProjectID)) {
        if (entry.DatabaseName != arguments[1]) continue;
        if (!DeleteDatabase(session.core, entry.DatabaseID, project->ProjectID)) return kExitFailed;
        removed = true;
    }
    // A name that matched no entry is a failure, not a silent success.
    if (!removed)
        return session.fail("project '" + arguments[0] + "' has no database '" + arguments[1] +
                            "'");
    return session.exitCode();
}

}  // namespace quorvane
