// Statements run from the connection's cached prepared statements, with their values bound,
// store and report exactly what the same statements parsed afresh do.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QStringList>

#include "common/test_context.h"
#include "datastore/datastore_class.h"
#include "platform/sqlite_connection.h"

namespace quorvane {
namespace {

// One line per row of query's result on a connection of its own: each column as
// typeof:quote, so that 12 and '12' differ.
QStringList StoredRows(const QString& path, const QString& query) {
    // Opens a separate connection with ExistingOnly, so rows are read as stored in the file rather
    // than through the pooled connection and its cached statements. Failures are recorded with
    // ADD_FAILURE and give an empty list, not an exception.
    SqliteError error;
    std::shared_ptr<SqliteConnection> connection =
        SqliteConnection::open(path, SqliteConnection::OpenMode::ExistingOnly, error);
    if (!connection) {
        ADD_FAILURE() << error.description.toStdString();
        return {};
    }
    auto statement = SqliteStatement::prepare(connection, query, error);
    if (!statement) {
        ADD_FAILURE() << error.description.toStdString();
        return {};
    }
    QStringList rows;
    // Reading ends at the first step that yields no row.
    while (statement->step() == SqliteStatement::Step::Row) {
        QStringList columns;
        for (int column = 0; column < statement->columnCount(); ++column) {
            columns << statement->value(column).toString();
        }
        // Columns are joined with " | ", giving rows such as "100 | 4950 | table_99".
        rows << columns.join(" | ");
    }
    return rows;
}

// Returns the pool's connection for the test's file, the one whose statement cache the reuse tests
// inspect. On failure it records the error and still returns the empty pointer.
std::shared_ptr<SqliteConnection> PooledConnection(testing::TestContext& test) {
    SqliteError error;
    auto connection = test.dataStore().connections().get(test.dataStore().file(), error);
    EXPECT_TRUE(connection) << error.description.toStdString();
    return connection;
}

// The statements of the connection that are part-way through a run, holding a read (or write)
// transaction open.
int RunningStatements(SqliteConnection& connection) {
    // sqlite3_next_stmt walks every statement prepared on the handle, cached ones included.
    // sqlite3_stmt_busy is true for one that has been stepped but not run to completion or reset.
    int running = 0;
    for (sqlite3_stmt* statement = sqlite3_next_stmt(connection.handle(), nullptr); statement;
         statement = sqlite3_next_stmt(connection.handle(), statement)) {
        if (sqlite3_stmt_busy(statement)) ++running;
    }
    return running;
}

// Renders each column as typeof:quote, so the integer 12 shows as integer:12 and the text '12' as
// text:'12'. Rows come in insert order by rowid.
const QString kAffinityRows = QStringLiteral(
    "SELECT typeof(TextColumn) || ':' || quote(TextColumn), typeof(IntegerColumn) || ':' || "
    "quote(IntegerColumn), typeof(FlagColumn) || ':' || quote(FlagColumn), typeof(RealColumn) "
    "|| ':' || quote(RealColumn), typeof(PlainColumn) || ':' || quote(PlainColumn) FROM "
    "t_Affinity ORDER BY rowid");

// Literals as the tool writes them, each stored into a column of every affinity.
const char* const kLiterals[] = {"'12'",
                                 "12",
                                 "-5",
                                 "''",
                                 "NULL",
                                 "'abc'",
                                 "'1.5'",
                                 "1.5",
                                 "yes",
                                 "no",
                                 "' 12'",
                                 "'0012'",
                                 "9223372036854775807",
                                 "'9223372036854775808'",
                                 "'x''y?'",
                                 "'Ünïcødé'",
                                 "0x10",
                                 "1e3"};

// After the inserts: updates and deletes whose WHERE compares across affinities.
const char* const kChanges[] = {
    "UPDATE t_Affinity SET PlainColumn = 'matched' WHERE IntegerColumn = '12'",
    "UPDATE t_Affinity SET RealColumn = 2, TextColumn = TextColumn || 5 WHERE TextColumn = 12",
    "UPDATE t_Affinity SET FlagColumn = no WHERE FlagColumn = yes",
    "DELETE FROM t_Affinity WHERE IntegerColumn = 'abc'",
    "DELETE FROM t_Affinity WHERE RealColumn = '1.5' AND PlainColumn = 1.5"};

// What one run of StoreEveryAffinity leaves behind: the stored rows, the identity of each insert
// plus a final UPDATE, and how many statements the pooled connection has cached.
struct Stored {
    QStringList rows;
    QList<qint32> identities;
    qsizetype cachedStatements = 0;
};

// Builds t_Affinity with one column of each affinity: TEXT, INTEGER, BOOLEAN (numeric), REAL and
// none. Each literal is inserted into all five columns, then every change runs.
Stored StoreEveryAffinity(bool reusePreparedStatements) {
    testing::TestContext test;
    // The reuse setting is applied before the DataStoreClass exists and before any statement runs,
    // so one run uses only cached statements or only fresh ones.
    test.dataStore().setReusesPreparedStatements(reusePreparedStatements);
    DataStoreClass dataStore(test.dataStore());
    dataStore.SetConnectionString(test.dataStore().connectionString());
    EXPECT_TRUE(
        dataStore.ExecuteSQL("CREATE TABLE t_Affinity (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                             "TextColumn TEXT, IntegerColumn INTEGER, FlagColumn BOOLEAN, "
                             "RealColumn REAL, PlainColumn)"));
    Stored stored;
    for (const char* literal : kLiterals) {
        const QString value = QString::fromUtf8(literal);
        // One insert per literal, so the identities run 1 to 18 when every insert succeeds.
        stored.identities << dataStore.ExecuteSQLReturnIdentity(
            "INSERT INTO t_Affinity (TextColumn, IntegerColumn, FlagColumn, RealColumn, "
            "PlainColumn) VALUES (" +
            QStringList{value, value, value, value, value}.join(", ") + ")");
    }
    // Every change must succeed in both runs.
    for (const char* change : kChanges) EXPECT_TRUE(dataStore.ExecuteSQL(change)) << change;
    // No row inserted: the identity's failure case.
    stored.identities << dataStore.ExecuteSQLReturnIdentity(kChanges[0]);
    EXPECT_TRUE(test.display().errorsBox.isEmpty()) << test.display().errorsBox.toStdString();
    // The result is read through a separate connection after all changes.
    stored.rows = StoredRows(test.dataStore().file(), kAffinityRows);
    // The cache size tells the two runs apart: it shows whether statements were kept for reuse.
    stored.cachedStatements = PooledConnection(test)->statementCache().size();
    return stored;
}

// Runs the same statements once parsed afresh and once from the cache, then requires identical
// stored values, types and identities.
TEST(StatementReuse, StoresTheSameValuesAndTypesAsStatementsParsedAfresh) {
    const Stored parsed = StoreEveryAffinity(false);
    const Stored reused = StoreEveryAffinity(true);
    EXPECT_EQ(reused.rows, parsed.rows);
    EXPECT_EQ(reused.identities, parsed.identities);
    // Without reuse nothing is cached; with reuse at least one statement is.
    EXPECT_EQ(parsed.cachedStatements, 0);
    EXPECT_GT(reused.cachedStatements, 0);
    // The same rows could be equally wrong both ways: a few as SQLite stores the literals.
    ASSERT_EQ(reused.rows.size(), std::size(kLiterals) - 2);  // 'abc' and 1.5 deleted
    // The '12' row: the TEXT column matched TextColumn = 12 and became '125', and RealColumn
    // became 2.0. IntegerColumn holds integer 12, which matched IntegerColumn = '12' and set
    // PlainColumn to 'matched'.
    EXPECT_EQ(reused.rows[0],
              "text:'125' | integer:12 | integer:12 | real:2.0 | text:'matched'");  // '12'
    EXPECT_EQ(reused.rows[3], "text:'' | text:'' | text:'' | text:'' | text:''");   // ''
    EXPECT_EQ(reused.rows[4], "null:NULL | null:NULL | null:NULL | null:NULL | null:NULL");
    // The quoted '1.5' row survives the last delete. Its untyped PlainColumn holds text, which
    // does not equal the number 1.5, while the unquoted 1.5 row was deleted.
    EXPECT_EQ(reused.rows[5], "text:'1.5' | real:1.5 | real:1.5 | real:1.5 | text:'1.5'");
    // yes is stored as 1 in every column. FlagColumn = yes then matched it and set it to no, which
    // reads as 0.
    EXPECT_EQ(reused.rows[6], "text:'1' | integer:1 | integer:0 | real:1.0 | integer:1");  // yes
    // The first insert's identity is 1, and the trailing UPDATE's identity is 0.
    EXPECT_EQ(reused.identities.first(), 1);
    EXPECT_EQ(reused.identities.last(), 0);
}

// A statement that must fail, and the text its error message has to contain.
struct FailingStatement {
    const char* name;
    const char* statement;
    const char* error;
};

// Names a failing parameter by its name field in gtest output.
void PrintTo(const FailingStatement& failing, std::ostream* os) { *os << failing.name; }

class FailingStatementTest : public ::testing::TestWithParam<FailingStatement> {};

// A lifted statement that does not prepare is prepared as written, so the message names what
// the caller wrote, not a parameter.
TEST_P(FailingStatementTest, ReportsTheErrorOfTheStatementAsWritten) {
    testing::TestContext test;
    DataStoreClass dataStore(test.dataStore());
    dataStore.SetConnectionString(test.dataStore().connectionString());
    // The log is started before the statement runs, so the statement's error line lands in it.
    const QString log = test.startLog();
    const QString expected = QString::fromUtf8(GetParam().error);

    EXPECT_FALSE(dataStore.ExecuteSQL(GetParam().statement));
    // The log line carries the "\tERROR: SQL Server error: " prefix before the message.
    EXPECT_TRUE(testing::ReadFileText(log).contains("\tERROR: SQL Server error: " + expected))
        << testing::ReadFileText(log).toStdString();
    EXPECT_TRUE(test.display().errorsBox.contains(expected))
        << test.display().errorsBox.toStdString();

    // Clears the errors box, so the identity path is checked for a message of its own.
    test.display().clearErrors();
    // The same statement through ExecuteSQLReturnIdentity answers 0 and reports the same message.
    EXPECT_EQ(dataStore.ExecuteSQLReturnIdentity(GetParam().statement), 0);
    EXPECT_TRUE(test.display().errorsBox.contains(expected))
        << test.display().errorsBox.toStdString();
}

// ConstraintFailsWhenRun prepares fine and fails only when run. SecondStatementRefused puts two
// statements in one call, and the call is refused with its own message.
INSTANTIATE_TEST_SUITE_P(
    Errors, FailingStatementTest,
    ::testing::Values(
        FailingStatement{"SyntaxErrorNearALiteral",
                         "INSERT INTO t_Tables (TableName) VALUES ('a' 'abc')",
                         "near \"'abc'\": syntax error"},
        FailingStatement{"SyntaxErrorNearANumber", "UPDATE t_Tables SET TableName = 12 13",
                         "near \"13\": syntax error"},
        FailingStatement{"ConstraintFailsWhenRun",
                         "INSERT INTO t_Connections (DatabaseServer, UseTrustedConnection) "
                         "VALUES ('srv', NULL)",
                         "NOT NULL constraint failed: t_Connections.UseTrustedConnection"},
        FailingStatement{"SecondStatementRefused",
                         "INSERT INTO t_Tables (TableName) VALUES ('a'); DELETE FROM t_Tables",
                         "Only one statement may be run at a time"}));

// The 100 inserts differ only in their literals, so one cached statement serves them all, with
// values bound. Their fk_ParseID values 0 to 99 sum to 4950. table_99 is the largest name when
// compared as text.
TEST(StatementReuse, OneShapeIsPreparedOnceAndLeftReset) {
    testing::TestContext test;
    DataStoreClass dataStore(test.dataStore());
    dataStore.SetConnectionString(test.dataStore().connectionString());
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(dataStore.ExecuteSQL("INSERT INTO t_Tables (fk_ParseID, TableName) VALUES (" +
                                         QString::number(i) + ", 'table_" + QString::number(i) +
                                         "')"));
    }
    const auto connection = PooledConnection(test);
    EXPECT_EQ(connection->statementCache().size(), 1);
    EXPECT_EQ(StoredRows(test.dataStore().file(),
                         "SELECT count(*), sum(fk_ParseID), max(TableName) FROM t_Tables"),
              QStringList{"100 | 4950 | table_99"});

