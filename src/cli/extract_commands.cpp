#include "cli/cli_session.h"
#include "cli/command_table.h"
#include "commands/databases.h"
#include "commands/extract_project.h"
#include "commands/projects.h"

namespace quorvane {

int ExtractCommand(const CliCommand& command, const QStringList& arguments) {
    if (arguments.size() != 1) return Usage(command, "extract takes one project name");
    CliSession session;
    const auto project = LoadProjectByName(session.core, arguments[0]);
    if (!project) return session.missing("there is no project named '" + arguments[0] + "'");
    // A run over no database would only store an empty parse.
    if (ListProjectDatabases(session.core, project->ProjectID).isEmpty()) {
        return session.fail("project '" + arguments[0] +
                            "' has no databases to extract: add one with quorvane database add");
    }
    const RunOutcome outcome =
        ExtractProjectData(session.core, {project->ProjectID, arguments[0], project->settings});
    if (!outcome.refusal.isEmpty()) return kExitFailed;  // the display has printed why
    session.display.finishProgress();
    if (outcome.parseID == 0) return session.fail("the parse could not be created");
    session.out << outcome.parseID << "\n";
    session.out.flush();
    // Each error, with the driver's reason, went to stderr through the errors box.
    if (!outcome.succeeded()) {
        session.fail("parse " + QString::number(outcome.parseID) + " finished with " +
                     QString::number(outcome.errorCount()) + " error(s); see the log");
    }
    return CliSession::exitCode(outcome);
}

}  // namespace quorvane
