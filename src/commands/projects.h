#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <optional>

#include "datastore/parse_history.h"
#include "datastore/project_settings.h"
#include "support/report_error.h"

namespace quorvane {

class Session;

// Reads below report a field that cannot be read with the caller's `where` (the calling
// procedure's own context); an empty one names the function itself.

// The names of every project in the order the project list shows them; empty when the
// DataStore cannot be read (the DataStore reports why).
QStringList ListProjectNames(Session& session, const ErrorContext& where = {});

struct StoredProject {
    qint32 ProjectID = 0;
    ProjectSettings settings;
};

// The project stored under exactly this name (the last row when several share it).
std::optional<StoredProject> LoadProjectByName(Session& session, const QString& name,
                                               const ErrorContext& where = {});

// "NewProject 5 Mar 14-7-9": the name a new project gets at the given moment.
QString NewProjectName(const QDateTime& now);

// Inserts a project with the default settings under a generated name; returns its ProjectID
// (0 when the insert failed) and sets the name into `name`.
qint32 InsertNewProject(Session& session, const QDateTime& now, QString& name);

// The settings a new project starts with.
ProjectSettings DefaultProjectSettings();

// Writes a project's name, colours, HTML fragments and options.
bool SaveProject(Session& session, qint32 projectID, const ProjectSettings& settings);

// A project's parses, newest first.
QList<ParseEntry> ListParses(Session& session, qint32 projectID, const ErrorContext& where = {});

}  // namespace quorvane
