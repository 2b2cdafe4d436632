// What DataStoreClass writes to the run's log, the status box and the errors box.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "commands/session.h"
#include "common/test_context.h"
#include "datastore/datastore_class.h"
#include "datastore/datastore_connections.h"
#include "datastore/datastore_file.h"
#include "support/field_exists.h"

namespace quorvane {
namespace {

// Each test gets a fresh DataStore holding tables a, b and c, inserted before the log starts, so
// neither the setup inserts nor the connection string's line appear in logLines.
class DataStoreClassTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dataStore.SetConnectionString(test.dataStore().connectionString());
        ASSERT_TRUE(dataStore.ExecuteSQL("INSERT INTO t_Tables (TableName) VALUES ('a')"));
        ASSERT_TRUE(dataStore.ExecuteSQL("INSERT INTO t_Tables (TableName) VALUES ('b')"));
        ASSERT_TRUE(dataStore.ExecuteSQL("INSERT INTO t_Tables (TableName) VALUES ('c')"));
        log = test.startLog();
    }
    // Log lines end in CR LF; empty pieces are dropped, so a log with nothing in it gives an empty
    // list.
    QStringList logLines() const {
        return testing::ReadFileText(log).split("\r\n", Qt::SkipEmptyParts);
    }

    testing::TestContext test;
    // Declared after test, and members initialise in declaration order, so test.dataStore()
    // already exists here.
    DataStoreClass dataStore{test.dataStore()};
    QString log;
};

// A fresh TestContext logs one DATASTORE line per call; SetConnectionString is called again after
// the log started so that its line appears too.
TEST_F(DataStoreClassTest, EnhancedLoggingWritesOneCommandLinePerOperation) {
    dataStore.SetConnectionString(test.dataStore().connectionString());
    dataStore.ExecuteSQL("UPDATE t_Tables SET TableOwner = 'owner'");
    const qint32 id =
        dataStore.ExecuteSQLReturnIdentity("INSERT INTO t_Tables (TableName) VALUES ('d')");
    dataStore.GetRecordSet("SELECT * FROM t_Tables");
    const QString cs = test.dataStore().connectionString();
    // The identity insert's line ends with the new ID, while the record set's line carries no row
    // count.
    EXPECT_EQ(logLines(),
              QStringList({"\tDATASTORE: SetConnectionString(\"" + cs + "\") => COMMAND SUCCEEDED",
                           "\tDATASTORE: ExecuteSQL(\"UPDATE t_Tables SET TableOwner = 'owner'\") "
                           "=> COMMAND SUCCEEDED",
                           "\tDATASTORE: ExecuteSQLReturnIdentity(\"INSERT INTO t_Tables "
                           "(TableName) VALUES ('d')\") => COMMAND SUCCEEDED (RETURNED " +
                               QString::number(id) + ")",
                           "\tDATASTORE: GetRecordSet(\"SELECT * FROM t_Tables\") => COMMAND "
                           "SUCCEEDED"}));
}

// The call walks every row, logs each value and returns the one seen last: rows a, b and c give
// "c" with three log lines.
TEST_F(DataStoreClassTest, SingleValueReturnsTheLastRowAndLogsEveryRow) {
    const QString value = dataStore.ExecuteSQLReturnSingleValue(
        "SELECT TableName FROM t_Tables ORDER BY TableID", "TableName");
    EXPECT_EQ(value, "c");
    const QString prefix =
        "\tDATASTORE: ExecuteSQLReturnSingleValue(\"SELECT TableName FROM t_Tables ORDER BY "
        "TableID\", \"TableName\") => COMMAND SUCCEEDED (RETURNED \"";
    EXPECT_EQ(logLines(), QStringList({prefix + "a\")", prefix + "b\")", prefix + "c\")"}));
}

// No row means nothing to return and nothing to log, not even a failure line.
TEST_F(DataStoreClassTest, SingleValueOfNoRowsIsEmptyAndLogsNothing) {
    EXPECT_EQ(dataStore.ExecuteSQLReturnSingleValue("SELECT TableName FROM t_Tables WHERE 0",
                                                    "TableName"),
              QString());
    EXPECT_TRUE(logLines().isEmpty());
}

