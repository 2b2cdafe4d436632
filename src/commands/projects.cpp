/*
 * Reads and writes the project rows of t_Projects in the DataStore: the list of names, one
 * project's settings loaded by name, a new project with default settings, saved edits, and a
 * project's parses. Loading maps columns to ProjectSettings members through tables of member
 * pointers. SaveProject and InsertNewProject name each column in their own statements, so a new
 * setting needs an entry in each of these places. Every function opens its own connected
 * DataStore, and text joins a statement only through EscapeSQLText. Reads report failures with the
 * caller's ErrorContext, or with one naming the function when the caller gave none.
 */
#include "commands/projects.h"

#include <QLocale>

#include "commands/session.h"
#include "datastore/datastore_class.h"
#include "datastore/record_reading.h"
#include "support/product.h"
#include "support/text_functions.h"

namespace quorvane {

namespace {

// The literals True and False, written for the boolean columns in SaveProject's statement.
QString Bool(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

namespace {

// Only ModuleName is looked at: the default {} becomes {"ModuleQuorvane", function, ...}, and any
// context that has a module passes through unchanged.
ErrorContext Named(const ErrorContext& where, const QString& function) {
    return where.ModuleName.isEmpty() ? ErrorContext{"ModuleQuorvane", function, "", "", ""}
                                      : where;
}

// The settings columns loaded into the selected project (DocumentJobs is never loaded).
constexpr std::pair<const char*, bool ProjectSettings::*> kProjectFlags[] = {
    {"HTMLOutput", &ProjectSettings::HTMLOutput},
    {"HTMLHelpOutput", &ProjectSettings::HTMLHelpOutput},
    {"TextOutput", &ProjectSettings::TextOutput},
    {"RTFOutput", &ProjectSettings::RTFOutput},
    {"RTFShowDescriptions", &ProjectSettings::RTFShowDescriptions},
    {"ColourCodeSource", &ProjectSettings::ColourCodeSource},
    {"DocumentTableColumnDescriptions", &ProjectSettings::DocumentTableColumnDescriptions},
    {"DocumentStoredProcedures", &ProjectSettings::DocumentStoredProcedures},
    {"DocumentFunctions", &ProjectSettings::DocumentFunctions},
    {"DocumentTriggers", &ProjectSettings::DocumentTriggers},
    {"DocumentTables", &ProjectSettings::DocumentTables},
    {"DocumentViews", &ProjectSettings::DocumentViews},
};

// Settings added after the first layout: Null for the projects stored before, which behave as
// new projects do, with the setting on.
constexpr std::pair<const char*, bool ProjectSettings::*> kProjectFlagsOnWhenNull[] = {
    {"DocumentEvents", &ProjectSettings::DocumentEvents},
    {"DocumentDiagrams", &ProjectSettings::DocumentDiagrams},
};

// Colours and HTML fragments, read as text; an empty colour stays empty here.
constexpr std::pair<const char*, QString ProjectSettings::*> kProjectTexts[] = {
    {"ReportTableHeaderBGColour", &ProjectSettings::ReportTableHeaderBGColour},
    {"ReportTableBodyBGColour", &ProjectSettings::ReportTableBodyBGColour},
    {"ReportTableHeaderFGColour", &ProjectSettings::ReportTableHeaderFGColour},
    {"ReportTableBodyFGColour", &ProjectSettings::ReportTableBodyFGColour},
    {"ReportHeaderHTML", &ProjectSettings::ReportHeaderHTML},
    {"ReportFooterHTML", &ProjectSettings::ReportFooterHTML},
};

}  // namespace

QStringList ListProjectNames(Session& session, const ErrorContext& where) {
    const ErrorContext reported = Named(where, "ListProjectNames");
    QStringList names;
    RecordSet rows = ConnectedDataStore(session.dataStore())
                         .GetRecordSet("SELECT * FROM t_Projects ORDER BY ProjectName");
    // A name whose field cannot be read is left out of the list; the failure goes to the reporter.
    for (; !rows.eof(); rows.moveNext()) {
        QString name;
        if (ReadField(session.reporter(), rows, "ProjectName", name, reported)) names.append(name);
    }
    // Called once the loop is over, with the record set, under the same context as the field
    // reads.
    ReportReadFailure(session.reporter(), rows, reported);
    return names;
}

std::optional<StoredProject> LoadProjectByName(Session& session, const QString& name,
                                               const ErrorContext& where) {
    const ErrorContext reported = Named(where, "LoadProjectByName");
    std::optional<StoredProject> found;
    RecordSet rows = ConnectedDataStore(session.dataStore())
                         .GetRecordSet("SELECT t_Projects.* FROM t_Projects WHERE ProjectName = '" +
                                       EscapeSQLText(name) + "'");
    // The last row wins when several projects share the name.
    for (; !rows.eof(); rows.moveNext()) {
        // Each row starts from a copy of the previous row's project, not a fresh one; with no rows
        // the result stays empty.
        StoredProject project = found.value_or(StoredProject{});
        // The name comes from the argument, which the WHERE clause matched exactly.
        project.settings.ProjectName = name;
        ReadField(session.reporter(), rows, "ProjectID", project.ProjectID, reported);
        for (const auto& [column, flag] : kProjectFlags)
            ReadField(session.reporter(), rows, column, project.settings.*flag, reported);
        for (const auto& [column, text] : kProjectTexts)
            ReadField(session.reporter(), rows, column, project.settings.*text, reported);
        // Null reads as on, and any stored value reads as itself: a project saved before
        // DocumentEvents existed gets true, and one saved with False gets false.
        for (const auto& [column, flag] : kProjectFlagsOnWhenNull) {
            const FieldValue value = rows.field(column);
            project.settings.*flag = value.isNull() || value.toBool();
        }
        found = project;
    }
    ReportReadFailure(session.reporter(), rows, reported);
    return found;
}

// The month abbreviation comes from the system locale. Hours, minutes and seconds are unpadded and
// joined with hyphens, so 14:07:09 gives 14-7-9.
QString NewProjectName(const QDateTime& now) {
    return "NewProject " + QLocale::system().toString(now, QStringLiteral("d MMM H-m-s"));
}

// Members not set here keep ProjectSettings' own initial values. InsertNewProject spells out the
// same defaults in its statement, so a changed default belongs in both places.
ProjectSettings DefaultProjectSettings() {
    ProjectSettings s;
    s.HTMLOutput = s.TextOutput = s.RTFOutput = s.ColourCodeSource = true;
    s.DocumentTableColumnDescriptions = s.DocumentJobs = s.DocumentStoredProcedures = true;
    s.DocumentFunctions = s.DocumentTriggers = s.DocumentTables = s.DocumentViews = true;
    s.DocumentEvents = s.DocumentDiagrams = true;
    s.ReportTableHeaderFGColour = "#000000";
    s.ReportTableHeaderBGColour = "#8888DD";
    s.ReportTableBodyFGColour = "#000000";
    s.ReportTableBodyBGColour = "#BBBBDD";
    return s;
}

qint32 InsertNewProject(Session& session, const QDateTime& now, QString& name) {
    // The generated name is set into name before the insert, so the caller has it even when the
    // insert fails and 0 comes back.
    name = NewProjectName(now);
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    // Besides the loaded settings, this statement also writes DocumentJobs, DocumentIndexes,
    // DocumentDependencies and DocumentDTSPackages, which LoadProjectByName does not read.
    return dataStore.ExecuteSQLReturnIdentity(
        "INSERT INTO t_Projects ( ProjectName, HTMLOutput, HTMLHelpOutput, TextOutput, RTFOutput, "
        "RTFShowDescriptions, ColourCodeSource, DocumentTableColumnDescriptions, DocumentJobs, "
        "DocumentStoredProcedures, DocumentFunctions, DocumentTriggers, DocumentIndexes, "
        "DocumentTables, DocumentViews, DocumentDependencies, DocumentDTSPackages, "
        "ReportHeaderHTML, ReportFooterHTML, ReportTableHeaderFGColour, ReportTableHeaderBGColour, "
        "ReportTableBodyFGColour, ReportTableBodyBGColour, DocumentEvents, "
        "DocumentDiagrams )  VALUES ('" +
        EscapeSQLText(name) +
        "', True, False, True, True, False, True, True, True, True, True, True, True, True, True, "
        "False, True, '', '', '#000000', '#8888DD', '#000000', '#BBBBDD', True, True )");
}

bool SaveProject(Session& session, qint32 projectID, const ProjectSettings& s) {
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    // Renames the project as well; DocumentJobs is not written. Nothing is checked here, because
    // ProjectSettingsProblem holds the name and colour checks. The result is whatever ExecuteSQL
    // returns.
    return dataStore.ExecuteSQL(
        "update t_Projects set ProjectName = '" + EscapeSQLText(s.ProjectName) +
        "', ReportTableHeaderFGColour = '" + EscapeSQLText(s.ReportTableHeaderFGColour) +
        "', ReportTableHeaderBGColour = '" + EscapeSQLText(s.ReportTableHeaderBGColour) +
        "', ReportTableBodyFGColour = '" + EscapeSQLText(s.ReportTableBodyFGColour) +
        "', ReportTableBodyBGColour = '" + EscapeSQLText(s.ReportTableBodyBGColour) +
        "', ReportHeaderHTML = '" + EscapeSQLText(s.ReportHeaderHTML) + "', ReportFooterHTML = '" +
        EscapeSQLText(s.ReportFooterHTML) + "', HTMLOutput = " + Bool(s.HTMLOutput) +
        ", HTMLHelpOutput = " + Bool(s.HTMLHelpOutput) + ", TextOutput = " + Bool(s.TextOutput) +
        ", RTFOutput = " + Bool(s.RTFOutput) +
        ", RTFShowDescriptions = " + Bool(s.RTFShowDescriptions) +
        ", DocumentTableColumnDescriptions = " + Bool(s.DocumentTableColumnDescriptions) +
        ", DocumentStoredProcedures = " + Bool(s.DocumentStoredProcedures) +
        ", DocumentFunctions = " + Bool(s.DocumentFunctions) + ", DocumentTriggers = " +
        Bool(s.DocumentTriggers) + ", DocumentTables = " + Bool(s.DocumentTables) +
        ", DocumentViews = " + Bool(s.DocumentViews) + ", DocumentEvents = " +
        Bool(s.DocumentEvents) + ", DocumentDiagrams = " + Bool(s.DocumentDiagrams) +
        ", ColourCodeSource = " + Bool(s.ColourCodeSource) +
        " where ProjectID = " + QString::number(projectID));
}

QList<ParseEntry> ListParses(Session& session, qint32 projectID, const ErrorContext& where) {
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    // Each call opens its own connected DataStore for ReadProjectParses.
    return ReadProjectParses(session.reporter(), dataStore, projectID, Named(where, "ListParses"));
}

}  // namespace quorvane
