/*
 * Manages the t_Connections table of the session's DataStore and tests a connection string over
 * ODBC. Each data function opens its own connected DataStoreClass from the session and builds its
 * SQL by concatenation. Text values pass through EscapeSQLText and IDs through QString::number.
 * Deletion calls ConnectionUsers first, so a connection still bound to a project database is
 * refused with ConnectionInUseMessage before any confirmation is asked. TestConnection needs no
 * session: it opens the string itself and turns the outcome into a message that shows the string
 * only in its masked form.
 */
#include "commands/connections.h"

#include "commands/session.h"
#include "datastore/datastore_class.h"
#include "platform/odbc_connection.h"
#include "support/connection_string.h"
#include "support/product.h"
#include "support/text_functions.h"

namespace quorvane {

namespace {

// Line break used in every message built here, so each line of the displayed text ends in a CR LF
// pair.
const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

QList<ConnectionListEntry> ListConnections(Session& session) {
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    QList<ConnectionListEntry> entries;
    for (RecordSet rows =
             dataStore.GetRecordSet("SELECT * FROM t_Connections ORDER BY DatabaseServer");
         !rows.eof(); rows.moveNext()) {
        // Only the ID and server name are kept from each row, although the query selects every
        // column.
        entries.append({rows.field("ConnectionID").toInt(), rows.field("DatabaseServer").toText()});
    }
    return entries;
}

bool ConnectionExists(Session& session, qint32 connectionID) {
    // Counts matching rows instead of loading one, so an ID with no row gives false.
    return ConnectedDataStore(session.dataStore())
               .ExecuteSQLReturnSingleValue(
                   "SELECT Count(*) AS Found FROM t_Connections WHERE ConnectionID = " +
                       QString::number(connectionID),
                   "Found")
               .toInt() > 0;
}

ConnectionRecord LoadConnection(Session& session, qint32 connectionID) {
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    // Each call runs its own single-column query for the same ConnectionID, so a record costs one
    // query per field read.
    const auto read = [&](const QString& column) {
        return dataStore.ExecuteSQLReturnSingleValue(
            "SELECT " + column +
                " FROM t_Connections WHERE ConnectionID = " + QString::number(connectionID),
            column);
    };
    ConnectionRecord record;
    record.ConnectionID = connectionID;
    record.DatabaseServer = read("DatabaseServer");
    record.DatabaseUserName = read("DatabaseUserName");
    record.DatabasePassword = read("DatabasePassword");
    // Flags are read back as true only when the stored value is exactly "True"; any other value,
    // including an empty one, gives false.
    record.UseTrustedConnection = read("UseTrustedConnection") == "True";
    record.UseConnectionString = read("UseConnectionString") == "True";
    record.ConnectionString = read("ConnectionString");
    read("fk_ConnectionVersionID");  // read as the editor always has; the editor writes 0
    return record;
}

qint32 AddConnection(Session& session, const ConnectionRecord& connection) {
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    // The version column is written as 0 and the trusted-connection flag is not among the inserted
    // columns; the identity of the new row is the result.
    return dataStore.ExecuteSQLReturnIdentity(
        "INSERT INTO t_Connections ( DatabaseServer, DatabaseUserName, DatabasePassword, "
        "fk_ConnectionVersionID, UseConnectionString, ConnectionString ) VALUES ( '" +
        EscapeSQLText(connection.DatabaseServer) + "', '" +
        EscapeSQLText(connection.DatabaseUserName) + "', '" +
        EscapeSQLText(connection.DatabasePassword) + "', 0, " +
        SqlFlag(connection.UseConnectionString) + ", '" +
        EscapeSQLText(connection.ConnectionString) + "' ) ");
}

bool UpdateConnection(Session& session, const ConnectionRecord& connection) {
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    // Rewrites every listed column of the row named by connection.ConnectionID and resets
    // fk_ConnectionVersionID to 0, as AddConnection does; the result is ExecuteSQL's success flag.
    return dataStore.ExecuteSQL(
        "UPDATE t_Connections SET DatabaseServer = '" + EscapeSQLText(connection.DatabaseServer) +
        "', DatabaseUserName = '" + EscapeSQLText(connection.DatabaseUserName) +
        "', DatabasePassword = '" + EscapeSQLText(connection.DatabasePassword) +
        "', UseConnectionString = " + SqlFlag(connection.UseConnectionString) +
        ", ConnectionString = '" + EscapeSQLText(connection.ConnectionString) +
        "', fk_ConnectionVersionID = 0 WHERE ConnectionID = " +
        QString::number(connection.ConnectionID));
}

QStringList ConnectionUsers(Session& session, qint32 connectionID) {
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    QStringList users;
    for (RecordSet rows = dataStore.GetRecordSet(
             "SELECT t_Databases.DatabaseName, t_Projects.ProjectName FROM t_Databases "
             "INNER JOIN t_Projects ON t_Databases.fk_ProjectID = t_Projects.ProjectID "
             "WHERE t_Databases.fk_ConnectionID = " +
             QString::number(connectionID));
         !rows.eof(); rows.moveNext()) {
        // The two leading spaces indent each line under the heading of ConnectionInUseMessage;
        // database Sales in project Shop gives "  Database 'Sales' in project 'Shop'".
        users.append("  Database '" + rows.field("DatabaseName").toText() + "' in project '" +
                     rows.field("ProjectName").toText() + "'");
    }
    return users;
}

QString ConnectionInUseMessage(const QStringList& users) {
    // With one user the text is the heading, a blank line, the indented user line, a blank line
    // and then the closing advice; each user line ends in its own CR LF.
    QString message =
        "This connection cannot be deleted because it is in use by these project "
        "connections: " +
        kCrLf + kCrLf;
    for (const QString& line : users) message += line + kCrLf;
    return message + kCrLf +
           "You will need to delete these projects before the connection can be deleted.";
}

DeleteOutcome DeleteConnection(Session& session, qint32 connectionID) {
    const QStringList users = ConnectionUsers(session, connectionID);
    // The in-use check runs before the confirmation, so a connection that cannot be deleted never
    // prompts and no delete is sent.
    if (!users.isEmpty()) {
        session.display().showMessage(kAppTitle, ConnectionInUseMessage(users), MessageIcon::Error);
        return DeleteOutcome::InUse;
    }
    // Cancel returns before the DataStore is opened for the delete.
    if (!session.display().askOkCancel(
            kAppTitle, "Are you sure you want to remove this database connection?")) {
        return DeleteOutcome::Cancelled;
    }
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    return dataStore.ExecuteSQL("DELETE FROM t_Connections WHERE ConnectionID = " +
                                QString::number(connectionID))
               ? DeleteOutcome::Deleted
               : DeleteOutcome::Failed;
}

ConnectionTestResult TestConnection(const QString& connectionString, bool usesOwnString) {
    OdbcConnection connection;
    // 5 is the connect time-out in seconds.
    const bool opened = connection.open(connectionString, 5, 0);
    QString messages;
    // A successful open lists the messages the driver returned and a failed one its errors. Each
    // becomes an indented line ending in CR LF, so no messages leaves the text empty.
    for (const OdbcError& error : opened ? connection.messages() : connection.errors()) {
        messages += "  " + error.message + kCrLf;
    }
    // The message shows only this masked form, never the raw connectionString.
    const QString shown = MaskConnectionStringPasswords(connectionString);

    ConnectionTestResult result;
    result.opened = opened;
    // Failure gives an error with the hint chosen by usesOwnString. Success with driver messages
    // gives a warning that lists them, and success without any gives an information message.
    if (!opened) {
        result.icon = MessageIcon::Error;
        result.message = "Connection string: " + kCrLf + shown + kCrLf +
                         "Cannot open the MySQL database due to the following: " + kCrLf + kCrLf +
                         messages + kCrLf + kCrLf +
                         (usesOwnString ? "Please check that the connection string is correct."
                                        : "Please check that the database server name, username "
                                          "and password are correct.");
    } else if (!messages.isEmpty()) {
        result.icon = MessageIcon::Warning;
        result.message =
            "Connection string: " + kCrLf + shown + kCrLf + kCrLf +
            "Connection test was successful, but these messages were reported:" + kCrLf + kCrLf +
            messages;
    } else {
        result.icon = MessageIcon::Information;
        result.message = "Connection string: " + kCrLf + shown + kCrLf + kCrLf +
                         "Connection test totally successful!";
    }
    return result;
}

}  // namespace quorvane
