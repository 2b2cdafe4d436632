// Extraction runs that cannot read what they were asked to: a wrong password, a server that
// never answers, and a project that documents nothing.

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QElapsedTimer>
#include <QFile>
#include <optional>

#include "datastore/datastore_connections.h"
#include "datastore/datastore_file.h"
#include "datastore/project_settings.h"
#include "integration/extraction_project.h"
#include "integration/server_catalogue.h"
#include "integration/silent_port.h"
#include "integration/watching_display.h"

namespace quorvane {
namespace {

using testing::TestServer;

// The fixture fails every test when no test server is configured. Otherwise it keeps that login,
// documents everything and starts a log before each test.
class ExtractFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto found = TestServer::fromEnvironment();
        ASSERT_TRUE(found) << testing::kNoTestServer;
        login_ = *found;
        test_.project() = testing::EverythingDocumented();
        test_.startLog();
    }

    // The current log file is read again on every call, so it shows whatever the latest startLog
    // began.
    QString log() { return testing::ReadFileText(test_.reporter().currentLogFile()); }

    testing::TestContext test_;
    TestServer login_;
};

TEST_F(ExtractFaults, WrongPasswordIsReportedAndTheRunStillCompletes) {
    // The login is copied and only its password is changed, so user, host and port stay valid.
    TestServer wrong = login_;
    wrong.password = login_.password + "-wrong";
    // The same wrong login is tried once by the counting pass and once by the extraction pass.
    // Each pass must end with its own completion line.
    const struct {
        bool justCount;
        const char* completion;
    } passes[] = {{true, "**Object counting completed for database 'qv_shop'**\r\n\r\n"},
                  {false, "**Data extraction completed for database 'qv_shop'**\r\n\r\n"}};
    for (const auto& pass : passes) {
        SCOPED_TRACE(pass.justCount ? "counting" : "extracting");
        // A new log and empty statuses for each pass mean the checks below see only this pass's
        // output.
        test_.startLog();
        test_.display().statuses.clear();
        const auto extracted = testing::ExtractDatabase(test_, wrong, "qv_shop", pass.justCount);
        EXPECT_EQ(extracted.objectCount, 0);
        // The counting pass meets the failure again when it extracts: only extraction counts it.
        if (pass.justCount) {
            EXPECT_TRUE(extracted.errors.isEmpty());
        } else {
            ASSERT_EQ(extracted.errors.size(), 1);
            EXPECT_TRUE(
                extracted.errors[0].startsWith("Cannot open the SQL Server database qv_shop: "));
            EXPECT_TRUE(extracted.errors[0].contains("Access denied for user"));
        }

        const QString text = log();
        EXPECT_TRUE(
            test_.display().statuses.contains("Cannot open the SQL Server database qv_shop"));
        EXPECT_TRUE(
            text.contains("ERROR: Cannot open the SQL Server database qv_shop\r\n"
                          "\tERROR: SQL Server error: "))
            << text.toStdString();
        // The server's message names the user, taken from the unchanged login.
        EXPECT_TRUE(text.contains("Access denied for user '" + login_.user + "'"))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(pass.completion)) << text.toStdString();
        // The wrong password must never appear in the log.
        EXPECT_FALSE(text.contains(wrong.password));
        // The connection never opened, so no statement was logged as sent.
        EXPECT_TRUE(testing::SentStatements(text).isEmpty());
    }
    // This check runs after both passes, so neither pass stored anything.
    testing::ExpectNothingStored(test_.dataStore());
}

