#pragma once

#include <QString>

#include "commands/connections.h"
#include "datastore/project_settings.h"

namespace quorvane {

class Session;

// The checks both front ends run before they store what a user entered. Each returns why the
// values cannot be stored, in words for the user, or an empty text when they can; nothing is
// written either way.

// A project's name must be given and not be another project's (names compare as the project
// list sorts them, without regard to case); each report colour must be empty (the default
// colour is used) or a colour. projectID: the project the settings are saved to, 0 for a
// project not stored yet.
QString ProjectSettingsProblem(Session& session, qint32 projectID, const ProjectSettings& settings);

// A project database needs a name, a stored connection, and a name its project does not list
// already. databaseID: the database being edited, 0 when one is added.
QString ProjectDatabaseProblem(Session& session, qint32 projectID, qint32 databaseID,
                               const QString& name, qint32 connectionID);

// A connection needs a server, or its own connection string when it uses one.
QString ConnectionProblem(const ConnectionRecord& connection);

}  // namespace quorvane
