/*
 * Reads one database into a parse, or only counts its objects, in a fixed order of steps.
 * ExtractData uses either the caller's connection string, logged with its passwords masked, or one
 * built from server, login and database, and opens it with five-second timeouts. A failed open is
 * logged with each driver error and, outside counting, kept in errors_. Once it is open, one
 * ExtractionRun carries the DataStore access, project settings, version flags and errors through
 * the phases: descriptions and schemas, tables and views, relationships, procedures, functions and
 * events.
 */
#include "extract/data_extract_class.h"

#include "extract/extraction_run.h"
#include "support/connection_string.h"
#include "support/visible_text.h"

namespace quorvane {

namespace {

// A server that does not answer within these seconds counts as one that cannot be read.
constexpr int kConnectTimeoutSeconds = 5;
constexpr int kCommandTimeoutSeconds = 5;

// MariaDB's driver trims the Database value of a connection string, braces or not, so a name
// with surrounding whitespace would open another database or none: such a database is chosen
// with USE once connected.
bool DriverTrimsName(const QString& name) { return name != name.trimmed(); }

// Chooses the database after connecting, doubling each backtick so the name stays one quoted
// identifier: a`b becomes USE `a``b`. Success means the connection reports no errors after the
// statement.
bool UseDatabase(OdbcConnection& connection, const QString& name) {
    QString quoted = name;
    connection.execute("USE `" + quoted.replace('`', QStringLiteral("``")) + '`');
    return connection.errors().isEmpty();
}

}  // namespace

bool DataExtractClass::ExtractData(qint32 /*ProjectID*/, qint32 ParseID, qint32 DatabaseID,
                                   const QString& ConnectionDatabaseName,
                                   const QString& ConnectionDatabaseServer,
                                   const QString& ConnectionDatabaseUserName,
                                   const QString& ConnectionDatabasePassword,
                                   bool /*UseTrustedConnection*/, bool UseConnectionString,
                                   const QString& CustomConnectionString, bool JustCountObjects) {
    ExtractionRun run(access_, DatabaseStoreConnectionString_, project_, versionFlags_, errors_);
    run.parseID = ParseID;
    run.databaseID = DatabaseID;
    run.db = ConnectionDatabaseName;
    run.counting = JustCountObjects;
    const QString& db = run.db;
    // The database name as log lines show it.
    const QString logDb = VisibleControlCharacters(db);

    QString connectionString;
    // A padded name such as ' sales' is left out of the built string and chosen with USE after
    // opening; a custom connection string is used as given, so USE is never sent for it.
    const bool useAfterConnecting = !UseConnectionString && DriverTrimsName(db);
    if (UseConnectionString) {
        connectionString = CustomConnectionString;
        run.status("Using user-specified connection string to connect to '" + db + "'");
        // The log shows the user's string with its passwords masked.
        run.log("\tUsing user-specified connection string [" +
                VisibleControlCharacters(MaskConnectionStringPasswords(connectionString)) +
                "] to connect to database '" + logDb + "'\r\n");
    } else {
        connectionString =
            BuildConnectionString(ConnectionDatabaseServer, useAfterConnecting ? QString() : db,
                                  ConnectionDatabaseUserName, ConnectionDatabasePassword);
        run.status("Using MySQL login '" + ConnectionDatabaseUserName +
                   "' to connect to database '" + db + "'");
        run.log("\tUsing SQL login '" + VisibleControlCharacters(ConnectionDatabaseUserName) +
                "' to connect to database '" + logDb + "'\r\n");
    }
    // Clears the current item before the phases begin, and again at the end.
    run.item({});

    const ProjectSettings& project = project_;
    if (project.DocumentTables && project.DocumentViews) {
        run.status((JustCountObjects ? "Counting tables and views from database "
                                     : "Extracting tables and views from database ") +
                   db);
        run.log("\tExtracting tables and views from database '" + logDb + "'\r\n");
    } else {
        run.status("Opening database " + db);
        run.log("\tOpening database '" + logDb + "'\r\n");
    }

    // The error path runs both when the connection does not open and when the USE after it fails;
    // the listed errors come from the same connection either way.
    if (!run.target.open(connectionString, kConnectTimeoutSeconds, kCommandTimeoutSeconds) ||
        (useAfterConnecting && !UseDatabase(run.target, db))) {
        run.status("Cannot open the SQL Server database " + db);
        QString lines = "ERROR: Cannot open the SQL Server database " + logDb + "\r\n";
        for (const OdbcError& error : run.target.errors()) {
            lines +=
                "\tERROR: SQL Server error: " + VisibleControlCharacters(error.message) + "\r\n";
        }
        run.log(lines);
        // The counting pass meets the same failures again when it extracts: count them once.
        if (!JustCountObjects)
            errors_.add("Cannot open the SQL Server database " + db, run.target.errors());
    } else {
        // Descriptions and schemas are read only when extracting, never when counting, and only if
        // run.describes() holds.
        if (!JustCountObjects && run.describes()) ExtractDatabaseDescriptionAndSchemas(run);
        // Every later phase checks stopped first, so once the run stops the rest are skipped, but
        // the completion line is still logged.
        if (!run.stopped()) ExtractTables(run);
        objectCount_ += run.tablesCounted + run.viewsCounted;
        if (project.DocumentTables && !run.stopped()) ExtractRelationships(run);
        if (project.DocumentStoredProcedures && !run.stopped()) {
            ExtractRoutines(run, RoutineKind::Procedure);
            objectCount_ += run.proceduresCounted;
        }
        if (project.DocumentFunctions && !run.stopped()) {
            ExtractRoutines(run, RoutineKind::Function);
            objectCount_ += run.functionsCounted;
        }
        if (project.DocumentEvents && !run.stopped()) ExtractEvents(run);
        // A DataStore write failure is reported in preference to a lost server when both hold.
        if (run.dataStoreFailed()) {
            run.log("\tThe DataStore could not be written: the rest of database '" + logDb +
                    "' is not extracted\r\n");
        } else if (run.serverLost()) {
            run.log("\tThe server stopped answering: the rest of database '" + logDb +
                    "' is not extracted\r\n");
        }
    }

    run.item({});
    run.log((JustCountObjects ? "**Object counting completed for database '"
                              : "**Data extraction completed for database '") +
            logDb + "'**\r\n\r\n");
    // Returns true on every path, a failed open included; failures show only in the log and in
    // errors_.
    return true;
}

}  // namespace quorvane