// Row a never got a TableOwner, so the value is NULL; it reads as an empty string but is logged as
// a failed command.
TEST_F(DataStoreClassTest, SingleValueOfNullIsEmptyAndLoggedAsFailed) {
    EXPECT_EQ(dataStore.ExecuteSQLReturnSingleValue(
                  "SELECT TableOwner FROM t_Tables WHERE TableName = 'a'", "TableOwner"),
              QString());
    EXPECT_EQ(logLines(), QStringList({"\tDATASTORE: ExecuteSQLReturnSingleValue(\"SELECT "
                                       "TableOwner FROM t_Tables WHERE TableName = 'a'\", "
                                       "\"TableOwner\") => COMMAND FAILED"}));
}

// With enhanced logging off, successful calls write nothing, and a failing statement still writes
// its ERROR lines but no DATASTORE summary line.
TEST_F(DataStoreClassTest, WithoutEnhancedLoggingOnlyErrorLinesAreWritten) {
    test.dataStore().setEnhancedLogging(false);
    dataStore.SetConnectionString(test.dataStore().connectionString());
    EXPECT_TRUE(dataStore.ExecuteSQL("UPDATE t_Tables SET TableOwner = 'x'"));
    EXPECT_EQ(dataStore.ExecuteSQLReturnSingleValue("SELECT TableName FROM t_Tables", "TableName"),
              "c");
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_FALSE(dataStore.ExecuteSQL("UPDATE t_Missing SET x = 1"));
    const QStringList lines = logLines();
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains("DATASTORE:")) << line.toStdString();
    EXPECT_TRUE(
        lines.contains("\tERROR: Problem executing the SQL statement: UPDATE t_Missing SET x = 1"));
}

// One failed statement reaches the status line, the log's ERROR lines and DATASTORE summary, the
// application error block and the errors box, yet shows no message box.
TEST_F(DataStoreClassTest, InvalidStatementFailsWithStatusLogAndErrorReport) {
    EXPECT_FALSE(dataStore.ExecuteSQL("UPDATE t_Missing SET x = 1"));
    EXPECT_EQ(test.display().statuses.last(), "Problem with SQL statement (see log) ");
    const QStringList lines = logLines();
    const qsizetype problem = lines.indexOf(
        "\tERROR: Problem executing the SQL statement: UPDATE "
        "t_Missing SET x = 1");
    ASSERT_GE(problem, 0);
    // The two lines after the problem line are the database's own error text and then the
    // failed-command summary, in that order.
    ASSERT_GT(lines.size(), problem + 2);
    EXPECT_EQ(lines[problem + 1], "\tERROR: SQL Server error: no such table: t_Missing");
    EXPECT_EQ(lines[problem + 2],
              "\tDATASTORE: ExecuteSQL(\"UPDATE t_Missing SET x = 1\") => COMMAND FAILED");
    // The error block comes first, as the failed step is reported before the statement is judged.
    EXPECT_TRUE(lines.contains("QUORVANE APPLICATION ERROR:"));
    EXPECT_TRUE(lines.contains("\tError Module: DataStoreClass"));
    EXPECT_TRUE(lines.contains("\tError Task: Executing SQL Statement"));
    EXPECT_TRUE(test.display().errorsBox.contains("in DataStoreClass.ExecuteSQL()"));
    EXPECT_TRUE(test.display().messages.isEmpty()) << "no message box during a run";
}

