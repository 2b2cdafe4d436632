/*
 * Runs the Extract Data command under the program folder's run lock. It prepares the output folder
 * and the run's log, inserts a new parse row, then goes over the project's databases twice with
 * one extractor. The first pass only counts objects, so the progress bar can be sized; the second
 * extracts them into the parse. The database list is read from the DataStore anew before each pass
 * and held in memory while the extractor works. Errors from the reporter and from failed catalogue
 * reads are gathered into the outcome; their count is written to the parse row and shown in the
 * status text.
 */
#include "commands/extract_project.h"

#include <vector>

#include "commands/project_output_folder.h"
#include "commands/run_lock.h"
#include "commands/session.h"
#include "datastore/datastore_class.h"
#include "datastore/record_reading.h"
#include "extract/data_extract_class.h"
#include "platform/text_file.h"
#include "support/display.h"
#include "support/log_file.h"
#include "support/report_error.h"
#include "support/visible_text.h"

namespace quorvane {

namespace {

// The context that every field read and reported error of this file names.
const ErrorContext kWhere{"FormMain", "CommandExtractProjectData_Click", "", "", ""};

// One project database joined to its connection.
struct DatabaseRecord {
    qint32 DatabaseID = 0;
    QString DatabaseName;
    qint32 ConnectionID = 0;
    QString DatabaseServer, DatabaseUserName, DatabasePassword;
    bool UseTrustedConnection = false, UseConnectionString = false;
    QString ConnectionString;
    qint32 ConnectionVersionID = 0;  // read for the counting pass alone
};

// The counting pass also asks for fk_ConnectionVersionID; the extracting pass leaves it out.
// Either way the rows are those of one project: projectID 7 ends the statement with WHERE
// fk_ProjectID = 7.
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

// Reads the columns both statements select; ReadDatabases reads the version column, and only when
// it was selected.
void ReadRecord(Reporter& reporter, const RecordSet& rows, DatabaseRecord& r) {
    ReadField(reporter, rows, "DatabaseName", r.DatabaseName, kWhere);
    ReadField(reporter, rows, "DatabaseID", r.DatabaseID, kWhere);
    ReadField(reporter, rows, "ConnectionID", r.ConnectionID, kWhere);
    ReadField(reporter, rows, "DatabaseServer", r.DatabaseServer, kWhere);
    ReadField(reporter, rows, "DatabaseUserName", r.DatabaseUserName, kWhere);
    ReadField(reporter, rows, "DatabasePassword", r.DatabasePassword, kWhere);
    ReadField(reporter, rows, "UseTrustedConnection", r.UseTrustedConnection, kWhere);
    ReadField(reporter, rows, "UseConnectionString", r.UseConnectionString, kWhere);
    ReadField(reporter, rows, "ConnectionString", r.ConnectionString, kWhere);
}

// The project's databases, read whole before any is extracted: a statement left open through
// the run would keep the DataStore's write-ahead log from being checkpointed as it grows, and
// the log of a large extraction would be copied back at once, in the run's last write.
std::vector<DatabaseRecord> ReadDatabases(Reporter& reporter, DataStoreClass& dataStore,
                                          qint32 projectID, bool withVersion) {
    std::vector<DatabaseRecord> records;
    for (RecordSet rows = dataStore.GetRecordSet(DatabasesStatement(projectID, withVersion));
         !rows.eof(); rows.moveNext()) {
        // The record is added before its fields are read, so each row yields one record whatever
        // ReadField returns.
        DatabaseRecord& record = records.emplace_back();
        ReadRecord(reporter, rows, record);
        if (withVersion)
            ReadField(reporter, rows, "fk_ConnectionVersionID", record.ConnectionVersionID, kWhere);
    }
    return records;
}

void Extract(Session& session, DataExtractClass& extractor, const ExtractionRequest& request,
             qint32 parseID, const DatabaseRecord& r, bool justCount) {
    // The DataStore connection string is set on the extractor before every database, in both
    // passes.
    extractor.SetDataStoreConnectionString(session.dataStore().connectionString());
    extractor.ExtractData(request.projectID, parseID, r.DatabaseID, r.DatabaseName,
                          r.DatabaseServer, r.DatabaseUserName, r.DatabasePassword,
                          r.UseTrustedConnection, r.UseConnectionString, r.ConnectionString,
                          justCount);
}

}  // namespace

RunOutcome ExtractProjectData(Session& session, const ExtractionRequest& request) {
    Display& display = session.display();
    Reporter& reporter = session.reporter();
    // The lock comes first: on refusal the function returns before the errors box, progress bar,
    // folder or log are touched.
    auto lock = RunLock::take(session, QStringLiteral("Extract Data"), request.projectListText);
    if (const auto* refusal = std::get_if<QString>(&lock)) return RefusedRun(display, *refusal);
    display.clearErrors();
    display.setProgressValue(0);
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());

