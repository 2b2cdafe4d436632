/*
 * Counts DataStore rows with one SELECT Count(*) per table, run through a DataStoreClass connected
 * with the session's connection string. CountStored counts every table whole; CountParseContents
 * limits tables, views and routines to one parse.
 */
#include "commands/stored_counts.h"

#include "commands/session.h"
#include "datastore/datastore_class.h"

namespace quorvane {

namespace {

// where is appended straight after the table name, so it must start with a space. A failed query
// yields empty text, which toInt reads as 0.
qint32 Count(DataStoreClass& dataStore, const QString& table, const QString& where = {}) {
    return dataStore
        .ExecuteSQLReturnSingleValue("SELECT Count(*) AS RowCount FROM " + table + where,
                                     "RowCount")
        .toInt();
}

}  // namespace

StoredCounts CountStored(Session& session) {
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    StoredCounts counts;
    counts.projects = Count(dataStore, "t_Projects");
    counts.databases = Count(dataStore, "t_Databases");
    counts.connections = Count(dataStore, "t_Connections");
    counts.parses = Count(dataStore, "t_Parses");
    counts.tables = Count(dataStore, "t_Tables");
    counts.views = Count(dataStore, "t_Views");
    counts.routines = Count(dataStore, "t_StoredProcedures");
    return counts;
}

StoredCounts CountParseContents(Session& session, qint32 parseID) {
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    // For parseID 7 this gives " WHERE fk_ParseID = 7".
    const QString where = " WHERE fk_ParseID = " + QString::number(parseID);
    StoredCounts counts;
    // Set without a query: it is the one parse whose contents are counted.
    counts.parses = 1;
    counts.tables = Count(dataStore, "t_Tables", where);
    counts.views = Count(dataStore, "t_Views", where);
    counts.routines = Count(dataStore, "t_StoredProcedures", where);
    return counts;
}

}  // namespace quorvane