// Extraction stops a database at its first failed write; a failed read is no such failure.
TEST(DataStoreWriteFailed, IsSetByAFailedWriteOnly) {
    // Each case runs in its own TestContext, so WriteFailed starts false and reflects only that
    // one operation.
    const struct {
        const char* what;
        std::function<void(DataStoreClass&)> operation;
        bool writeFailed;
    } cases[] = {
        {"write",
         [](DataStoreClass& d) { d.ExecuteSQL("INSERT INTO t_Tables (TableName) VALUES ('a')"); },
         false},
        {"insert with identity",
         [](DataStoreClass& d) {
             d.ExecuteSQLReturnIdentity("INSERT INTO t_Tables (TableName) VALUES ('a')");
         },
         false},
        {"failed write", [](DataStoreClass& d) { d.ExecuteSQL("UPDATE t_Missing SET x = 1"); },
         true},
        {"failed insert with identity",
         [](DataStoreClass& d) { d.ExecuteSQLReturnIdentity("INSERT INTO t_Missing VALUES (1)"); },
         true},
        {"failed query", [](DataStoreClass& d) { d.GetRecordSet("SELECT nothing FROM t_Tables"); },
         false},
        {"failed single value",
         [](DataStoreClass& d) { d.ExecuteSQLReturnSingleValue("SELECT x FROM t_Missing", "x"); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TestContext test;
        test.startLog();
        DataStoreClass dataStore = ConnectedDataStore(test.dataStore());
        c.operation(dataStore);
        EXPECT_EQ(dataStore.WriteFailed(), c.writeFailed);
    }
}

// A failed query still returns a RecordSet, closed and already at end, so a loop over it runs zero
// times.
TEST_F(DataStoreClassTest, InvalidQueryGivesAClosedRecordSet) {
    RecordSet rows = dataStore.GetRecordSet("SELECT nothing FROM t_Tables");
    EXPECT_FALSE(rows.isOpen());
    EXPECT_TRUE(rows.eof());
    EXPECT_FALSE(FieldExists(rows, "TableName"));
    EXPECT_TRUE(logLines().contains(
        "\tDATASTORE: GetRecordSet(\"SELECT nothing FROM t_Tables\") => COMMAND FAILED"));
    EXPECT_TRUE(logLines().contains("\tError Task: Retrieving RecordSet"));
}

// Inserting through the same DataStore while the record set is open must neither fail nor disturb
// the walk: three tables give three inserted columns. The lowercase "tablename" still being found
// shows FieldExists ignores case.
TEST_F(DataStoreClassTest, RecordSetReadsWhileInsertsRunOnTheSameFile) {
    int seen = 0;
    for (RecordSet rows = dataStore.GetRecordSet("SELECT * FROM t_Tables ORDER BY TableID");
         !rows.eof(); rows.moveNext()) {
        EXPECT_TRUE(FieldExists(rows, "tablename"));
        EXPECT_FALSE(FieldExists(rows, "NoSuchColumn"));
        EXPECT_GT(dataStore.ExecuteSQLReturnIdentity(
                      "INSERT INTO t_TableColumns (fk_TableID, ColumnName) VALUES (" +
                      rows.field("TableID").toText() + ", 'id')"),
                  0);
        ++seen;
    }
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(
        dataStore.ExecuteSQLReturnSingleValue("SELECT Count(*) AS n FROM t_TableColumns", "n"),
        "3");
}

// With no DataStore file, every one of the four calls fails; the test pins two statuses and two
// log lines reading "Cannot open the DataStore", and four errors-box notes pointing to the log.
TEST(DataStoreMissing, EveryOperationFailsAndReportsTheOpen) {
    testing::TestContext test(/*createDataStore=*/false);
    const QString log = test.startLog();
    DataStoreClass dataStore(test.dataStore());
    dataStore.SetConnectionString(test.dataStore().connectionString());
    EXPECT_FALSE(dataStore.ExecuteSQL("DELETE FROM t_Tables"));
    // A failed identity insert returns 0.
    EXPECT_EQ(dataStore.ExecuteSQLReturnIdentity("INSERT INTO t_Parses (fk_ProjectID) values (1)"),
              0);
    EXPECT_EQ(dataStore.ExecuteSQLReturnSingleValue("SELECT 1 AS x", "x"), QString());
    EXPECT_FALSE(dataStore.GetRecordSet("SELECT * FROM t_Projects").isOpen());
    EXPECT_EQ(test.display().statuses,
              QStringList({"Cannot open the DataStore", "Cannot open the DataStore"}));
    const QStringList lines = testing::ReadFileText(log).split("\r\n");
    EXPECT_EQ(lines.count("ERROR: Cannot open the DataStore "), 2);
    EXPECT_EQ(test.display().errorsBox.count("See log file for full details of this error."), 4);
    // The file must still be absent after every failed call.
    EXPECT_FALSE(QFile::exists(test.path("DataStore.mdb"))) << "a failed open must not create it";
}

// With no log started, operations still work and write no log file; the folder ends up holding
// only the DataStore file and its SQLite write-ahead companions.
TEST(DataStoreBeforeAnyRun, OperationsWorkAndWriteNoLog) {
    testing::TestContext test;
    DataStoreClass dataStore(test.dataStore());
    dataStore.SetConnectionString(test.dataStore().connectionString());
    // The doubled quote is SQL escaping; the stored value holds a single apostrophe.
    EXPECT_TRUE(dataStore.ExecuteSQL("INSERT INTO t_Projects (ProjectName) VALUES ('O''Brien')"));
    EXPECT_EQ(
        dataStore.ExecuteSQLReturnSingleValue("SELECT ProjectName FROM t_Projects", "ProjectName"),
        "O'Brien");
    EXPECT_EQ(QDir(test.folder()).entryList(QDir::Files),
              QStringList({"DataStore.mdb", "DataStore.mdb-shm", "DataStore.mdb-wal"}));
}

// The program folder's name may hold the characters that end or quote a value of the
// connection string; the DataStore opened is still the one inside that folder.
TEST(DataStoreInAnyFolder, OpensTheFileInsideAFolderNamedWithSemicolonsOrBraces) {
    // Each name holds characters that end or quote a value of a connection string: semicolons,
    // braces and an equals sign.
    for (const QString name : {"semi;colon", "brace}{open", "Data;Source=}x"}) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir root;
        const QString folder = root.filePath(name);
        ASSERT_TRUE(QDir().mkpath(folder));
        testing::RecordingDisplay display;
        Session session(folder, display);
        ASSERT_FALSE(EnsureDataStoreFile(session.programPath(kDataStoreFileName)));
        // The connection string holds the folder unquoted; the calls below show that the file
        // actually opened is still the one inside that folder.
        EXPECT_EQ(session.dataStore().connectionString(),
                  "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + folder + "/DataStore.mdb;");

        DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
        EXPECT_TRUE(dataStore.ExecuteSQL("INSERT INTO t_Projects (ProjectName) VALUES ('p')"));
        EXPECT_EQ(dataStore.ExecuteSQLReturnSingleValue("SELECT ProjectName FROM t_Projects",
                                                        "ProjectName"),
                  "p");
        EXPECT_EQ(display.errorsBox, QString());
        // The root holds only the named folder afterwards, so no file was opened or created beside
        // it.
        EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList({name}))
            << "nothing is opened or made outside the program folder";
    }
}

}  // namespace
}  // namespace quorvane

