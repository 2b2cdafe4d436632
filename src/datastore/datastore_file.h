#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/sqlite_connection.h"

namespace quorvane {

inline constexpr auto kDataStoreFileName = "DataStore.mdb";

// "Provider=...;Data Source=<folder>/DataStore.mdb;" for a program folder.
QString DataStoreConnectionStringFor(const QString& programFolder);

// Tells what was done to a DataStore file besides opening it, for the log.
using DataStoreNote = std::function<void(const QString& line)>;

// Creates the DataStore file with all its tables when it is missing (readable by its owner
// only, it holds connection passwords). An existing file is upgraded to the current layout,
// additively, with nothing in it lost; one that others may read or write (copied from
// elsewhere, say) is made owner-only first, and note is told so.
std::optional<SqliteError> EnsureDataStoreFile(const QString& path, const DataStoreNote& note = {});

// The statements that create every table and index of a new DataStore.
QString DataStoreSchemaSql();

}  // namespace quorvane
