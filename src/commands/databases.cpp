/*
 * Reads and edits the t_Databases rows that bind a project's databases to connections. Each
 * function opens its own connected DataStoreClass from the session. Names pass through
 * EscapeSQLText and IDs through QString::number. The add, update and delete functions return
 * ExecuteSQL's success flag rather than an ID.
 */
#include "commands/databases.h"

#include "commands/session.h"
#include "datastore/datastore_class.h"
#include "support/product.h"
#include "support/text_functions.h"

namespace quorvane {

QList<DatabaseEntry> ListProjectDatabases(Session& session, qint32 projectID) {
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    QList<DatabaseEntry> entries;
    for (RecordSet rows = dataStore.GetRecordSet(
             "SELECT * FROM t_Databases WHERE fk_ProjectID = " + QString::number(projectID) +
             " ORDER BY DatabaseName");
         !rows.eof(); rows.moveNext()) {
        // Keeps the ID, name and bound connection of each row; a project with no databases gives
        // an empty list.
        entries.append({rows.field("DatabaseID").toInt(), rows.field("DatabaseName").toText(),
                        rows.field("fk_ConnectionID").toInt()});
    }
    return entries;
}

DatabaseEntry LoadDatabase(Session& session, qint32 databaseID) {
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    const QString id = QString::number(databaseID);
    DatabaseEntry entry;
    entry.DatabaseID = databaseID;
    // Name and connection come from two separate single-value queries on the same DatabaseID.
    entry.DatabaseName = dataStore.ExecuteSQLReturnSingleValue(
        "SELECT DatabaseName FROM t_Databases WHERE DatabaseID = " + id, "DatabaseName");
    entry.fk_ConnectionID =
        dataStore
            .ExecuteSQLReturnSingleValue(
                "SELECT fk_ConnectionID FROM t_Databases WHERE DatabaseID = " + id,
                "fk_ConnectionID")
            .toInt();
    return entry;
}

QList<ConnectionListEntry> ListConnectionChoices(Session& session) {
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    QList<ConnectionListEntry> entries;
    for (RecordSet rows = dataStore.GetRecordSet(
             "SELECT ConnectionID, DatabaseServer FROM t_Connections ORDER BY DatabaseServer");
         !rows.eof(); rows.moveNext()) {
        // Same order as ListConnections, but only the two columns the choice list needs are
        // selected.
        entries.append({rows.field("ConnectionID").toInt(), rows.field("DatabaseServer").toText()});
    }
    return entries;
}

bool AddDatabase(Session& session, qint32 projectID, const QString& name, qint32 connectionID) {
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    // Returns only whether the insert ran; the new DatabaseID is not read back.
    return dataStore.ExecuteSQL(
        "INSERT INTO t_Databases ( DatabaseName, fk_ProjectID, fk_ConnectionID ) VALUES ( '" +
        EscapeSQLText(name) + "', " + QString::number(projectID) + ", " +
        QString::number(connectionID) + ") ");
}

bool UpdateDatabase(Session& session, qint32 databaseID, const QString& name, qint32 connectionID) {
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    return dataStore.ExecuteSQL("UPDATE t_Databases SET DatabaseName = '" + EscapeSQLText(name) +
                                "', fk_ConnectionID = '" + QString::number(connectionID) +
                                "' WHERE DatabaseID = " + QString::number(databaseID));
}

bool DeleteDatabase(Session& session, qint32 databaseID, qint32 projectID) {
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    // Matching on both IDs means a databaseID that belongs to another project deletes nothing.
    return dataStore.ExecuteSQL(
        "DELETE FROM t_Databases WHERE DatabaseID = " + QString::number(databaseID) +
        " AND fk_ProjectID = " + QString::number(projectID));
}

}  // namespace quorvane
