// Deleting a parse or a project and purging the DataStore: what goes, what stays, and that a
// command which fails part-way leaves everything as it was.

#include "commands/delete_data.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "commands/run_lock.h"
#include "commands/session.h"
#include "common/parse_seed.h"
#include "common/stored_rows.h"
#include "common/test_context.h"
#include "datastore/datastore_class.h"
#include "datastore/datastore_file.h"
#include "support/product.h"

namespace quorvane::testing {
namespace {

// Project Sales with two parses and project Stock with one; every parse holds one row of each
// kind. Both projects have one database on the one connection.
struct Seeded {
    // Project and parse IDs from the seeding, for the commands to name.
    qint32 sales = 0;
    qint32 salesOlder = 0;
    qint32 salesNewer = 0;
    // Stock's project, whose single parse must survive any delete of Sales.
    qint32 stock = 0;
};

// Seeds three parses with the same rows each, so every snapshot table holds a multiple of three
// rows and each parse owns a third of them. Both databases share one connection row.
Seeded SeedTwoProjects(DataStoreAccess& dataStore) {
    Seeded ids;
    ParseSeed sales(dataStore, "Sales");
    const qint32 connection = sales.connection("db.example");
    const qint32 salesDatabase = sales.database("shop", connection);
    ids.sales = sales.projectID();
    ids.salesOlder = sales.parseID();
    SeedOneRowOfEachKind(sales, dataStore, salesDatabase);
    ids.salesNewer = sales.newerParse();
    // Switches to the newer parse, so the second batch of rows belongs to it.
    sales.useParse(ids.salesNewer);
    SeedOneRowOfEachKind(sales, dataStore, salesDatabase);

    ParseSeed stock(dataStore, "Stock");
    ids.stock = stock.projectID();
    SeedOneRowOfEachKind(stock, dataStore, stock.database("warehouse", connection));
    return ids;
}

using Command = std::function<RemovalOutcome(Session&, const Seeded&)>;

// A removal command together with the confirmation text it must ask before deleting.
struct CommandCase {
    const char* name;
    Command run;
    const char* question;
};

// The two deletes take the selected IDs from Seeded, and the purges take none.
const CommandCase kCommands[] = {
    {"delete parse",
     [](Session& s, const Seeded& ids) { return DeleteParse(s, ids.sales, ids.salesOlder); },
     "Are you sure you want to remove the data for this parse from the DataStore?"},
    {"delete project", [](Session& s, const Seeded& ids) { return DeleteProject(s, ids.sales); },
     "Are you sure you want to completely remove this project from the DataStore?"},
    {"purge data", [](Session& s, const Seeded&) { return PurgeData(s); },
     "Are you sure you want to purge the data from the DataStore?"},
    {"purge everything", [](Session& s, const Seeded&) { return PurgeEverything(s); },
     "Are you sure you want to purge the data, projects and connection settings from the "
     "DataStore?"},
};

TEST(DeleteData, EachCommandRemovesItsRowsAndNothingElse) {
    struct Expected {
        qint32 parsesWorth;  // of rows left in each snapshot table (three parses' before)
        qint32 parses, projects, databases, connections;
        QStringList statuses;
    };
    // Deleting the older Sales parse leaves two parses' rows, and deleting Sales leaves only
    // Stock's parse. Purging data removes every parse but keeps projects, databases and the
    // connection. Purging everything leaves no rows.
    const Expected expected[] = {
        {2,
         2,
         2,
         2,
         1,
         {"Deleting Jobs in selected parse from DataStore",
          "Deleting Dependencies in selected parse from DataStore",
          "Deleting Schemas in selected parse from DataStore",
          "Deleting DTS Packages in selected parse from DataStore",
          "Deleting Tables in selected parse from DataStore", "Deleting Triggers from DataStore",
          "Deleting Views in selected parse from DataStore",
          "Deleting Stored Procedures in selected parse from DataStore",
          "Deleting Events in selected parse from DataStore",
          "Deleting selected parse from DataStore"}},
        {1,
         1,
         1,
         1,
         1,
         {"Deleting Jobs in selected project from DataStore",
          "Deleting DTS Packages in selected project from DataStore",
          "Deleting Schemas in selected project from DataStore",
          "Deleting Tables in selected project from DataStore", "Deleting Triggers from DataStore",
          "Deleting Views in selected project from DataStore",
          "Deleting Stored Procedures in selected project from DataStore",
          "Deleting Events in selected project from DataStore",
          "Deleting selected project from DataStore"}},
        {0,
         0,
         2,
         2,
         1,
         {"Deleting Jobs from DataStore", "Deleting DTS Packages from DataStore",
          "Deleting Dependencies from DataStore", "Deleting Schemas from DataStore",
          "Deleting Tables from DataStore", "Deleting Views from DataStore",
          "Deleting Triggers from DataStore", "Deleting Stored Procedures from DataStore",
          "Deleting Events from DataStore", "Deleting Project Parses from DataStore"}},
        {0,
         0,
         0,
         0,
         0,
         {"Deleting Jobs from DataStore", "Deleting DTS Packages from DataStore",
          "Deleting Dependencies from DataStore", "Deleting Schemas from DataStore",
          "Deleting Tables from DataStore", "Deleting Views from DataStore",
          "Deleting Triggers from DataStore", "Deleting Stored Procedures from DataStore",
          "Deleting Events from DataStore", "Deleting Project Parses from DataStore",
          "Deleting Database Connections from DataStore", "Deleting Projects from DataStore"}},
    };
    for (size_t i = 0; i < std::size(kCommands); ++i) {
        const CommandCase& command = kCommands[i];
        SCOPED_TRACE(command.name);
        TestContext test;
        const Seeded ids = SeedTwoProjects(test.dataStore());
        const QMap<QString, qint32> before = RowCounts(test.dataStore());

        EXPECT_EQ(command.run(test.session(), ids), RemovalOutcome::Removed);

        const QMap<QString, qint32> counts = RowCounts(test.dataStore());
        for (const QString& table : kSnapshotTables) {
            ASSERT_GT(before[table], 0) << table.toStdString();
            // Each parse owns a third of the rows before, so a table of 6 rows keeps 6 / 3 * 2 = 4
            // after one parse is deleted.
            EXPECT_EQ(counts[table], before[table] / 3 * expected[i].parsesWorth)
                << table.toStdString();
        }
        EXPECT_EQ(counts["t_Parses"], expected[i].parses);
        EXPECT_EQ(counts["t_Projects"], expected[i].projects);
        EXPECT_EQ(counts["t_Databases"], expected[i].databases);
        EXPECT_EQ(counts["t_Connections"], expected[i].connections);
        // The right rows went: none of those left has lost its parent.
        EXPECT_EQ(Orphans(test.dataStore()), QStringList());
        // The one question asked is the app title and the command's question joined by a bar.
        EXPECT_EQ(test.display().questions, QStringList{kAppTitle + "|" + command.question});
        // The statuses must appear in exactly this order, one per step.
        EXPECT_EQ(test.display().statuses, expected[i].statuses);
        EXPECT_TRUE(test.display().errorsBox.isEmpty()) << test.display().errorsBox.toStdString();
    }
}

// Checks which parse went: the newer Sales parse keeps its one table row and is the project's only
// parse left.
TEST(DeleteData, DeletingAParseKeepsTheOtherParsesOfItsProject) {
    TestContext test;
    const Seeded ids = SeedTwoProjects(test.dataStore());
    ASSERT_EQ(DeleteParse(test.session(), ids.sales, ids.salesOlder), RemovalOutcome::Removed);
    DataStoreClass reader = ConnectedDataStore(test.dataStore());
    EXPECT_EQ(reader.ExecuteSQLReturnSingleValue(
                  "SELECT Count(*) AS n FROM t_Tables WHERE fk_ParseID = " +
                      QString::number(ids.salesNewer),
                  "n"),
              "1");
    EXPECT_EQ(reader.ExecuteSQLReturnSingleValue(
                  "SELECT ParseID FROM t_Parses WHERE fk_ProjectID = " + QString::number(ids.sales),
                  "ParseID"),
              QString::number(ids.salesNewer));
}

// Declining the confirmation cancels after one question. A project or parse ID of 0 counts as
// nothing selected and is never asked about. In every case no row changes and no status is shown.
TEST(DeleteData, CancelOrNothingSelectedDeletesNothingAndShowsNoStatus) {
    struct Case {
        const char* name;
        Command run;
        bool answer;
        RemovalOutcome outcome;
        bool asked;
    };
    std::vector<Case> cases;
    for (const CommandCase& command : kCommands)
        cases.push_back({command.name, command.run, false, RemovalOutcome::Cancelled, true});
    cases.push_back({"no parse selected",
                     [](Session& s, const Seeded& ids) { return DeleteParse(s, ids.sales, 0); },
                     true, RemovalOutcome::NothingSelected, false});
    cases.push_back(
        {"no project selected for the parse",
         [](Session& s, const Seeded& ids) { return DeleteParse(s, 0, ids.salesOlder); }, true,
         RemovalOutcome::NothingSelected, false});
    cases.push_back({"no project selected",
                     [](Session& s, const Seeded&) { return DeleteProject(s, 0); }, true,
                     RemovalOutcome::NothingSelected, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestContext test;
        const Seeded ids = SeedTwoProjects(test.dataStore());
        const QMap<QString, qint32> before = RowCounts(test.dataStore());
        // Sets the answer the recording display gives to the confirmation.
        test.display().answerOk = c.answer;

        EXPECT_EQ(c.run(test.session(), ids), c.outcome);

        EXPECT_EQ(RowCounts(test.dataStore()), before);
        EXPECT_EQ(test.display().questions.size(), c.asked ? 1 : 0);
        EXPECT_EQ(test.display().statuses, QStringList());
    }
}

// An extraction of another window or command line writes rows of its parse until it ends: a
// delete meanwhile would leave them under a parse that is gone.
TEST(DeleteData, WhileAnotherRunHoldsTheProgramFolderNothingIsDeleted) {
    for (const CommandCase& command : kCommands) {
        SCOPED_TRACE(command.name);
        TestContext test;
        const Seeded ids = SeedTwoProjects(test.dataStore());
        const QMap<QString, qint32> before = RowCounts(test.dataStore());
        // A second session on the same folder with its own display, as another window would be.
        RecordingDisplay otherDisplay;
        Session other(test.folder(), otherDisplay);
        // The lock is held for Stock, yet every command on Sales is refused too, so the lock
        // covers the whole program folder.
        const auto extraction = RunLock::take(other, "Extract Data", "Stock");
        ASSERT_TRUE(std::holds_alternative<RunLock>(extraction));

        EXPECT_EQ(command.run(test.session(), ids), RemovalOutcome::Refused);

        EXPECT_EQ(RowCounts(test.dataStore()), before);
        EXPECT_EQ(test.display().statuses, QStringList());
        // The refusal is shown as one message box naming the holder's run and project.
        ASSERT_EQ(test.display().messages.size(), 1);
        EXPECT_TRUE(test.display().messages[0].text.contains(
            "cannot start: another run is in progress in " + test.folder() +
            ": Extract Data of project 'Stock' (process ID "))
            << test.display().messages[0].text.toStdString();
    }
}

TEST(DeleteData, AStatementThatFailsPartWayLeavesTheDataStoreAsItWas) {
    for (const CommandCase& command : kCommands) {
        SCOPED_TRACE(command.name);
        TestContext test;
        const Seeded ids = SeedTwoProjects(test.dataStore());
        // Views go after jobs, tables and their columns in every command.
        ASSERT_TRUE(ConnectedDataStore(test.dataStore())
                        .ExecuteSQL("CREATE TRIGGER refuse_view_delete BEFORE DELETE ON t_Views "
                                    "BEGIN SELECT RAISE(ABORT, 'views are kept'); END"));
        const QMap<QString, qint32> before = RowCounts(test.dataStore());

        EXPECT_EQ(command.run(test.session(), ids), RemovalOutcome::Failed);

        // The row counts match the start, so the rows that earlier steps deleted are back as well.
        EXPECT_EQ(RowCounts(test.dataStore()), before);
        EXPECT_TRUE(test.display().errorsBox.contains("views are kept"))
            << test.display().errorsBox.toStdString();
        EXPECT_TRUE(test.display().statuses.contains("Problem with SQL statement (see log) "));
        EXPECT_EQ(test.display().statuses.last(),
                  "Nothing was removed from the DataStore: a statement failed (see the errors)");
        // The DataStore takes the next change as usual: nothing is left half-done.
        test.display().statuses.clear();
        ASSERT_TRUE(
            ConnectedDataStore(test.dataStore()).ExecuteSQL("DROP TRIGGER refuse_view_delete"));
        // With the trigger dropped, the same command succeeds on the same data.
        EXPECT_EQ(command.run(test.session(), ids), RemovalOutcome::Removed);
    }
}

TEST(DeleteData, AMissingDataStoreIsReportedAndNothingRuns) {
    // Constructed with false, the context gives the command no DataStore to open.
    TestContext test(false);
    EXPECT_EQ(PurgeData(test.session()), RemovalOutcome::Failed);
    EXPECT_FALSE(test.display().errorsBox.isEmpty());
    // The failure is reported before the status of the first deletion step.
    EXPECT_FALSE(test.display().statuses.contains("Deleting Jobs from DataStore"));
}

// Every statement that deletes one parse or one project finds its rows through an index: a scan
// of a child table per parent row made deleting a large parse take minutes.
TEST(DeleteData, EveryDeleteOfAParseOrAProjectSearchesAnIndex) {
    TestContext test;
    // Opens the DataStore file read-only on its own handle, only to ask SQLite for query plans.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(test.path(kDataStoreFileName).toUtf8().constData(), &db,
                              SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    // 7 and 3 only fill an ID into the statements; a query plan needs no matching rows.
    QList<RemovalStep> steps = DeleteParseSteps(7) + DeleteProjectSteps(3);
    for (const RemovalStep& step : steps) {
        for (const QString& statement : step.statements) {
            sqlite3_stmt* plan = nullptr;
            ASSERT_EQ(
                sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + statement).toUtf8().constData(), -1,
                                   &plan, nullptr),
                SQLITE_OK)
                << statement.toStdString();
            QStringList details;
            // Column 3 of an EXPLAIN QUERY PLAN row is its detail text, which starts with "SEARCH"
            // when an index is used and "SCAN" when a whole table is read.
            while (sqlite3_step(plan) == SQLITE_ROW)
                details << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
            sqlite3_finalize(plan);
            // Any statement that reads a whole table fails, with the statement and its plan in the
            // message.
            for (const QString& detail : details)
                EXPECT_FALSE(detail.startsWith("SCAN "))
                    << statement.toStdString() << "\n  " << details.join("\n  ").toStdString();
        }
    }
    sqlite3_close(db);
}

}  // namespace
}  // namespace quorvane::testing
