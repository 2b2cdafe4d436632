#pragma once

#include <QString>

namespace quorvane {

class AppContext;

// "Extract Data" for the selected project (context.SelectedProjectID, context.CurrentProject):
// starts the run's log, creates the project's output folder, inserts a new parse, counts the
// objects of every project database to size the progress bar, then extracts them into the
// parse. Sets and returns context.SelectedParseID (0 when the parse could not be inserted).
// projectListText is the project name the list shows (folder and log file names).
qint32 ExtractProjectData(AppContext& context, const QString& projectListText);

// Whether the current run's log holds an "ERROR: " line.
bool CurrentLogHasErrors(const AppContext& context);

}  // namespace quorvane
