#pragma once

#include <QString>

#include "app/project_settings.h"

namespace quorvane {

class AppContext;

// "Create Documentation" for the selected project (context.CurrentProject) and the given parse:
// clears the errors box, fills the project's empty report colours with their defaults, creates
// the output folder, starts the run's "DocGeneration" log and builds every output of the parse
// into the folder. projectListText is the project name the list shows (folder and log file
// names). Returns the output folder; empty, with nothing created, when parseID is 0.
QString DocumentProject(AppContext& context, const QString& projectListText, qint32 parseID);

// Puts the default colour into every empty report colour of the settings.
void FillDefaultReportColours(ProjectSettings& settings);

}  // namespace quorvane