    RunOutcome outcome;
    outcome.outputFolder = ProjectOutputFolderFor(session, request.projectListText);
    // A folder that cannot be made is reported, and the run goes on.
    if (const auto error = EnsureFolder(outcome.outputFolder)) {
        ReportError(reporter, error->number, error->description, kWhere);
    }
    // Errors reported before the log starts are kept aside here and joined with the later ones at
    // the end.
    const QStringList beforeLog = reporter.errors();
    MakeLogFile(reporter, "DataExtraction", request.projectListText, request.project.ProjectName);
    // Called after MakeLogFile, so the taken-over line lands in this run's log.
    LogTakenOver(session, std::get<RunLock>(lock));

    const QString projectID = QString::number(request.projectID);
    outcome.parseID = dataStore.ExecuteSQLReturnIdentity(
        "INSERT INTO t_Parses ( fk_ProjectID) values (" + projectID + ")");

    // One extractor serves both passes; ObjectCount is read from it once the counting pass is
    // done.
    DataExtractClass extractor(session.dataStore(), request.project);
    for (const DatabaseRecord& record :
         ReadDatabases(reporter, dataStore, request.projectID, true)) {
        // The connection version of each database is set before that database is counted.
        extractor.SetConnectionVersionFlags(record.ConnectionVersionID);
        Extract(session, extractor, request, outcome.parseID, record, true);
    }

    const qint32 objectCount = extractor.ObjectCount();
    // A project with no objects gets a maximum of 1, not 0: objectCount 0 gives 1, and objectCount
    // 250 gives 250.
    display.setProgressMaximum(objectCount >= 1 ? objectCount : 1);

    for (const DatabaseRecord& record :
         ReadDatabases(reporter, dataStore, request.projectID, false)) {
        AppendToCurrentLog(reporter, "Extracting data from database '" +
                                         VisibleControlCharacters(record.DatabaseName) + "'\r\n");
        Extract(session, extractor, request, outcome.parseID, record, false);
    }

    // Catalogue reads that failed are only logged as they happen; they join the errors box now,
    // so that a run in which every database failed cannot look like a good one.
    const QStringList& catalogueErrors = extractor.Errors().messages();
    for (const QString& error : catalogueErrors) display.appendError(error + "\r\n\r\n");
    // The outcome's errors in order: those from before the log, those the reporter met afterwards,
    // then the catalogue failures.
    outcome.errors = beforeLog + reporter.errors() + catalogueErrors;

    // The error count is stored only on a parse that exists: 2 reported errors and 1 catalogue
    // failure store 3.
    if (outcome.parseID != 0) {
        dataStore.ExecuteSQL(
            "UPDATE t_Parses SET ExtractionErrorCount = " + QString::number(outcome.errorCount()) +
            " WHERE ParseID = " + QString::number(outcome.parseID));
    }
    // The status text is empty when outcome.errors is empty; otherwise it gives the count and
    // points to the log.
    display.updateStatus(FinishedStatusText("Extraction", outcome));
    return outcome;
}

}  // namespace quorvane
