/*
 * Runs documentation generation for one parse and picks the parse to offer by default.
 * DocumentProject takes the run lock, fills in missing report colours and prepares the output
 * folder and log. It then hands a DocBuilderClass the DataStore, settings and output flags, and
 * gathers the errors reported along the way into its outcome.
 */
#include "commands/document_project.h"

#include "commands/project_output_folder.h"
#include "commands/projects.h"
#include "commands/run_lock.h"
#include "commands/session.h"
#include "docbuilder/doc_builder_class.h"
#include "platform/text_file.h"
#include "support/display.h"
#include "support/log_file.h"
#include "support/report_error.h"

namespace quorvane {

void FillDefaultReportColours(ProjectSettings& settings) {
    const ProjectSettings defaults = DefaultProjectSettings();
    // Loops over pointers to the four colour members so that each empty one takes the default's
    // value; colours already set are kept.
    for (QString ProjectSettings::*colour :
         {&ProjectSettings::ReportTableHeaderFGColour, &ProjectSettings::ReportTableHeaderBGColour,
          &ProjectSettings::ReportTableBodyFGColour, &ProjectSettings::ReportTableBodyBGColour}) {
        if ((settings.*colour).isEmpty()) settings.*colour = defaults.*colour;
    }
}

RunOutcome DocumentProject(Session& session, const DocumentationRequest& request) {
    const ErrorContext where{"FormMain", "CommandDocumentProject_Click", "", "", ""};
    Display& display = session.display();
    Reporter& reporter = session.reporter();
    display.clearErrors();
    display.setProgressValue(0);
    // Errors and progress are cleared even when no parse is chosen; the default RunOutcome then
    // shows that nothing ran.
    if (request.parseID == 0) return {};
    auto lock =
        RunLock::take(session, QStringLiteral("Create Documentation"), request.projectListText);
    if (const auto* refusal = std::get_if<QString>(&lock)) return RefusedRun(display, *refusal);
    RunOutcome outcome;
    outcome.parseID = request.parseID;

    // Works on a copy, so filling in the colours never changes the request.
    ProjectSettings project = request.project;
    FillDefaultReportColours(project);
    outcome.outputFolder = ProjectOutputFolderFor(session, request.projectListText);
    // A folder that cannot be made is reported, but the run goes on.
    if (const auto error = EnsureFolder(outcome.outputFolder)) {
        ReportError(reporter, error->number, error->description, where);
    }
    // The reporter's errors as they stood before the log file was made are kept and placed ahead
    // of its later errors in the outcome.
    const QStringList beforeLog = reporter.errors();
    MakeLogFile(reporter, "DocGeneration", request.projectListText, project.ProjectName);
    // std::get is reached only after the refusal case has returned, so lock holds a RunLock here.
    LogTakenOver(session, std::get<RunLock>(lock));

    DocBuilderClass builder(session.dataStore(), project);
    builder.SetDataStoreConnectionString(session.dataStore().connectionString());
    AppendToCurrentLog(reporter, "Calling documentation routines\r\n");
    builder.BuildDocumentation(request.parseID, outcome.outputFolder, project.HTMLOutput,
                               project.HTMLHelpOutput, project.TextOutput, project.RTFOutput,
                               project.RTFShowDescriptions, project.ColourCodeSource);

    outcome.errors = beforeLog + reporter.errors();
    display.updateStatus(FinishedStatusText("Documentation", outcome));
    return outcome;
}

// parses is read newest first, and the first entry that passes ExtractedWithoutErrors is chosen.
// When the newest parse is not the chosen one, it is offered as newer with its error count. For
// example, [9 with 3 errors, 8 clean] gives parseID 8, newerParseID 9 and newerParseErrors 3. An
// empty list leaves every field at its default.
ParseChoice NewestCleanParse(const QList<ParseEntry>& parses) {
    ParseChoice choice;
    for (const ParseEntry& parse : parses) {
        if (ExtractedWithoutErrors(parse)) {
            choice.parseID = parse.ParseID;
            break;
        }
    }
    if (!parses.isEmpty() && parses.first().ParseID != choice.parseID) {
        choice.newerParseID = parses.first().ParseID;
        choice.newerParseErrors = parses.first().ExtractionErrorCount;
    }
    return choice;
}

}  // namespace quorvane
