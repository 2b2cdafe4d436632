/*
 * SeedParse builds every row with plain SQL through the store, in a fixed order: the project,
 * connection and database (or those of an existing parse), the parse row, tables with their
 * columns and foreign keys, triggers, views with their columns, then routines with their
 * parameters. A single Random drives every size and link, so the order of its draws fixes the
 * contents, and Counts tallies what was written for the caller. ChangeObjects works on a parse
 * already in the store, such as one SeedParse wrote. It loads the parse's object IDs and issues
 * updates and deletes on a fixed subset of them inside one DataStoreBatch.
 */
#pragma once

// The synthetic parse the benches work on, written straight into a DataStore: per unit of scale
// what bench/generate_schema makes for the extraction bench (1,000 tables of 5 to 40 columns
// with foreign keys, 200 triggers, 100 views, 300 routines with parameters) in one database
// of a project of its own. The same rows on every run and machine.

#include <QString>
#include <QTextStream>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "datastore/datastore_class.h"
#include "datastore/parse_loader.h"
#include "silent_display.h"
#include "support/display.h"
#include "support/report_error.h"

namespace {

using quorvane::DataStoreClass;

// SplitMix64: the same parse on every run and machine.
class Random {
  public:
    int between(int low, int high) {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        // The result lies in [low, high], both ends included: between(5, 40) takes z % 36 and adds
        // 5, giving 5 to 40.
        return low + static_cast<int>(z % static_cast<std::uint64_t>(high - low + 1));
    }

