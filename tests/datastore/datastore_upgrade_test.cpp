// A DataStore made by an earlier version is brought up to the current layout when it is opened,
// with every stored row kept.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "datastore/datastore_file.h"

namespace quorvane {
namespace {

// One text per row of the query, the columns joined by "|".
QStringList Rows(const QString& path, const char* query) {
    // Each call opens its own read-only handle and closes it before returning, so it sees what is
    // on disk and cannot change the file it compares.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // A length of -1 makes SQLite read the query up to its terminating NUL.
    EXPECT_EQ(sqlite3_prepare_v2(db, query, -1, &statement, nullptr), SQLITE_OK) << query;
    QStringList rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList columns;
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            columns << QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
        // Columns of one row are joined by "|", so a row of 1 and 'backup' gives "1|backup".
        rows << columns.join("|");
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// One row per table column and per indexed column, with the object's type, table and name, sorted
// on all four so two files with the same layout give equal lists whatever order they were built
// in; SQLite's own objects are left out.
constexpr auto kLayout =
    "SELECT m.type, m.tbl_name, m.name, coalesce(i.name, p.name) FROM sqlite_master m "
    "LEFT JOIN pragma_table_info(m.name) p ON m.type = 'table' "
    "LEFT JOIN pragma_index_info(m.name) i ON m.type = 'index' "
    "WHERE m.name NOT LIKE 'sqlite%' ORDER BY 1, 2, 3, 4";

TEST(DataStoreUpgrade, AFileOfTheFirstLayoutGetsEveryLaterIndexAndColumnAndKeepsItsRows) {
    QTemporaryDir dir;
    const QString current = dir.filePath("current.mdb");
    // A file created from nothing is the reference for the current layout.
    ASSERT_FALSE(EnsureDataStoreFile(current));

    // The first layout, as the first version created it, holding a parse.
    const QString older = dir.filePath("older.mdb");
    {
        SqliteError error;
        auto connection =
            SqliteConnection::open(older, SqliteConnection::OpenMode::CreateIfMissing, error);
        ASSERT_NE(connection, nullptr) << error.description.toStdString();
        // The older file is built from the schema SQL alone; the check below makes sure its layout
        // differs from the current one.
        ASSERT_FALSE(connection->execute(DataStoreSchemaSql()));
        // The IDs in t_TableIndexColumns and t_TableRelationships match no stored index or column,
        // so the upgrade must keep these rows without their parents.
        ASSERT_FALSE(connection->execute(
            "INSERT INTO t_Projects (ProjectName) VALUES ('Sales');"
            "INSERT INTO t_Parses (fk_ProjectID) VALUES (1);"
            "INSERT INTO t_Jobs (fk_ParseID, JobName) VALUES (1, 'backup');"
            "INSERT INTO t_JobSteps (fk_JobID, JobStepName) VALUES (1, 'dump');"
            "INSERT INTO t_TableIndexColumns (fk_IndexID, fk_ColumnID) VALUES (4, 9);"
            "INSERT INTO t_Tables (fk_ParseID, TableName) VALUES (1, 'orders');"
            "INSERT INTO t_TableRelationships (fk_PrimaryKeyColumnID, fk_ForeignKeyColumnID, "
            "ForeignKeyName) VALUES (3, 7, 'fk_customer');"));
    }
    // Without this difference the upgrade would have nothing to do and the test would prove
    // nothing.
    ASSERT_NE(Rows(older, kLayout), Rows(current, kLayout));

    // Run on an existing file, this brings it to the current layout.
    ASSERT_FALSE(EnsureDataStoreFile(older));

    EXPECT_EQ(Rows(older, kLayout), Rows(current, kLayout));
    EXPECT_EQ(Rows(older, "SELECT ProjectName FROM t_Projects"), QStringList{"Sales"});
    // Settings added later are Null for the projects already there; each says what Null means.
    EXPECT_EQ(Rows(older,
                   "SELECT DocumentEvents IS NULL, DocumentDiagrams IS NULL FROM "
                   "t_Projects"),
              QStringList{"1|1"});
    EXPECT_EQ(Rows(older, "SELECT fk_ProjectID FROM t_Parses"), QStringList{"1"});
    EXPECT_EQ(Rows(older, "SELECT fk_ParseID, JobName FROM t_Jobs"), QStringList{"1|backup"});
    EXPECT_EQ(Rows(older, "SELECT fk_JobID, JobStepName FROM t_JobSteps"), QStringList{"1|dump"});
    EXPECT_EQ(Rows(older, "SELECT fk_IndexID, fk_ColumnID FROM t_TableIndexColumns"),
              QStringList{"4|9"});
    // Rows older than a column have it Null.
    EXPECT_EQ(Rows(older, "SELECT TableName, coalesce(TableCollation, '-') FROM t_Tables"),
              QStringList{"orders|-"});
    // Relationships keep their three stored values, with both rules added as Null.
    EXPECT_EQ(
        Rows(older,
             "SELECT fk_PrimaryKeyColumnID, fk_ForeignKeyColumnID, ForeignKeyName, "
             "coalesce(DeleteRule, '-'), coalesce(UpdateRule, '-') FROM t_TableRelationships"),
        QStringList{"3|7|fk_customer|-|-"});
}

}  // namespace
}  // namespace quorvane
