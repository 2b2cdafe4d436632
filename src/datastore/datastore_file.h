#pragma once

#include <QString>
#include <optional>

#include "platform/sqlite_connection.h"

namespace quorvane {

inline constexpr auto kDataStoreFileName = "DataStore.mdb";

// "Provider=...;Data Source=<folder>/DataStore.mdb;" for a program folder.
QString DataStoreConnectionStringFor(const QString& programFolder);

// The file a connection string's Data Source names; empty when it names none.
QString DataStoreFileFromConnectionString(const QString& connectionString);

// Creates the DataStore file with all its tables when it is missing (readable by its owner
// only, it holds connection passwords). An existing file is upgraded to the current layout,
// additively, with nothing in it lost.
std::optional<SqliteError> EnsureDataStoreFile(const QString& path);

// The statements that create every table and index of a new DataStore.
QString DataStoreSchemaSql();

}  // namespace quorvane