TEST_F(ExtractFaults, SilentServerIsGivenUpAfterTheConnectTimeout) {
    testing::SilentPort silent;
    // A port of 0 would mean the silent listener got no port, and the timing check below would
    // test nothing.
    ASSERT_NE(silent.port(), 0);
    const QString secret = "silent-secret";
    // The secret is placed in the user's own connection string, so the check below can show that
    // the string is logged with its password masked.
    const QString own =
        QStringLiteral(
            "Driver={MySQL ODBC 5.1 Driver};Server=127.0.0.1;Port=%1;Database=qv_shop;"
            "User=nobody;Password=%2;Option=3;")
            .arg(silent.port())
            .arg(secret);
    QElapsedTimer clock;
    clock.start();
    // The fifth argument is the user-specified connection string. The login is passed as well, but
    // this string is what the run must use.
    testing::ExtractDatabase(test_, login_, "qv_shop", false, own);
    // The run must give up on the silent server in under 8 seconds.
    EXPECT_LT(clock.elapsed(), 8000);

    const QString text = log();
    const QStringList& statuses = test_.display().statuses;
    EXPECT_TRUE(
        statuses.contains("Using user-specified connection string to connect to 'qv_shop'"));
    // Both the choice of the user's string and the failure are shown as statuses.
    EXPECT_TRUE(statuses.contains("Cannot open the SQL Server database qv_shop"));
    // The user's own string is logged whole, its password masked.
    EXPECT_TRUE(
        text.contains("\tUsing user-specified connection string [Driver={MySQL ODBC 5.1 "
                      "Driver};Server=127.0.0.1;Port=" +
                      QString::number(silent.port())))
        << text.toStdString();
    EXPECT_TRUE(text.contains("] to connect to database 'qv_shop'\r\n")) << text.toStdString();
    EXPECT_FALSE(text.contains(secret)) << text.toStdString();
    // The failure is logged, and the run still ends with the extraction completion line.
    EXPECT_TRUE(text.contains("ERROR: Cannot open the SQL Server database qv_shop\r\n"));
    EXPECT_TRUE(text.endsWith("**Data extraction completed for database 'qv_shop'**\r\n\r\n"));
    testing::ExpectNothingStored(test_.dataStore());
}

// Vetoes every commit of a transaction that stored a view, as a DataStore that fails to write
// them would; everything else commits. Lives while the DataStore connection does.
class ViewCommitVeto {
  public:
    // The hooks receive this object as their context pointer, so it must stay at one address while
    // they are set: copying is deleted. The update hook marks any insert into t_Views. The commit
    // hook then returns nonzero, which makes SQLite roll back instead of commit. The rollback hook
    // clears the mark, so the next transaction starts unmarked.
    explicit ViewCommitVeto(SqliteConnection& connection) : db_(connection.handle()) {
        sqlite3_update_hook(
            db_,
            [](void* veto, int operation, const char*, const char* table, sqlite3_int64) {
                if (operation == SQLITE_INSERT && qstrcmp(table, "t_Views") == 0) {
                    static_cast<ViewCommitVeto*>(veto)->viewStored_ = true;
                }
            },
            this);
        sqlite3_commit_hook(
            db_, [](void* veto) { return static_cast<ViewCommitVeto*>(veto)->viewStored_ ? 1 : 0; },
            this);
        sqlite3_rollback_hook(
            db_, [](void* veto) { static_cast<ViewCommitVeto*>(veto)->viewStored_ = false; }, this);
    }
    // The hooks are unset here so that the connection never calls back into a destroyed object.
    ~ViewCommitVeto() {
        sqlite3_update_hook(db_, nullptr, nullptr);
        sqlite3_commit_hook(db_, nullptr, nullptr);
        sqlite3_rollback_hook(db_, nullptr, nullptr);
    }
    ViewCommitVeto(const ViewCommitVeto&) = delete;
    ViewCommitVeto& operator=(const ViewCommitVeto&) = delete;

  private:
    sqlite3* db_;
    bool viewStored_ = false;
};