  private:
    // A fixed seed, so every new Random yields the same sequence; SeedParse makes its own Random,
    // so each call draws the same numbers.
    std::uint64_t state_ = 1;
};

// Shortens the number-to-text conversions spliced into the SQL strings below.
QString Number(qint64 value) { return QString::number(value); }

// Tallies of the rows SeedParse wrote, returned so that a bench can check or report them.
struct Counts {
    qint64 tables = 0, columns = 0, relationships = 0, triggers = 0, views = 0, viewColumns = 0,
           routines = 0, parameters = 0;
};

// Writes the rows an extraction of the synthetic schema leaves, in one DataStore commit: a clean
// extraction's parse, in a project of its own or, given besideParseID, as a later parse of that
// parse's project and database.
Counts SeedParse(DataStoreClass& store, int scale, qint32& parseID, qint32 besideParseID = 0) {
    Random random;
    Counts counts;
    // Held until SeedParse returns, so every statement below runs inside the same batch.
    const quorvane::DataStoreBatch batch(store);
    qint32 project = 0, database = 0;
    // Reuses the project of the given parse and a database of that project instead of creating new
    // ones.
    if (besideParseID != 0) {
        project =
            store
                .ExecuteSQLReturnSingleValue(
                    "SELECT fk_ProjectID FROM t_Parses WHERE ParseID = " + Number(besideParseID),
                    "fk_ProjectID")
                .toInt();
        database =
            store
                .ExecuteSQLReturnSingleValue(
                    "SELECT DatabaseID FROM t_Databases WHERE fk_ProjectID = " + Number(project),
                    "DatabaseID")
                .toInt();
    } else {
        // A new project needs its own connection and database before the parse row can point at
        // them.
        project =
            store.ExecuteSQLReturnIdentity("INSERT INTO t_Projects (ProjectName) VALUES ('Bench')");
        const qint32 connection = store.ExecuteSQLReturnIdentity(
            "INSERT INTO t_Connections (DatabaseServer) VALUES ('bench.example')");
        database = store.ExecuteSQLReturnIdentity(
            "INSERT INTO t_Databases (DatabaseName, fk_ProjectID, fk_ConnectionID, "
            "DatabaseDescription) VALUES ('bench', " +
            Number(project) + ", " + Number(connection) + ", 'synthetic schema')");
    }
    // The parse row is inserted first, and parseID is set before any object row, because tables,
    // views and routines all carry it.
    parseID = store.ExecuteSQLReturnIdentity(
        "INSERT INTO t_Parses (fk_ProjectID, ExtractionErrorCount) VALUES (" + Number(project) +
        ", 0)");
    // The shared "parse, database" prefix of the VALUES lists for tables, views and routines.
    const QString parseAndDatabase = Number(parseID) + ", " + Number(database);

    // tables holds each table's ID for the triggers. keyColumns holds each table's first column,
    // so table n's key sits at index n - 1.
    std::vector<qint32> tables, keyColumns;
    // Names are padded to five digits: n = 7 gives 't00007'.
    for (int n = 1; n <= 1000 * scale; ++n) {
        const qint32 table = store.ExecuteSQLReturnIdentity(
            "INSERT INTO t_Tables (fk_ParseID, fk_DatabaseID, TableName, TableOwner, "
            "PrimaryKeyName, TableDescription) VALUES (" +
            parseAndDatabase + ", 't" + QString::number(n).rightJustified(5, '0') +
            "', 'owner', '', '')");
        tables.push_back(table);
        const int columns = random.between(5, 40);
        for (int c = 1; c <= columns; ++c) {
            // Column 1 is the non-nullable primary key; all other columns are nullable and not
            // part of the key.
            const qint32 column = store.ExecuteSQLReturnIdentity(
                "INSERT INTO t_TableColumns (fk_TableID, IsNullable, IsIdentity, IsPrimaryKey, "
                "PrimaryKeySequence, Length, TypeName, ColumnName, ColumnDescription) VALUES (" +
                Number(table) + ", " + (c == 1 ? "0" : "1") + ", 0, " + (c == 1 ? "1" : "0") +
                ", 0, 11, 'int(11)', 'c" + Number(c) + "', '')");
            // This push happens before the relationship check, so during table n keyColumns
            // already holds n entries.
            if (c == 1) keyColumns.push_back(column);
            // Up to two references to earlier tables, as the schema's foreign keys.
            if (c <= 3 && c > 1 && n > 1 && random.between(1, 100) <= 30) {
                // Index between(0, n - 2) reaches only earlier tables: for n = 4 it picks the key
                // of table 1, 2 or 3. The 30% draw happens only when c is 2 or 3 and n > 1,
                // because of short-circuit evaluation. Any change to that condition shifts every
                // later draw and therefore the whole schema.
                store.ExecuteSQL(
                    "INSERT INTO t_TableRelationships (fk_PrimaryKeyColumnID, "
                    "fk_ForeignKeyColumnID, PrimaryKeyName, ForeignKeyName) VALUES (" +
                    Number(keyColumns[static_cast<size_t>(random.between(0, n - 2))]) + ", " +
                    Number(column) + ", 'PRIMARY', 'fk_" + Number(n) + "_" + Number(c) + "')");
                ++counts.relationships;
            }
        }
        counts.columns += columns;
    }
    // Equals 1000 * scale, the number of tables pushed above.
    counts.tables = static_cast<qint64>(tables.size());
    // Each trigger goes on a random table of the whole range. Exactly one of its flags is set: n =
    // 3 sets IsInsert, n = 1 sets IsUpdate and n = 2 sets IsDelete.
    for (int n = 1; n <= 200 * scale; ++n) {
        store.ExecuteSQL(
            "INSERT INTO t_Triggers (fk_TableID, TriggerName, TriggerOwner, IsInsert, IsUpdate, "
            "IsDelete, TriggerDescription, TriggerText) VALUES (" +
            Number(tables[static_cast<size_t>(random.between(0, 1000 * scale - 1))]) + ", 'trg" +
            Number(n) + "', 'owner', " + (n % 3 == 0 ? "1" : "0") + ", " +
            (n % 3 == 1 ? "1" : "0") + ", " + (n % 3 == 2 ? "1" : "0") +
            ", '', 'BEGIN\n  SET @qv_bench_last = NEW.id;\nEND')");
        ++counts.triggers;
    }
    // Every view's text selects from t00001, the first table.
    for (int n = 1; n <= 100 * scale; ++n) {
        const qint32 view = store.ExecuteSQLReturnIdentity(
            "INSERT INTO t_Views (fk_ParseID, fk_DatabaseID, ViewName, ViewOwner, ViewText, "
            "ViewDescription) VALUES (" +
            parseAndDatabase + ", 'v" + Number(n) + "', 'owner', 'CREATE VIEW v" + Number(n) +
            " AS SELECT * FROM t00001 WHERE id > " + Number(n) + "', '')");
        // Each view gets 2 to 12 columns.
        const int columns = random.between(2, 12);
        for (int c = 1; c <= columns; ++c) {
            store.ExecuteSQL(
                "INSERT INTO t_ViewColumns (fk_ViewID, IsNullable, IsPrimaryKey, Length, "
                "TypeName, ColumnName) VALUES (" +
                Number(view) + ", 1, 0, 11, 'int(11)', 'c" + Number(c) + "')");
        }
        ++counts.views;
        counts.viewColumns += columns;
    }
    for (int n = 1; n <= 300 * scale; ++n) {
        // Every third routine (n = 3, 6, …) is a function named 'f<n>'; the rest are procedures
        // named 'p<n>'.
        const bool isFunction = n % 3 == 0;
        const qint32 routine = store.ExecuteSQLReturnIdentity(
            "INSERT INTO t_StoredProcedures (fk_ParseID, fk_DatabaseID, StoredProcedureName, "
            "StoredProcedureOwner, StoredProcedureIsFunction, StoredProcedureText, "
            "StoredProcedureDescription) VALUES (" +
            parseAndDatabase + ", '" + (isFunction ? "f" : "p") + Number(n) + "', 'owner', " +
            (isFunction ? "yes" : "no") + ", 'CREATE PROCEDURE p" + Number(n) +
            "(IN a INT)\nBEGIN\n  SELECT a; -- echo\nEND', '')");
        // Zero parameters is possible, so some routines get no rows in t_StoredProcedureColumns.
        const int parameters = random.between(0, 6);
        for (int p = 1; p <= parameters; ++p) {
            store.ExecuteSQL(
                "INSERT INTO t_StoredProcedureColumns (fk_StoredProcedureID, "
                "StoredProcedureColumnName, StoredProcedureColumnTypeName, "
                "StoredProcedureColumnColumnType, StoredProcedureColumnLength, "
                "StoredProcedureColumnDescription) VALUES (" +
                Number(routine) + ", 'p" + Number(p) + "', 'int', 'Input', 10, '')");
        }
        ++counts.routines;
        counts.parameters += parameters;
    }
    return counts;
}

// Changes every 20th table's second column type, every 10th view's text and every 15th
// routine's description, and drops every 25th trigger; returns how many objects it touched.
// Inline, since not every bench that includes this file changes a parse.
inline int ChangeObjects(quorvane::Reporter& reporter, DataStoreClass& store, qint32 parseID) {
    // The parse is loaded before the batch opens, and only to Objects depth; the loop needs
    // nothing but the object IDs.
    const quorvane::catalogue::Parse parse =
        quorvane::LoadParse(reporter, store, parseID, {}, quorvane::ParseDepth::Objects);
    const quorvane::DataStoreBatch batch(store);
    int changed = 0;
    for (const quorvane::catalogue::Database& database : parse.databases) {
        for (size_t i = 0; i < database.tables.size(); ++i) {
            const auto& table = database.tables[i];
            // Tables at index 0, 20, 40, …; with 1,000 tables that makes 50 updates.
            if (i % 20 == 0) {
                // SeedParse gives every table at least five columns, so each of these tables has a
                // c2.
                store.ExecuteSQL(
                    "UPDATE t_TableColumns SET TypeName = 'bigint(20)' WHERE ColumnName = 'c2' "
                    "AND fk_TableID = " +
                    Number(table.id));
                ++changed;
            }
            for (const auto& trigger : table.triggers) {
                // Triggers are chosen by their ID, not by their position, so how many get dropped
                // depends on the IDs the store assigned.
                if (trigger.id % 25 != 0) continue;
                store.ExecuteSQL("DELETE FROM t_Triggers WHERE TriggerID = " + Number(trigger.id));
                ++changed;
            }
        }
        // Views at index 0, 10, 20, …; 100 views give 10 updates.
        for (size_t i = 0; i < database.views.size(); i += 10) {
            store.ExecuteSQL(
                "UPDATE t_Views SET ViewText = 'CREATE VIEW changed AS SELECT 1' "
                "WHERE ViewID = " +
                Number(database.views[i].id));
            ++changed;
        }
        // Routines at index 0, 15, 30, …; 300 routines give 20 updates.
        for (size_t i = 0; i < database.routines.size(); i += 15) {
            store.ExecuteSQL(
                "UPDATE t_StoredProcedures SET StoredProcedureDescription = 'changed' WHERE "
                "StoredProcedureID = " +
                Number(database.routines[i].id));
            ++changed;
        }
    }
    // The count of statements issued, one per chosen object, not the number of rows the store
    // changed.
    return changed;
}

}  // namespace
