#pragma once

#include <QString>
#include <optional>

#include "platform/sqlite_connection.h"

namespace quorvane {

// Brings a DataStore file made by an earlier version up to the current layout. Every change is
// additive (a new table, index or nullable column), so nothing stored is touched and an older
// version can still read the file. Safe to run on every open: a change already made is skipped.
std::optional<SqliteError> UpgradeDataStore(SqliteConnection& connection);

}  // namespace quorvane