namespace quorvane {
namespace {

// Batches nest: the inner batch does not commit on its own, and a failed statement inside it does
// not discard the rows written around it, so a and b are both counted while the outer batch is
// still open.
TEST(DataStoreBatchTest, RowsOfABatchAreReadableAtOnceAndKeptDespiteAFailureInside) {
    testing::TestContext test;
    DataStoreClass dataStore = ConnectedDataStore(test.dataStore());
    {
        const DataStoreBatch outer(dataStore);
        EXPECT_GT(
            dataStore.ExecuteSQLReturnIdentity("INSERT INTO t_Tables (TableName) VALUES ('a')"), 0);
        {
            const DataStoreBatch inner(dataStore);
            EXPECT_FALSE(dataStore.ExecuteSQL("INSERT INTO t_Missing (x) VALUES (1)"));
            EXPECT_TRUE(dataStore.ExecuteSQL("INSERT INTO t_Tables (TableName) VALUES ('b')"));
        }
        EXPECT_EQ(dataStore.ExecuteSQLReturnSingleValue("SELECT Count(*) AS n FROM t_Tables", "n"),
                  "2");
    }
    // A fresh connection to the file, as another program would open it, sees both rows.
    test.dataStore().connections().closeAll();
    EXPECT_EQ(dataStore.ExecuteSQLReturnSingleValue("SELECT Count(*) AS n FROM t_Tables", "n"),
              "2");
}

// The two ways a commit fails: vetoed, which rolls the transaction back, and refused for a
// broken deferred constraint, which leaves it open.
TEST(DataStoreBatchTest, AFailedCommitIsReportedAsAFailedStatementAndLosesTheBatch) {
    struct Case {
        const char* what;
        // Run before the batch and inside it, to make its commit fail.
        const char* before;
        // Called after the batch's insert, while the batch's transaction is still open.
        std::function<void(SqliteConnection&)> inside;
    };
    const Case cases[] = {
        {"vetoed", "",
         [](SqliteConnection& connection) {
             // A commit hook that returns nonzero turns the COMMIT into a rollback.
             sqlite3_commit_hook(
                 connection.handle(), [](void*) { return 1; }, nullptr);
         }},
        {"broken deferred constraint",
         "PRAGMA foreign_keys = ON; CREATE TEMP TABLE parent (id INTEGER PRIMARY KEY); "
         "CREATE TEMP TABLE child (p INTEGER REFERENCES parent (id) DEFERRABLE INITIALLY "
         "DEFERRED)",
         [](SqliteConnection& connection) {
             // The deferred constraint lets this child row in without its parent, then makes
             // COMMIT refuse; execute's result is false on success, as the setup call also
             // expects.
             EXPECT_FALSE(connection.execute("INSERT INTO child VALUES (7)"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TestContext test;
        const QString log = test.startLog();
        DataStoreClass dataStore = ConnectedDataStore(test.dataStore());
        SqliteError error;
        // Fetched from the DataStore's own connection pool by file path, so the hook and the temp
        // tables act on the connection that runs the batch.
        const auto connection =
            test.dataStore().connections().get(test.path(kDataStoreFileName), error);
        ASSERT_NE(connection, nullptr);
        if (*c.before) {
            ASSERT_FALSE(connection->execute(c.before));
        }
        {
            // Leaving this scope issues the COMMIT that fails, and that failure is reported as a
            // failed ExecuteSQL of COMMIT.
            const DataStoreBatch batch(dataStore);
            ASSERT_TRUE(dataStore.ExecuteSQL("INSERT INTO t_Tables (TableName) VALUES ('lost')"));
            c.inside(*connection);
        }
        // The hook is removed so that the statements and commits later in this case succeed.
        sqlite3_commit_hook(connection->handle(), nullptr, nullptr);

        // Only the failed commit can have set WriteFailed, as the insert inside the batch
        // succeeded.
        EXPECT_TRUE(dataStore.WriteFailed());
        EXPECT_EQ(test.display().statuses.value(0), "Problem with SQL statement (see log) ");
        EXPECT_EQ(test.display().errorsBox.count("in DataStoreClass.ExecuteSQL()"), 1);
        const QStringList lines = testing::ReadFileText(log).split("\r\n");
        EXPECT_TRUE(lines.contains("\tError Argument Values: COMMIT"));
        const qsizetype problem =
            lines.indexOf("\tERROR: Problem executing the SQL statement: COMMIT");
        ASSERT_GE(problem, 0) << lines.join("\n").toStdString();
        ASSERT_GT(lines.size(), problem + 2);
        EXPECT_TRUE(lines[problem + 1].startsWith("\tERROR: SQL Server error: "));
        EXPECT_EQ(lines[problem + 2], "\tDATASTORE: ExecuteSQL(\"COMMIT\") => COMMAND FAILED");

        // The batch's row is gone, and the next statement commits on its own again.
        EXPECT_TRUE(dataStore.ExecuteSQL("INSERT INTO t_Tables (TableName) VALUES ('kept')"));
        test.dataStore().connections().closeAll();
        // A count of 1 with Max(TableName) "kept" shows the "lost" row was dropped, read through a
        // fresh connection after closeAll.
        EXPECT_EQ(dataStore.ExecuteSQLReturnSingleValue(
                      "SELECT Count(*) || ' ' || Max(TableName) AS rows FROM t_Tables", "rows"),
                  "1 kept");
    }
}

}  // namespace
}  // namespace quorvane
