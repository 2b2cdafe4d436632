/*
 * Reads and writes projects and their parses in the DataStore, using SQL built as text. Each
 * function opens its own DataStoreClass through OpenDataStore, bound to the context's connection
 * string. Text values go through EscapeSQLText, and booleans are written as True or False by Bool.
 * New projects get their values from a literal INSERT, whose colours match DefaultProjectSettings;
 * LoadProjectByName turns a stored row back into ProjectSettings.
 */
#include "app/commands/projects.h"

#include <QLocale>

#include "app/context.h"
#include "datastore/datastore_class.h"
#include "support/text_functions.h"

namespace quorvane {

namespace {

// Returned by value, so each caller gets a fresh DataStoreClass bound to the current connection
// string.
DataStoreClass OpenDataStore(AppContext& context) {
    DataStoreClass dataStore(context);
    dataStore.SetConnectionString(context.DataStoreConnectionString);
    return dataStore;
}

// Spelled True and False, the same literals InsertNewProject writes, so saved and inserted rows
// hold the same form.
QString Bool(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

QStringList ListProjectNames(AppContext& context) {
    DataStoreClass dataStore = OpenDataStore(context);
    QStringList names;
    // Only ProjectName is used from each row; the ORDER BY gives the order the list shows.
    for (RecordSet rows = dataStore.GetRecordSet("SELECT * FROM t_Projects ORDER BY ProjectName");
         !rows.eof(); rows.moveNext()) {
        names.append(rows.field("ProjectName").toText());
    }
    return names;
}

// If several rows share the name, each one overwrites found, so the last row returned wins. With
// no match the result is empty.
std::optional<StoredProject> LoadProjectByName(AppContext& context, const QString& name) {
    DataStoreClass dataStore = OpenDataStore(context);
    std::optional<StoredProject> found;
    for (RecordSet rows = dataStore.GetRecordSet(
             "SELECT t_Projects.* FROM t_Projects WHERE ProjectName = '" + EscapeSQLText(name) + "'");
         !rows.eof(); rows.moveNext()) {
        StoredProject project;
        project.ProjectID = rows.field("ProjectID").toInt();
        ProjectSettings& s = project.settings;
        // The name comes from the argument, not from the row, so the stored spelling is not read
        // back.
        s.ProjectName = name;
        s.HTMLOutput = rows.field("HTMLOutput").toBool();
        s.HTMLHelpOutput = rows.field("HTMLHelpOutput").toBool();
        s.TextOutput = rows.field("TextOutput").toBool();
        s.RTFOutput = rows.field("RTFOutput").toBool();
        s.RTFShowDescriptions = rows.field("RTFShowDescriptions").toBool();
        s.ColourCodeSource = rows.field("ColourCodeSource").toBool();
        s.DocumentTableColumnDescriptions = rows.field("DocumentTableColumnDescriptions").toBool();
        s.DocumentStoredProcedures = rows.field("DocumentStoredProcedures").toBool();
        s.DocumentFunctions = rows.field("DocumentFunctions").toBool();
        s.DocumentTriggers = rows.field("DocumentTriggers").toBool();
        s.DocumentTables = rows.field("DocumentTables").toBool();
        s.DocumentViews = rows.field("DocumentViews").toBool();
        s.ReportTableHeaderBGColour = rows.field("ReportTableHeaderBGColour").toText();
        s.ReportTableBodyBGColour = rows.field("ReportTableBodyBGColour").toText();
        s.ReportTableHeaderFGColour = rows.field("ReportTableHeaderFGColour").toText();
        s.ReportTableBodyFGColour = rows.field("ReportTableBodyFGColour").toText();
        s.ReportHeaderHTML = rows.field("ReportHeaderHTML").toText();
        s.ReportFooterHTML = rows.field("ReportFooterHTML").toText();
        found = project;
    }
    return found;
}

// Hour, minute and second are unpadded and joined by hyphens, so a time of 14:05:09 ends the name
// with "14-5-9". The month abbreviation follows the system locale.
QString NewProjectName(const QDateTime& now) {
    return "NewProject " + QLocale::system().toString(now, QStringLiteral("d MMM H-m-s"));
}

ProjectSettings DefaultProjectSettings() {
    ProjectSettings s;
    s.HTMLOutput = s.TextOutput = s.RTFOutput = s.ColourCodeSource = true;
    s.DocumentTableColumnDescriptions = s.DocumentJobs = s.DocumentStoredProcedures = true;
    s.DocumentFunctions = s.DocumentTriggers = s.DocumentTables = s.DocumentViews = true;
    s.ReportTableHeaderFGColour = "#000000";
    s.ReportTableHeaderBGColour = "#8888DD";
    s.ReportTableBodyFGColour = "#000000";
    s.ReportTableBodyBGColour = "#BBBBDD";
    return s;
}

// name is an out parameter and is set before the insert, so the caller has it even when the insert
// fails. The result is the identity of the new t_Projects row.
qint32 InsertNewProject(AppContext& context, const QDateTime& now, QString& name) {
    name = NewProjectName(now);
    DataStoreClass dataStore = OpenDataStore(context);
    return dataStore.ExecuteSQLReturnIdentity(
        "INSERT INTO t_Projects ( ProjectName, HTMLOutput, HTMLHelpOutput, TextOutput, RTFOutput, "
        "RTFShowDescriptions, ColourCodeSource, DocumentTableColumnDescriptions, DocumentJobs, "
        "DocumentStoredProcedures, DocumentFunctions, DocumentTriggers, DocumentIndexes, "
        "DocumentTables, DocumentViews, DocumentDependencies, DocumentDTSPackages, "
        "ReportHeaderHTML, ReportFooterHTML, ReportTableHeaderFGColour, ReportTableHeaderBGColour, "
        "ReportTableBodyFGColour, ReportTableBodyBGColour )  VALUES ('" +
        EscapeSQLText(name) +
        "', True, False, True, True, False, True, True, True, True, True, True, True, True, True, "
        "False, True, '', '', '#000000', '#8888DD', '#000000', '#BBBBDD' )");
}

// The name inside s is saved too, so a rename goes through here; projectID alone picks the row.
// Returns ExecuteSQL's result.
bool SaveProject(AppContext& context, qint32 projectID, const ProjectSettings& s) {
    DataStoreClass dataStore = OpenDataStore(context);
    return dataStore.ExecuteSQL(
        "update t_Projects set ProjectName = '" + EscapeSQLText(s.ProjectName) +
        "', ReportTableHeaderFGColour = '" + EscapeSQLText(s.ReportTableHeaderFGColour) +
        "', ReportTableHeaderBGColour = '" + EscapeSQLText(s.ReportTableHeaderBGColour) +
        "', ReportTableBodyFGColour = '" + EscapeSQLText(s.ReportTableBodyFGColour) +
        "', ReportTableBodyBGColour = '" + EscapeSQLText(s.ReportTableBodyBGColour) +
        "', ReportHeaderHTML = '" + EscapeSQLText(s.ReportHeaderHTML) +
        "', ReportFooterHTML = '" + EscapeSQLText(s.ReportFooterHTML) +
        "', HTMLOutput = " + Bool(s.HTMLOutput) + ", HTMLHelpOutput = " + Bool(s.HTMLHelpOutput) +
        ", TextOutput = " + Bool(s.TextOutput) + ", RTFOutput = " + Bool(s.RTFOutput) +
        ", RTFShowDescriptions = " + Bool(s.RTFShowDescriptions) +
        ", DocumentTableColumnDescriptions = " + Bool(s.DocumentTableColumnDescriptions) +
        ", DocumentStoredProcedures = " + Bool(s.DocumentStoredProcedures) +
        ", DocumentFunctions = " + Bool(s.DocumentFunctions) +
        ", DocumentTriggers = " + Bool(s.DocumentTriggers) +
        ", DocumentTables = " + Bool(s.DocumentTables) + ", DocumentViews = " +
        Bool(s.DocumentViews) + ", ColourCodeSource = " + Bool(s.ColourCodeSource) +
        " where ProjectID = " + QString::number(projectID));
}

// Newest first by ParseID. DocumentCommand relies on this order when no parse ID is given. An
// unknown project gives an empty list.
QList<ParseEntry> ListParses(AppContext& context, qint32 projectID) {
    DataStoreClass dataStore = OpenDataStore(context);
    QList<ParseEntry> parses;
    for (RecordSet rows = dataStore.GetRecordSet("SELECT t_Parses.* FROM t_Parses WHERE fk_ProjectID = " +
                                                 QString::number(projectID) +
                                                 " ORDER BY ParseID DESC");
         !rows.eof(); rows.moveNext()) {
        parses.append({rows.field("ParseID").toInt(), rows.field("ParseDate").toDateTime()});
    }
    return parses;
}

}  // namespace quorvane
