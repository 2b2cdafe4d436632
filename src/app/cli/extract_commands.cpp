/*
 * Runs the extract command for one named project: it loads the project into a CliSession's
 * context, extracts a new parse and prints the parse ID on stdout. The exit code is a failure when
 * the project is unknown, the parse ID comes back 0, or errors were reported or logged.
 */
#include "app/cli/cli_session.h"
#include "app/commands/extract_project.h"
#include "app/commands/projects.h"

namespace quorvane {

int ExtractCommand(const QStringList& arguments) {
    if (arguments.size() != 1) return Usage("extract takes one project name");
    CliSession session;
    const auto project = LoadProjectByName(session.context, arguments[0]);
    if (!project) return session.fail("there is no project named '" + arguments[0] + "'");
    session.context.SelectedProjectID = project->ProjectID;
    session.context.CurrentProject = project->settings;
    const qint32 parseID = ExtractProjectData(session.context, arguments[0]);
    // A parse ID of 0 means no parse row was inserted, so there is no ID to print.
    if (parseID == 0) return session.fail("the parse could not be created");
    session.out << parseID << "\n";
    session.out.flush();
    // A database that could not be read is logged, not reported: the log decides too.
    return session.exitCode() == kExitOk && !CurrentLogHasErrors(session.context) ? kExitOk
                                                                                  : kExitFailed;
}

}  // namespace quorvane