TEST_F(ExtractFaults, AFailedCommitIsReportedOnceAndEndsTheDatabase) {
    testing::ServerCatalogue server(login_);
    // The server must list at least one view in qv_shop, or the veto would never fire and the
    // checks below would prove nothing.
    const int views = server
                          .rows(
                              "SELECT TABLE_NAME FROM information_schema.VIEWS WHERE "
                              "TABLE_SCHEMA = 'qv_shop' AND LOWER(TABLE_NAME) <> 'syssegments'")
                          .size();
    ASSERT_GT(views, 0);
    SqliteError error;
    // This fetches the connection the DataStore holds for its file, so the veto hooks that
    // connection.
    const auto connection =
        test_.dataStore().connections().get(test_.path(kDataStoreFileName), error);
    ASSERT_NE(connection, nullptr);
    test_.display().maximum = 10000;
    {
        // The veto lives only for this block, so its hooks are gone before the checks below read
        // the DataStore.
        const ViewCommitVeto veto(*connection);
        testing::ExtractDatabase(test_, login_, "qv_shop", false);
    }

    // The first view's commit fails: that is reported, and nothing after it is read.
    EXPECT_EQ(testing::StoredRowCount(test_.dataStore(), "t_Views"), 0);
    EXPECT_EQ(testing::StoredRowCount(test_.dataStore(), "t_ViewColumns"), 0);
    // The failure must reach the errors box exactly once, and the reporter must hold a single
    // error, not one per later object.
    EXPECT_EQ(test_.display().errorsBox.count("in DataStoreClass.ExecuteSQL()"), 1);
    EXPECT_EQ(test_.reporter().errors().size(), 1);
    const QString text = log();
    // The failed COMMIT is logged exactly once.
    EXPECT_EQ(text.count("\tERROR: Problem executing the SQL statement: COMMIT\r\n"), 1);
    // Routines are never asked for, which shows the rest of the database was dropped after the
    // failure.
    EXPECT_FALSE(text.contains("SHOW PROCEDURE STATUS")) << text.toStdString();
    EXPECT_TRUE(
        text.contains("\tThe DataStore could not be written: the rest of database "
                      "'qv_shop' is not extracted\r\n"
                      "**Data extraction completed for database 'qv_shop'**\r\n\r\n"))
        << text.toStdString();
    EXPECT_EQ(testing::StoredRowCount(test_.dataStore(), "t_StoredProcedures"), 0);
    // The bar's value must count only what actually reached the DataStore: the tables stored
    // before the first view.
    EXPECT_EQ(test_.display().value, testing::StoredRowCount(test_.dataStore(), "t_Tables"))
        << "only the objects whose rows reached the DataStore count as stored";
}

// Holds the DataStore's write lock from a connection of its own, as another program would.
class DataStoreLock {
  public:
    // The file is opened read-write, and BEGIN EXCLUSIVE then takes the write lock. If either step
    // fails, the test is marked failed, but the object is still built.
    explicit DataStoreLock(const QString& file) {
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db_, SQLITE_OPEN_READWRITE,
                            nullptr) != SQLITE_OK ||
            sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "could not lock " << file.toStdString() << ": " << sqlite3_errmsg(db_);
        }
    }
    ~DataStoreLock() { sqlite3_close_v2(db_); }  // rolls the empty transaction back
    DataStoreLock(const DataStoreLock&) = delete;
    DataStoreLock& operator=(const DataStoreLock&) = delete;

  private:
    sqlite3* db_ = nullptr;
};

// The log lines of one database's extraction pass, up to its completion line.
QString ExtractionSection(const QString& log, const QString& db) {
    // The section runs from the database's "Extracting data" line to the end of its completion
    // line, with the end searched only after the start. If either line is missing, the result is
    // empty.
    const qsizetype start = log.indexOf("Extracting data from database '" + db + "'\r\n");
    const QString end = "**Data extraction completed for database '" + db + "'**\r\n";
    const qsizetype stop = log.indexOf(end, start);
    // For example, with start at 100, stop at 400 and a 50-character end line, mid takes 350
    // characters. That covers everything from the start line through the completion line.
    return start < 0 || stop < 0 ? QString() : log.mid(start, stop + end.size() - start);
}