    // A statement stopped at its first row would keep its transaction open and the file locked.
    ASSERT_TRUE(dataStore.ExecuteSQL(
        "INSERT INTO t_Tables (TableName) VALUES ('a'), ('b') RETURNING TableID"));
    // The RETURNING insert has a different shape and is cached as a second statement.
    EXPECT_EQ(connection->statementCache().size(), 2);
    // No cached statement is left part-way through a run. The RETURNING insert yields rows, so it
    // must have been stepped to the end or reset.
    EXPECT_EQ(RunningStatements(*connection), 0);
}

// The one cached insert keeps working across an added column and across a table that is dropped
// and created again, then fails as a fresh parse would once the table is gone.
TEST(StatementReuse, ACachedStatementFollowsTheTableChangedBetweenTwoUses) {
    testing::TestContext test;
    DataStoreClass dataStore(test.dataStore());
    dataStore.SetConnectionString(test.dataStore().connectionString());
    const QString path = test.dataStore().file();
    const QString rows = "SELECT * FROM t_Changing ORDER BY rowid";

    ASSERT_TRUE(dataStore.ExecuteSQL("CREATE TABLE t_Changing (Value TEXT)"));
    ASSERT_TRUE(dataStore.ExecuteSQL("INSERT INTO t_Changing (Value) VALUES ('12')"));
    // The insert prepared before this ALTER still gives the next row the new column's default,
    // 'new'.
    ASSERT_TRUE(dataStore.ExecuteSQL("ALTER TABLE t_Changing ADD COLUMN Added TEXT DEFAULT 'new'"));
    ASSERT_TRUE(dataStore.ExecuteSQL("INSERT INTO t_Changing (Value) VALUES ('13')"));
    EXPECT_EQ(StoredRows(path, rows), (QStringList{"12 | new", "13 | new"}));

    // The table is recreated with an INTEGER Value and a new default.
    ASSERT_TRUE(dataStore.ExecuteSQL("DROP TABLE t_Changing"));
    ASSERT_TRUE(dataStore.ExecuteSQL(
        "CREATE TABLE t_Changing (Value INTEGER, Added TEXT DEFAULT 'newer')"));
    // The same insert now stores '14' as integer 14 with the default 'newer', as the typeof check
    // shows.
    ASSERT_TRUE(dataStore.ExecuteSQL("INSERT INTO t_Changing (Value) VALUES ('14')"));
    EXPECT_EQ(StoredRows(path, "SELECT typeof(Value), Value, Added FROM t_Changing"),
              QStringList{"integer | 14 | newer"});
    // The one insert statement served all three, across both changes.
    EXPECT_EQ(PooledConnection(test)->statementCache().size(), 1);

    // Gone for good: the same error as the statement parsed afresh gives.
    ASSERT_TRUE(dataStore.ExecuteSQL("DROP TABLE t_Changing"));
    // Once the table is dropped for good, the cached insert fails with the same no such table
    // error as a fresh parse.
    EXPECT_FALSE(dataStore.ExecuteSQL("INSERT INTO t_Changing (Value) VALUES ('15')"));
    EXPECT_TRUE(test.display().errorsBox.contains("no such table: t_Changing"))
        << test.display().errorsBox.toStdString();
}

}  // namespace
}  // namespace quorvane
