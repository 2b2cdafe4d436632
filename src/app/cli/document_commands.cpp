/*
 * Runs the document command. It takes exactly one project name and an optional --parse ID, loads
 * the project into a CliSession's context, picks the parse and hands it to DocumentProject,
 * printing the output folder on stdout. The project ID, the settings and the parse ID are written
 * into the context first, because DocumentProject reads the selected project from there.
 */
#include <algorithm>

#include "app/cli/cli_session.h"
#include "app/commands/document_project.h"
#include "app/commands/extract_project.h"
#include "app/commands/projects.h"

namespace quorvane {

int DocumentCommand(const QStringList& arguments) {
    QString problem;
    const auto options = CliOptions::parse(arguments, {"--parse"}, {}, problem);
    if (!options || options->positional().size() != 1)
        return Usage(problem.isEmpty() ? "document takes one project name" : problem);
    qint32 requestedParse = 0;
    if (options->has("--parse")) {
        bool isNumber = false;
        requestedParse = options->value("--parse").toInt(&isNumber);
        // toInt reports failure through isNumber. Zero and negative values are refused too,
        // because 0 below means no parse was requested: "--parse 7" passes, while "--parse x" and
        // "--parse 0" are usage errors.
        if (!isNumber || requestedParse <= 0) return Usage("--parse takes a parse ID");
    }

    CliSession session;
    const QString& name = options->positional()[0];
    const auto project = LoadProjectByName(session.context, name);
    if (!project) return session.fail("there is no project named '" + name + "'");
    session.context.SelectedProjectID = project->ProjectID;
    session.context.CurrentProject = project->settings;

    // Newest first: without an ID the newest parse is documented.
    const QList<ParseEntry> parses = ListParses(session.context, project->ProjectID);
    if (parses.isEmpty()) return session.fail("project '" + name + "' has no parse; extract first");
    qint32 parseID = parses.first().ParseID;
    if (requestedParse != 0) {
        // The requested ID must be one of this project's parses, so a parse of another project
        // cannot be documented under this name.
        const bool ofProject = std::any_of(parses.begin(), parses.end(), [&](const ParseEntry& p) {
            return p.ParseID == requestedParse;
        });
        if (!ofProject)
            return session.fail("project '" + name + "' has no parse " +
                                QString::number(requestedParse));
        parseID = requestedParse;
    }
    session.context.SelectedParseID = parseID;

    const QString folder = DocumentProject(session.context, name, parseID);
    session.out << folder << "\n";
    session.out.flush();
    // A file that could not be written is logged as well as reported: the log decides too.
    return session.exitCode() == kExitOk && !CurrentLogHasErrors(session.context) ? kExitOk
                                                                                  : kExitFailed;
}

}  // namespace quorvane
