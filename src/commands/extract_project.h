#pragma once

#include <QString>

#include "commands/run_outcome.h"
#include "datastore/project_settings.h"

namespace quorvane {

class Session;

// What "Extract Data" works on: the project, as the project list shows its name (folder and
// log file names), and its settings (which object kinds to read).
struct ExtractionRequest {
    qint32 projectID = 0;
    QString projectListText;
    ProjectSettings project;
};

// "Extract Data": starts the run's log, creates the project's output folder, inserts a new
// parse, counts the objects of every project database to size the progress bar, then extracts
// them into the parse and records the number of errors with the parse. The outcome's parseID
// is 0 when the parse could not be inserted. A run with errors ends with a status text that
// says so and every error in the errors box; a clean run clears the status text. While another
// run holds the program folder (RunLock) nothing is done: the refusal is shown and returned.
RunOutcome ExtractProjectData(Session& session, const ExtractionRequest& request);

}  // namespace quorvane
