#pragma once

#include <QString>

namespace quorvane {

class Session;

// How many rows of each kind the DataStore holds, in all or under one parse: what a delete or
// purge would remove. A count that cannot be read is reported and reads 0.
struct StoredCounts {
    qint32 projects = 0;
    qint32 databases = 0;  // project databases
    qint32 connections = 0;
    qint32 parses = 0;
    qint32 tables = 0;
    qint32 views = 0;
    qint32 routines = 0;  // stored procedures and functions
};

StoredCounts CountStored(Session& session);
// The tables, views and routines of one parse (the other counts stay 0, parses is 1).
StoredCounts CountParseContents(Session& session, qint32 parseID);

}  // namespace quorvane
