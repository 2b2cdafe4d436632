#include "cli/cli_session.h"
#include "commands/connections.h"
#include "commands/databases.h"
#include "commands/projects.h"

namespace quorvane {

namespace {

int Add(const QStringList& arguments) {
    QString problem;
    const auto options = CliOptions::parse(arguments, {"--connection"}, {}, problem);
    if (!options || options->positional().size() != 2 || !options->has("--connection"))
        return Usage(problem.isEmpty() ? "database add takes PROJECT DBNAME --connection ID"
                                       : problem);
    bool ok = false;
    const qint32 connectionID = options->value("--connection").toInt(&ok);
    if (!ok || connectionID <= 0) return Usage("--connection takes a connection ID");

    CliSession session;
    const auto project = LoadProjectByName(session.core, options->positional()[0]);
    if (!project)
        return session.fail("there is no project named '" + options->positional()[0] + "'");
    if (!ConnectionExists(session.core, connectionID))
        return session.fail("there is no connection " + options->value("--connection"));
    if (!AddDatabase(session.core, project->ProjectID, options->positional()[1], connectionID))
        return kExitFailed;
    return session.exitCode();
}

int List(const QStringList& arguments) {
    if (arguments.size() != 1) return Usage("database list takes one project name");
    CliSession session;
    const auto project = LoadProjectByName(session.core, arguments[0]);
    if (!project) return session.fail("there is no project named '" + arguments[0] + "'");
    for (const DatabaseEntry& entry : ListProjectDatabases(session.core, project->ProjectID))
        session.out << entry.DatabaseName << "\t" << entry.fk_ConnectionID << "\n";
    return session.exitCode();
}

int Remove(const QStringList& arguments) {
    if (arguments.size() != 2) return Usage("database remove takes PROJECT DBNAME");
    CliSession session;
    const auto project = LoadProjectByName(session.core, arguments[0]);
    if (!project) return session.fail("there is no project named '" + arguments[0] + "'");
    bool removed = false;
    for (const DatabaseEntry& entry : ListProjectDatabases(session.core, project->ProjectID)) {
        if (entry.DatabaseName != arguments[1]) continue;
        if (!DeleteDatabase(session.core, entry.DatabaseID, project->ProjectID)) return kExitFailed;
        removed = true;
    }
    if (!removed)
        return session.fail("project '" + arguments[0] + "' has no database '" + arguments[1] +
                            "'");
    return session.exitCode();
}

}  // namespace

int DatabaseCommand(const QString& verb, const QStringList& arguments) {
    if (verb == "add") return Add(arguments);
    if (verb == "list") return List(arguments);
    if (verb == "remove") return Remove(arguments);
    return Usage("unknown command: database " + verb);
}

}  // namespace quorvane
