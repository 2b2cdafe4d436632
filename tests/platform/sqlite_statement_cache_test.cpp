// The prepared statements a connection keeps for running again.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QStringList>

#include "platform/sqlite_connection.h"
#include "platform/sqlite_statement_cache.h"

namespace quorvane {
namespace {

// The text of every statement still prepared on the connection, sorted.
QStringList PreparedStatements(SqliteConnection& connection) {
    // sqlite3_next_stmt walks every statement still prepared on the handle, whether the cache made
    // it or not, so an empty list means nothing was left unfinalized.
    QStringList texts;
    for (sqlite3_stmt* statement = sqlite3_next_stmt(connection.handle(), nullptr); statement;
         statement = sqlite3_next_stmt(connection.handle(), statement)) {
        texts << QString::fromUtf8(sqlite3_sql(statement));
    }
    // Sorted so the comparison does not depend on the order of preparation.
    texts.sort();
    return texts;
}

// Each test gets a fresh in-memory database whose table t has a UNIQUE column a, so inserting the
// same a twice fails at the step, not at prepare.
class SqliteStatementCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SqliteError error;
        connection =
            SqliteConnection::open(":memory:", SqliteConnection::OpenMode::CreateIfMissing, error);
        ASSERT_TRUE(connection) << error.description.toStdString();
        // A false result here means the table was made.
        ASSERT_FALSE(connection->execute("CREATE TABLE t (a UNIQUE, b)"));
    }
    SqliteStatementCache::Outcome run(SqliteStatementCache& cache, const QString& sql,
                                      std::vector<SqliteValue> values) {
        // Passes the fixture's error, so a test reads the description of the last failure from the
        // field error.
        return cache.run(sql, values, error);
    }

    std::unique_ptr<SqliteConnection> connection;
    SqliteError error;
};

TEST_F(SqliteStatementCacheTest, KeepsTheMostRecentlyUsedWithinItsBound) {
    const QString a = "INSERT INTO t (a) VALUES (?)";
    const QString b = "INSERT INTO t (a, b) VALUES (?, ?)";
    const QString c = "UPDATE t SET b = ?";
    {
        // With a bound of 2, a, b and then a again leave b the least recently used, so running c
        // drops b and keeps a and c.
        SqliteStatementCache cache(connection->handle(), 2);
        EXPECT_EQ(run(cache, a, {qint64{1}}), SqliteStatementCache::Outcome::Done);
        EXPECT_EQ(run(cache, b, {qint64{2}, QString("x")}), SqliteStatementCache::Outcome::Done);
        EXPECT_EQ(run(cache, a, {qint64{3}}), SqliteStatementCache::Outcome::Done);
        EXPECT_EQ(run(cache, c, {QString("y")}), SqliteStatementCache::Outcome::Done);
        EXPECT_EQ(cache.size(), 2);
        EXPECT_EQ(PreparedStatements(*connection), (QStringList{a, c}));
    }
    // Destroying the cache finalizes each statement it kept.
    EXPECT_TRUE(PreparedStatements(*connection).isEmpty());
}

TEST_F(SqliteStatementCacheTest, AFailedStepLeavesTheStatementReadyForTheNextRun) {
    SqliteStatementCache cache(connection->handle());
    const QString insert = "INSERT INTO t (a, b) VALUES (?, ?)";
    EXPECT_EQ(run(cache, insert, {qint64{1}, QString("first")}),
              SqliteStatementCache::Outcome::Done);
    // The repeated a = 1 fails the UNIQUE constraint at the step.
    EXPECT_EQ(run(cache, insert, {qint64{1}, QString("again")}),
              SqliteStatementCache::Outcome::StepFailed);
    EXPECT_EQ(error.description, "UNIQUE constraint failed: t.a");
    EXPECT_EQ(run(cache, insert, {qint64{2}, QString("second")}),
              SqliteStatementCache::Outcome::Done);
    // One entry for one text, and a zero busy flag shows the statement was reset after its failed
    // step.
    EXPECT_EQ(cache.size(), 1);
    EXPECT_EQ(sqlite3_stmt_busy(sqlite3_next_stmt(connection->handle(), nullptr)), 0);
}

// Neither an unknown column nor a text holding two statements prepares, and neither takes a place
// in the cache.
TEST_F(SqliteStatementCacheTest, AStatementThatDoesNotPrepareIsNotKept) {
    SqliteStatementCache cache(connection->handle());
    EXPECT_EQ(run(cache, "INSERT INTO t (c) VALUES (?)", {qint64{1}}),
              SqliteStatementCache::Outcome::PrepareFailed);
    EXPECT_EQ(error.description, "table t has no column named c");
    EXPECT_EQ(run(cache, "INSERT INTO t (a) VALUES (?); DELETE FROM t", {qint64{1}}),
              SqliteStatementCache::Outcome::PrepareFailed);
    EXPECT_EQ(error.description, "Only one statement may be run at a time");
    EXPECT_EQ(cache.size(), 0);
    EXPECT_TRUE(PreparedStatements(*connection).isEmpty());
}

}  // namespace
}  // namespace quorvane
