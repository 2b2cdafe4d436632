#pragma once

#include <QString>

#include "commands/projects.h"
#include "commands/run_outcome.h"
#include "datastore/project_settings.h"

namespace quorvane {

class Session;

// What "Create Documentation" works on: the project, as the project list shows its name (folder
// and log file names), its settings, and the parse to document.
struct DocumentationRequest {
    QString projectListText;
    ProjectSettings project;
    qint32 parseID = 0;
};

// "Create Documentation": clears the errors box, fills the project's empty report colours with
// their defaults, creates the output folder, starts the run's "DocGeneration" log and builds
// every output of the parse into the folder. Nothing is created when parseID is 0. A run with
// errors ends with a status text that says so; a clean run clears the status text. While another
// run holds the program folder (RunLock) nothing is built: the refusal is shown and returned.
RunOutcome DocumentProject(Session& session, const DocumentationRequest& request);

// Puts the default colour into every empty report colour of the settings.
void FillDefaultReportColours(ProjectSettings& settings);

// The newest parse of a project whose extraction recorded no errors (parseID 0 when none).
struct ParseChoice {
    qint32 parseID = 0;
    // The newest parse, when it is not the one chosen: its ID and recorded error count
    // (-1 when its extraction recorded no outcome).
    qint32 newerParseID = 0;
    qint32 newerParseErrors = 0;
};
// parses: the project's parses, newest first, as ListParses gives them.
ParseChoice NewestCleanParse(const QList<ParseEntry>& parses);

}  // namespace quorvane
