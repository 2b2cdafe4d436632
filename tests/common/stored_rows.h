#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace quorvane {
class DataStoreAccess;
}

namespace quorvane::testing {

class ParseSeed;

// Every table of the DataStore.
extern const QStringList kDataStoreTables;
// The tables whose rows belong to a parse, directly or through their parent row.
extern const QStringList kSnapshotTables;

// Writes one row into every snapshot table under the seed's current parse, for databaseID.
void SeedOneRowOfEachKind(ParseSeed& seed, DataStoreAccess& dataStore, qint32 databaseID);

// Table name -> number of rows, for every table.
QMap<QString, qint32> RowCounts(DataStoreAccess& dataStore);

// "t_TableColumns.fk_TableID" for every child row whose parent row is missing; empty when no row
// has lost its parent.
QStringList Orphans(DataStoreAccess& dataStore);

}  // namespace quorvane::testing
