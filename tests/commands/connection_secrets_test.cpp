// Adding, opening and saving a connection: what reaches the log, the status box, the errors box,
// message boxes and Error.log never holds its password; what is stored keeps it.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "commands/connections.h"
#include "common/test_context.h"
#include "datastore/datastore_connections.h"
#include "datastore/datastore_file.h"
#include "support/text_functions.h"

namespace quorvane {
namespace {

// Holds both kinds of quote, so the escaped form a SQL statement carries differs from the typed
// password and is checked on its own.
const QString kPassword = QStringLiteral("pa'ss \"w0rd");
const QString kOwnPassword = QStringLiteral("own-s3cret");
// A connection string of the user's own, whose password sits in its PWD pair.
const QString kOwnString =
    "Driver={MySQL ODBC 5.1 Driver};Server=db;User=u;PWD=" + kOwnPassword + ";Option=3;";

class ConnectionSecretsTest : public ::testing::Test {
  protected:
    // A connection by server, user name and password, without a connection string of its own.
    ConnectionRecord login() const {
        ConnectionRecord record;
        record.DatabaseServer = "db.example";
        record.DatabaseUserName = "doc";
        record.DatabasePassword = kPassword;
        return record;
    }
    // A connection given by its own string, whose only secret is inside that string.
    ConnectionRecord ownString() const {
        ConnectionRecord record;
        record.UseConnectionString = true;
        record.ConnectionString = kOwnString;
        return record;
    }

    // Fails for a text that holds a password as typed or as a statement writes it.
    static void expectNoPassword(const QString& text, const char* where) {
        // Checks the typed password, its statement-escaped form and the password inside the own
        // string.
        for (const QString& secret : {kPassword, EscapeSQLText(kPassword), kOwnPassword}) {
            EXPECT_FALSE(text.contains(secret)) << where << ":\n" << text.toStdString();
        }
    }

    // Every text shown or written so far.
    void expectNothingShowsAPassword() {
        expectNoPassword(testing::ReadFileText(test.reporter().currentLogFile()), "run log");
        expectNoPassword(testing::ReadFileText(test.path("Error.log")), "Error.log");
        expectNoPassword(test.display().statuses.join('\n'), "status texts");
        expectNoPassword(test.display().errorsBox, "errors box");
        for (const auto& message : test.display().messages) {
            expectNoPassword(message.text, "message box");
        }
    }

    // Makes every write to t_Connections fail, as a DataStore that cannot be written would.
    void refuseConnectionWrites() {
        // The authorizer is set on the connection that connections() returns for the DataStore
        // file, so it blocks only writes made through that connection. SQLite calls it while
        // preparing each statement, and SQLITE_DENY makes that statement fail to prepare. Reads,
        // and writes to other tables, still pass.
        SqliteError error;
        const auto connection =
            test.dataStore().connections().get(test.path(kDataStoreFileName), error);
        ASSERT_NE(connection, nullptr) << error.description.toStdString();
        sqlite3_set_authorizer(
            connection->handle(),
            [](void*, int action, const char* table, const char*, const char*, const char*) {
                const bool write = action == SQLITE_INSERT || action == SQLITE_UPDATE;
                return write && qstrcmp(table, "t_Connections") == 0 ? SQLITE_DENY : SQLITE_OK;
            },
            nullptr);
    }

    // Owns the program folder, DataStore, recording display and session that each test uses.
    testing::TestContext test;
};

TEST_F(ConnectionSecretsTest, EnhancedLogOfAddingOpeningAndSavingHoldsNoPassword) {
    // Starts a run log; with enhanced logging on, each statement and its result is written to it.
    const QString log = test.startLog();
    ASSERT_TRUE(test.dataStore().enhancedLogging());

    // A positive ID means the row was stored.
    const qint32 loginID = AddConnection(test.session(), login());
    const qint32 ownID = AddConnection(test.session(), ownString());
    ASSERT_GT(loginID, 0);
    ASSERT_GT(ownID, 0);
    ConnectionRecord opened = LoadConnection(test.session(), loginID);
    // Masking applies only to what is shown or logged; the loaded record holds the password as
    // stored.
    EXPECT_EQ(opened.DatabasePassword, kPassword) << "the stored value is unchanged";
    EXPECT_EQ(LoadConnection(test.session(), ownID).ConnectionString, kOwnString);
    opened.DatabaseServer = "db2.example";
    // Changing another field rewrites the row and must keep the stored password.
    ASSERT_TRUE(UpdateConnection(test.session(), opened));
    EXPECT_EQ(LoadConnection(test.session(), loginID).DatabasePassword, kPassword);

    const QString text = testing::ReadFileText(log);
    // The insert's values appear in the log with the password replaced by eight asterisks, the
    // same mask every check below looks for.
    EXPECT_TRUE(
        text.contains("'db.example', 'doc', '********', 0, 0, '' ) \") => COMMAND "
                      "SUCCEEDED (RETURNED "))
        << "the insert is logged with its password masked:\n"
        << text.toStdString();
    EXPECT_TRUE(
        text.contains("\"DatabasePassword\") => COMMAND SUCCEEDED (RETURNED \"********\")"));
    // For an own string only the PWD value is masked; the driver, server, user and options stay
    // readable.
    EXPECT_TRUE(
        text.contains("\"ConnectionString\") => COMMAND SUCCEEDED (RETURNED "
                      "\"Driver={MySQL ODBC 5.1 Driver};Server=db;User=u;PWD=********;"
                      "Option=3;\")"));
    EXPECT_TRUE(
        text.contains("DatabaseServer = 'db2.example', DatabaseUserName = 'doc', "
                      "DatabasePassword = '********'"));
    expectNothingShowsAPassword();
}

TEST_F(ConnectionSecretsTest, ReportsOfFailedWritesHoldNoPassword) {
    // Runs twice on one context, first before any run log exists and then with one started,
    // because failures are reported to different places in the two states.
    for (const bool duringARun : {false, true}) {
        SCOPED_TRACE(duringARun ? "during a run" : "before the first run");
        if (duringARun) test.startLog();
        // Set again on each pass; a new authorizer replaces the one set before.
        refuseConnectionWrites();
        // All three writes are refused: a failed add returns 0 and a failed update returns false.
        EXPECT_EQ(AddConnection(test.session(), login()), 0);
        EXPECT_EQ(AddConnection(test.session(), ownString()), 0);
        ConnectionRecord record = login();
        record.ConnectionID = 1;
        EXPECT_FALSE(UpdateConnection(test.session(), record));

        EXPECT_EQ(test.display().errorsBox.count("in DataStoreClass."), duringARun ? 6 : 3);
        // The full report goes to Error.log before the first run, to the run's log during one.
        const QString reports = testing::ReadFileText(duringARun ? test.reporter().currentLogFile()
                                                                 : test.path("Error.log"));
        // The reports keep the statement text, so a failure can be traced, while the check below
        // finds no password in them.
        EXPECT_EQ(reports.count("\tError Argument Values: INSERT INTO t_Connections"), 2)
            << "the reports still name the statement";
        EXPECT_EQ(reports.count("\tError Argument Values: UPDATE t_Connections"), 1);
        expectNothingShowsAPassword();
    }
}

}  // namespace
}  // namespace quorvane
