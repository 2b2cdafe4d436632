/*
 * Extracts data into a new parse and checks the run's log afterwards. ExtractProjectData inserts a
 * t_Parses row for context.SelectedProjectID and then makes two passes over the project's
 * databases joined to their connections. The first pass also reads the connection version, sets
 * the version flags and only counts objects into context.ObjectCount, which becomes the progress
 * bar maximum. The second pass extracts for real and logs each database name, using the same
 * DataExtractClass. CurrentLogHasErrors lets callers fail a run whose problems were only logged.
 */
#include "app/commands/extract_project.h"

#include <QFile>

#include "app/context.h"
#include "app/display.h"
#include "app/project_output_folder.h"
#include "datastore/datastore_class.h"
#include "datastore/record_reading.h"
#include "extract/data_extract_class.h"
#include "platform/text_file.h"
#include "support/log_file.h"
#include "support/report_error.h"
#include "support/visible_text.h"

namespace quorvane {

namespace {

// Every ReadField and ReportError call in this file uses this value, so all errors of an
// extraction carry one origin.
const ErrorContext kWhere{"FormMain", "CommandExtractProjectData_Click", "", "", ""};

// One project database joined to its connection.
struct DatabaseRecord {
    qint32 DatabaseID = 0;
    QString DatabaseName;
    qint32 ConnectionID = 0;
    QString DatabaseServer, DatabaseUserName, DatabasePassword;
    bool UseTrustedConnection = false, UseConnectionString = false;
    QString ConnectionString;
};

// withVersion adds fk_ConnectionVersionID before the last column. Only the counting pass asks for
// it and sets the version flags from it; the extracting pass reads the same rows without it.
// projectID is numeric, so it goes into the text as a plain number.
QString DatabasesStatement(qint32 projectID, bool withVersion) {
    return QStringLiteral(
               "SELECT t_Databases.DatabaseID, t_Databases.DatabaseName, "
               "t_Connections.ConnectionID, t_Connections.DatabaseServer, "
               "t_Connections.DatabaseUsername, t_Connections.DatabasePassword, "
               "t_Connections.UseTrustedConnection, t_Connections.UseConnectionString, ") +
           (withVersion ? "t_Connections.fk_ConnectionVersionID, " : "") +
           "t_Connections.ConnectionString FROM t_Databases INNER JOIN t_Connections ON "
           "t_Connections.ConnectionID = t_Databases.fk_ConnectionID WHERE fk_ProjectID = " +
           QString::number(projectID);
}

// Fields are read by column name, so the order of the SELECT list in DatabasesStatement does not
// matter.
void ReadRecord(AppContext& context, const RecordSet& rows, DatabaseRecord& r) {
    ReadField(context, rows, "DatabaseName", r.DatabaseName, kWhere);
    ReadField(context, rows, "DatabaseID", r.DatabaseID, kWhere);
    ReadField(context, rows, "ConnectionID", r.ConnectionID, kWhere);
    ReadField(context, rows, "DatabaseServer", r.DatabaseServer, kWhere);
    ReadField(context, rows, "DatabaseUserName", r.DatabaseUserName, kWhere);
    ReadField(context, rows, "DatabasePassword", r.DatabasePassword, kWhere);
    ReadField(context, rows, "UseTrustedConnection", r.UseTrustedConnection, kWhere);
    ReadField(context, rows, "UseConnectionString", r.UseConnectionString, kWhere);
    ReadField(context, rows, "ConnectionString", r.ConnectionString, kWhere);
}

// The DataStore connection string is set again before each call. justCount chooses between the
// counting pass and the real extraction.
void Extract(AppContext& context, DataExtractClass& extractor, const DatabaseRecord& r,
             bool justCount) {
    extractor.SetDataStoreConnectionString(context.DataStoreConnectionString);
    extractor.ExtractData(context.SelectedProjectID, context.SelectedParseID, r.DatabaseID,
                          r.DatabaseName, r.DatabaseServer, r.DatabaseUserName, r.DatabasePassword,
                          r.UseTrustedConnection, r.UseConnectionString, r.ConnectionString,
                          justCount);
}

}  // namespace

qint32 ExtractProjectData(AppContext& context, const QString& projectListText) {
    Display& display = context.display();
    display.clearErrors();
    // Reset because the counting pass builds up the count across every database of the project.
    context.ObjectCount = 0;
    display.setProgressValue(0);
    DataStoreClass dataStore = ConnectedDataStore(context);

    if (const auto error = EnsureFolder(ProjectOutputFolderFor(context, projectListText))) {
        ReportError(context, error->number, error->description, kWhere);
    }
    MakeLogFile(context, "DataExtraction", projectListText);

    // The new parse's identity is stored before any extraction, because Extract passes
    // SelectedParseID for every database.
    context.SelectedParseID =
        dataStore.ExecuteSQLReturnIdentity("INSERT INTO t_Parses ( fk_ProjectID) values (" +
                                           QString::number(context.SelectedProjectID) + ")");

    DataExtractClass extractor(context);
    qint32 versionID = 0;
    for (RecordSet rows =
             dataStore.GetRecordSet(DatabasesStatement(context.SelectedProjectID, true));
         !rows.eof(); rows.moveNext()) {
        DatabaseRecord record;
        ReadRecord(context, rows, record);
        ReadField(context, rows, "fk_ConnectionVersionID", versionID, kWhere);
        // Set once for each database before its count, since the flags depend on that database's
        // connection version.
        SetConnectionVersionFlags(context, versionID);
        Extract(context, extractor, record, true);
    }

    // Kept at 1 or more so the progress bar has a positive maximum; a project whose count comes to
    // 0 gets 1.
    display.setProgressMaximum(context.ObjectCount >= 1 ? context.ObjectCount : 1);

    for (RecordSet rows =
             dataStore.GetRecordSet(DatabasesStatement(context.SelectedProjectID, false));
         !rows.eof(); rows.moveNext()) {
        DatabaseRecord record;
        ReadRecord(context, rows, record);
        // Control characters in the name are made visible, so a database name cannot break the
        // log's line structure.
        AppendToCurrentLog(context, "Extracting data from database '" +
                                        VisibleControlCharacters(record.DatabaseName) + "'\r\n");
        Extract(context, extractor, record, false);
    }
    display.updateStatus({});
    return context.SelectedParseID;
}

// A log that cannot be opened counts as free of errors; this includes the case where
// CurrentLogFile is still empty.
bool CurrentLogHasErrors(const AppContext& context) {
    QFile log(context.CurrentLogFile);
    if (!log.open(QIODevice::ReadOnly)) return false;
    while (!log.atEnd()) {
        // Error lines start with the word after their indent; names elsewhere may hold it too.
        if (log.readLine().trimmed().startsWith("ERROR: ")) return true;
    }
    return false;
}

}  // namespace quorvane