TEST_F(ExtractFaults, ALockedDataStoreIsReportedOnceAndTheRunGoesOn) {
    // qv_other is listed first, so it is extracted while the lock is held. qv_shop comes after,
    // once the lock is released.
    testing::ExtractionProject project(login_, {"qv_other", "qv_shop"},
                                       testing::EverythingDocumented());
    testing::WatchingDisplay display;
    project.session().reporter().setDisplay(display);
    // Locked while qv_other is stored, free again for qv_shop.
    std::optional<DataStoreLock> lock;
    bool locked = false;
    // The first item shown from qv_other takes the lock, and locked ensures that happens only
    // once. The first item shown from qv_shop releases it.
    display.onItem = [&](const QString& item) {
        if (!locked && item.startsWith("qv_other..")) {
            lock.emplace(project.test().path(kDataStoreFileName));
            locked = true;
        } else if (item.startsWith("qv_shop..")) {
            lock.reset();
        }
    };
    const RunOutcome outcome = project.extract();
    // This fails if the lock was never taken, so the run cannot pass without meeting a locked
    // file.
    ASSERT_TRUE(locked);

    const QString text = project.logText();
    const QString other = ExtractionSection(text, "qv_other");
    ASSERT_FALSE(other.isEmpty()) << text.toStdString();
    // The DataStore error is logged once for qv_other, not once for every object that followed.
    EXPECT_EQ(other.count("\tError Module: DataStoreClass\r\n"), 1) << other.toStdString();
    EXPECT_TRUE(other.contains("database is locked")) << other.toStdString();
    EXPECT_TRUE(
        other.endsWith("\tThe DataStore could not be written: the rest of database "
                       "'qv_other' is not extracted\r\n"
                       "**Data extraction completed for database 'qv_other'**\r\n"));
    EXPECT_EQ(outcome.errors.filter("DataStoreClass").size(), 1)
        << outcome.errors.join("\n").toStdString();
    // No table of qv_other was stored.
    EXPECT_EQ(project.storedRows("SELECT Count(*) FROM t_Tables WHERE fk_DatabaseID = " +
                                 QString::number(project.databaseID("qv_other"))),
              QList<QStringList>{{"0"}});

    // The next database is stored as usual, and the run ends as every run does.
    const QString shop = ExtractionSection(text, "qv_shop");
    EXPECT_FALSE(shop.contains("Error Module: DataStoreClass")) << shop.toStdString();
    // With no row, value(0).value(0) gives an empty string, which toInt turns into 0. A missing
    // count therefore fails this check too.
    EXPECT_GT(project
                  .storedRows("SELECT Count(*) FROM t_Tables WHERE fk_DatabaseID = " +
                              QString::number(project.databaseID("qv_shop")))
                  .value(0)
                  .value(0)
                  .toInt(),
              0);
    // The run's last status is its usual closing summary.
    EXPECT_TRUE(display.statuses.last().startsWith("Extraction finished with "))
        << display.statuses.last().toStdString();
}

TEST_F(ExtractFaults, ProjectThatDocumentsNothingOnlyListsTheTables) {
    ProjectSettings nothing = testing::EverythingDocumented();
    // Every Document setting is turned off.
    nothing.DocumentTables = nothing.DocumentViews = nothing.DocumentTriggers = false;
    nothing.DocumentStoredProcedures = nothing.DocumentFunctions = nothing.DocumentEvents = false;
    // Triggers belong to stored tables: asking for them alone stores nothing either.
    ProjectSettings triggersOnly = nothing;
    triggersOnly.DocumentTriggers = true;

    // Each settings case gets a fresh project.
    for (const ProjectSettings& settings : {nothing, triggersOnly}) {
        SCOPED_TRACE(settings.DocumentTriggers ? "triggers only" : "nothing");
        testing::ExtractionProject project(login_, {"qv_shop"}, settings);
        const RunOutcome outcome = project.extract();
        // Even when nothing is documented, a parse is still recorded: it has a positive ID, and
        // t_Parses holds exactly one row.
        EXPECT_GT(outcome.parseID, 0);
        EXPECT_TRUE(outcome.succeeded()) << outcome.errors.join("\n").toStdString();

        const QString text = project.logText();
        // Once per pass.
        EXPECT_EQ(testing::SentStatements(text).join("\n").toStdString(),
                  "SHOW FULL TABLES FROM `qv_shop`\nSHOW FULL TABLES FROM `qv_shop`");
        EXPECT_TRUE(text.contains("\tOpening database 'qv_shop'\r\n"));
        EXPECT_TRUE(text.contains("**Object counting completed for database 'qv_shop'**"));
        EXPECT_TRUE(text.contains("**Data extraction completed for database 'qv_shop'**"));
        EXPECT_TRUE(project.display().statuses.contains("Opening database qv_shop"));
        EXPECT_EQ(project.display().maximum, 1);
        EXPECT_EQ(project.rowCount("t_Parses"), 1);
        // Apart from the parse, nothing is stored in either case.
        testing::ExpectNothingStored(project.dataStore());
    }
}

}  // namespace
}  // namespace quorvane
