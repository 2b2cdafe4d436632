/*
 * Checks edited project, database and connection values before they are stored. Each function
 * returns the first problem as a message for the user, or an empty string when there is none. The
 * order of the checks decides which message appears when several apply. Uniqueness checks count
 * matching rows in the DataStore and leave out the row being edited, by its ID.
 */
#include "commands/settings_checks.h"

#include "commands/session.h"
#include "datastore/datastore_class.h"
#include "support/html_colour.h"
#include "support/text_functions.h"

namespace quorvane {

namespace {

// The statement must name its count Found; the value read under that name is turned into an int.
qint32 Count(Session& session, const QString& statement) {
    return ConnectedDataStore(session.dataStore())
        .ExecuteSQLReturnSingleValue(statement, "Found")
        .toInt();
}

}  // namespace

QString ProjectSettingsProblem(Session& session, qint32 projectID,
                               const ProjectSettings& settings) {
    // A name of spaces alone counts as no name; the uniqueness check below uses the name
    // untrimmed.
    if (settings.ProjectName.trimmed().isEmpty())
        return QStringLiteral("The project has no name: enter a name for it.");
    // The row with projectID is left out, so a project keeping its own name finds 0 others.
    if (Count(session, "SELECT Count(*) AS Found FROM t_Projects WHERE ProjectName = '" +
                           EscapeSQLText(settings.ProjectName) + "' AND ProjectID <> " +
                           QString::number(projectID)) > 0) {
        return "Another project is named '" + settings.ProjectName +
               "' already: choose another name.";
    }
    const std::pair<const char*, QString ProjectSettings::*> colours[] = {
        {"header foreground", &ProjectSettings::ReportTableHeaderFGColour},
        {"header background", &ProjectSettings::ReportTableHeaderBGColour},
        {"body foreground", &ProjectSettings::ReportTableBodyFGColour},
        {"body background", &ProjectSettings::ReportTableBodyBGColour},
    };
    for (const auto& [what, colour] : colours) {
        const QString& value = settings.*colour;
        // An empty colour passes; a non-empty one must satisfy IsHtmlColour.
        if (!value.isEmpty() && !IsHtmlColour(value)) {
            return "The " + QString::fromLatin1(what) + " colour '" + value +
                   "' is not a colour: enter #RGB or #RRGGBB in hexadecimal digits or a colour "
                   "name such as red.";
        }
    }
    return {};
}

QString ProjectDatabaseProblem(Session& session, qint32 projectID, qint32 databaseID,
                               const QString& name, qint32 connectionID) {
    if (name.trimmed().isEmpty())
        return QStringLiteral("The database has no name: enter its name on the server.");
    // Zero or a negative number means no connection was chosen; this is checked before any
    // DataStore lookup.
    if (connectionID <= 0)
        return QStringLiteral(
            "No connection is chosen: choose the connection to read the "
            "database through.");
    if (Count(session, "SELECT Count(*) AS Found FROM t_Connections WHERE ConnectionID = " +
                           QString::number(connectionID)) == 0) {
        return "There is no connection " + QString::number(connectionID) + ".";
    }
    // Only the same project's databases count, so another project may list the same name.
    if (Count(session, "SELECT Count(*) AS Found FROM t_Databases WHERE fk_ProjectID = " +
                           QString::number(projectID) + " AND DatabaseName = '" +
                           EscapeSQLText(name) + "' AND DatabaseID <> " +
                           QString::number(databaseID)) > 0) {
        return "The project lists the database '" + name + "' already.";
    }
    return {};
}

// Reads no DataStore. With a connection string, only that string is checked; otherwise only the
// server name is checked.
QString ConnectionProblem(const ConnectionRecord& connection) {
    if (connection.UseConnectionString) {
        if (connection.ConnectionString.trimmed().isEmpty())
            return QStringLiteral("The connection string is empty: enter the connection string.");
        return {};
    }
    if (connection.DatabaseServer.trimmed().isEmpty())
        return QStringLiteral(
            "The connection has no server: enter the name or IP address of the database server.");
    return {};
}

}  // namespace quorvane
