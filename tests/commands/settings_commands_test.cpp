// The statements the editors and the command line share, and the values they leave behind.
#include <gtest/gtest.h>

#include "commands/connections.h"
#include "commands/databases.h"
#include "commands/projects.h"
#include "common/test_context.h"
#include "datastore/datastore_class.h"

namespace quorvane {
namespace {

// Apostrophes, a double quote, a semicolon and a brace in the user name and password must be
// stored and read back unchanged.
TEST(ConnectionCommands, StoredValuesReadBackUnchanged) {
    testing::TestContext test;
    ConnectionRecord record;
    record.DatabaseServer = "127.0.0.2";
    record.DatabaseUserName = "O'Neil";
    record.DatabasePassword = "p'w \"d;x}";
    const qint32 id = AddConnection(test.session(), record);
    ASSERT_GT(id, 0);
    ConnectionRecord loaded = LoadConnection(test.session(), id);
    EXPECT_EQ(loaded.DatabaseServer, record.DatabaseServer);
    EXPECT_EQ(loaded.DatabaseUserName, record.DatabaseUserName);
    EXPECT_EQ(loaded.DatabasePassword, record.DatabasePassword);
    // Flags never set on the record load as false, and the unused connection string loads as
    // empty.
    EXPECT_FALSE(loaded.UseTrustedConnection);
    EXPECT_FALSE(loaded.UseConnectionString);
    EXPECT_EQ(loaded.ConnectionString, "");
    // Reads the table directly because no record field carries this column. A new connection gets
    // 0 there, and the table holds only this one row, so the single value read is this
    // connection's.
    EXPECT_EQ(ConnectedDataStore(test.dataStore())
                  .ExecuteSQLReturnSingleValue("SELECT fk_ConnectionVersionID FROM t_Connections",
                                               "fk_ConnectionVersionID"),
              "0");

    // Switching to an own connection string whose text holds an apostrophe must survive
    // UpdateConnection and a fresh load.
    loaded.UseConnectionString = true;
    loaded.ConnectionString = "DSN=it's;PWD=x";
    ASSERT_TRUE(UpdateConnection(test.session(), loaded));
    const ConnectionRecord updated = LoadConnection(test.session(), id);
    EXPECT_TRUE(updated.UseConnectionString);
    EXPECT_EQ(updated.ConnectionString, "DSN=it's;PWD=x");
    // No error text reached the display while adding, loading or updating.
    EXPECT_TRUE(test.display().errorsBox.isEmpty()) << test.display().errorsBox.toStdString();
}

// Servers are added as zeta, alpha, zeta. Listing sorts by server name and keeps both zeta rows,
// giving alpha, zeta, zeta.
TEST(ConnectionCommands, ListIsOrderedByServerAndKeepsDuplicates) {
    testing::TestContext test;
    for (const char* server : {"zeta", "alpha", "zeta"}) {
        ConnectionRecord record;
        record.DatabaseServer = server;
        AddConnection(test.session(), record);
    }
    QStringList servers;
    for (const auto& entry : ListConnections(test.session())) servers << entry.DatabaseServer;
    EXPECT_EQ(servers, QStringList({"alpha", "zeta", "zeta"}));
}

// A connection used by databases in two projects must refuse deletion with one error naming every
// user, without asking anything. Once those databases are gone, the reply to the confirmation
// decides.
TEST(ConnectionCommands, DeleteGuardListsEveryUserAndDeletesNothing) {
    testing::TestContext test;
    ConnectionRecord record;
    record.DatabaseServer = "srv";
    const qint32 id = AddConnection(test.session(), record);
    QString firstName, secondName;
    const qint32 first = InsertNewProject(test.session(), QDateTime::currentDateTime(), firstName);
    // Created a second later so the second project's generated name, which carries the time to the
    // second, differs from the first's.
    const qint32 second =
        InsertNewProject(test.session(), QDateTime::currentDateTime().addSecs(1), secondName);
    ASSERT_TRUE(AddDatabase(test.session(), first, "shop", id));
    // The apostrophe in it's checks that the message shows database names exactly as stored.
    ASSERT_TRUE(AddDatabase(test.session(), second, "it's", id));

    EXPECT_EQ(DeleteConnection(test.session(), id), DeleteOutcome::InUse);
    ASSERT_EQ(test.display().messages.size(), 1);
    EXPECT_EQ(test.display().messages[0].icon, MessageIcon::Error);
    // Each user gets its own line, indented two spaces, of the form Database 'name' in project
    // 'name'. Blank lines separate the list from the sentences around it, and here shop is listed
    // before it's.
    EXPECT_EQ(
        test.display().messages[0].text,
        "This connection cannot be deleted because it is in use by these project connections: "
        "\r\n\r\n  Database 'shop' in project '" +
            firstName + "'\r\n  Database 'it's' in project '" + secondName +
            "'\r\n\r\nYou will need to delete these projects "
            "before the connection can be deleted.");
    // The refusal comes before any confirmation, so no question is recorded.
    EXPECT_TRUE(test.display().questions.isEmpty());
    EXPECT_TRUE(ConnectionExists(test.session(), id));

    // Emptying both projects removes every use of the connection, so the next attempt reaches the
    // confirmation.
    for (const auto& db : ListProjectDatabases(test.session(), first))
        DeleteDatabase(test.session(), db.DatabaseID, first);
    for (const auto& db : ListProjectDatabases(test.session(), second))
        DeleteDatabase(test.session(), db.DatabaseID, second);
    // answerOk is the reply the test display gives to the confirmation. false yields Cancelled and
    // leaves the connection stored.
    test.display().answerOk = false;
    EXPECT_EQ(DeleteConnection(test.session(), id), DeleteOutcome::Cancelled);
    EXPECT_TRUE(ConnectionExists(test.session(), id));
    test.display().answerOk = true;
    EXPECT_EQ(DeleteConnection(test.session(), id), DeleteOutcome::Deleted);
    EXPECT_FALSE(ConnectionExists(test.session(), id));
    EXPECT_EQ(test.display().questions.last(),
              "Quorvane|Are you sure you want to remove this database connection?");
}

// With the moment fixed, the generated name is predictable. Day, hour, minute and second are
// written without leading zeros, and the time parts are joined by hyphens.
TEST(ProjectCommands, NewProjectCarriesEveryInsertValue) {
    testing::TestContext test;
    QString name;
    const QDateTime at(QDate(2024, 3, 5), QTime(14, 7, 9));
    const qint32 id = InsertNewProject(test.session(), at, name);
    ASSERT_GT(id, 0);
    EXPECT_EQ(name, "NewProject 5 Mar 14-7-9");
    // The row is read straight from t_Projects, so each column is checked as stored rather than
    // through ProjectSettings.
    RecordSet rows = ConnectedDataStore(test.dataStore()).GetRecordSet("SELECT * FROM t_Projects");
    ASSERT_FALSE(rows.eof());
    // Flags read back as the text True or False and colours as hex strings. Among these, only
    // HTMLHelpOutput, RTFShowDescriptions and DocumentDependencies start off, and both report HTML
    // fragments start empty.
    const std::pair<const char*, const char*> expected[] = {
        {"ProjectName", "NewProject 5 Mar 14-7-9"},
        {"HTMLOutput", "True"},
        {"HTMLHelpOutput", "False"},
        {"TextOutput", "True"},
        {"RTFOutput", "True"},
        {"RTFShowDescriptions", "False"},
        {"ColourCodeSource", "True"},
        {"DocumentTableColumnDescriptions", "True"},
        {"DocumentJobs", "True"},
        {"DocumentStoredProcedures", "True"},
        {"DocumentFunctions", "True"},
        {"DocumentTriggers", "True"},
        {"DocumentIndexes", "True"},
        {"DocumentTables", "True"},
        {"DocumentViews", "True"},
        {"DocumentDependencies", "False"},
        {"DocumentDTSPackages", "True"},
        {"ReportHeaderHTML", ""},
        {"ReportFooterHTML", ""},
        {"ReportTableHeaderFGColour", "#000000"},
        {"ReportTableHeaderBGColour", "#8888DD"},
        {"ReportTableBodyFGColour", "#000000"},
        {"ReportTableBodyBGColour", "#BBBBDD"},
        {"DocumentEvents", "True"},
        {"DocumentDiagrams", "True"},
    };
    for (const auto& [column, value] : expected)
        EXPECT_EQ(rows.field(column).toText(), value) << column;
}

TEST(ProjectCommands, SaveRoundTripsNamesHtmlAndColoursWithApostrophes) {
    testing::TestContext test;
    QString generated;
    const qint32 id = InsertNewProject(test.session(), QDateTime::currentDateTime(), generated);
    ProjectSettings settings = DefaultProjectSettings();
    settings.ProjectName = "O'Brien's";
    settings.ReportHeaderHTML = "<meta name='a' content=\"b\">";
    settings.ReportFooterHTML = "<p>it's</p>";
    // This colour holds a quote followed by an assignment to ProjectName. Reading it back
    // unchanged, with the project still named O'Brien's, shows it was stored as plain text.
    settings.ReportTableHeaderBGColour = "red', ProjectName = 'hijacked";
    settings.HTMLHelpOutput = true;
    settings.DocumentViews = false;
    ASSERT_TRUE(SaveProject(test.session(), id, settings));

    const auto loaded = LoadProjectByName(test.session(), "O'Brien's");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->ProjectID, id);
    EXPECT_EQ(loaded->settings.ReportHeaderHTML, settings.ReportHeaderHTML);
    EXPECT_EQ(loaded->settings.ReportFooterHTML, settings.ReportFooterHTML);
    EXPECT_EQ(loaded->settings.ReportTableHeaderBGColour, settings.ReportTableHeaderBGColour);
    EXPECT_TRUE(loaded->settings.HTMLHelpOutput);
    EXPECT_FALSE(loaded->settings.DocumentViews);
    // Exactly one project exists, under the saved name rather than the generated one.
    EXPECT_EQ(ListProjectNames(test.session()), QStringList({"O'Brien's"}));
}

// Projects stored before a later setting existed hold Null, and behave as new ones do; each
// setting is read from its own column, and the other keeps its value when one is switched.
TEST(ProjectCommands, LaterSettingsReadNullAsOn) {
    // Member pointers let one loop check each later setting in turn while the other is checked to
    // stay on.
    const std::pair<const char*, bool ProjectSettings::*> settings[] = {
        {"DocumentEvents", &ProjectSettings::DocumentEvents},
        {"DocumentDiagrams", &ProjectSettings::DocumentDiagrams},
    };
    // Each pair is the stored text and the flag expected after loading. Null, as in rows written
    // before the column existed, loads as on.
    const std::pair<const char*, bool> cases[] = {{"Null", true}, {"True", true}, {"False", false}};
    for (const auto& [column, flag] : settings) {
        for (const auto& [stored, loaded] : cases) {
            SCOPED_TRACE(std::string(column) + " " + stored);
            // A fresh context per case keeps old the only project, so the lookup by name finds
            // this row.
            testing::TestContext test;
            // Only the name and one setting are written. The other later setting's column gets
            // whatever the table gives a column left out of an insert.
            ASSERT_TRUE(ConnectedDataStore(test.dataStore())
                            .ExecuteSQL(QString("INSERT INTO t_Projects (ProjectName, %1) VALUES "
                                                "('old', %2)")
                                            .arg(column, stored)));
            const auto project = LoadProjectByName(test.session(), "old");
            ASSERT_TRUE(project.has_value());
            EXPECT_EQ(project->settings.*flag, loaded);
            for (const auto& [otherColumn, other] : settings) {
                if (other == flag) continue;
                EXPECT_TRUE(project->settings.*other) << otherColumn;
            }
            // Saved back, the setting keeps what was loaded, and turns off when asked.
            ASSERT_TRUE(SaveProject(test.session(), project->ProjectID, project->settings));
            EXPECT_EQ(LoadProjectByName(test.session(), "old")->settings.*flag, loaded);
            // Turning one setting off must change only its own column. The other later setting
            // still loads as on afterwards.
            ProjectSettings off = project->settings;
            off.*flag = false;
            ASSERT_TRUE(SaveProject(test.session(), project->ProjectID, off));
            const ProjectSettings reloaded = LoadProjectByName(test.session(), "old")->settings;
            EXPECT_FALSE(reloaded.*flag);
            for (const auto& [otherColumn, other] : settings) {
                if (other == flag) continue;
                EXPECT_TRUE(reloaded.*other) << otherColumn;
            }
        }
    }
}

// Connections are added as b-server then a-server, so choices sorted by server come out in the
// reverse of their IDs.
TEST(DatabaseCommands, AddEditListAndRemove) {
    testing::TestContext test;
    ConnectionRecord a, b;
    a.DatabaseServer = "b-server";
    b.DatabaseServer = "a-server";
    const qint32 first = AddConnection(test.session(), a);
    const qint32 second = AddConnection(test.session(), b);
    QString name;
    const qint32 project = InsertNewProject(test.session(), QDateTime::currentDateTime(), name);
    ASSERT_TRUE(AddDatabase(test.session(), project, "sales", first));
    ASSERT_TRUE(AddDatabase(test.session(), project, "Archive's", first));
    // A database added under project + 1 must not appear when project is listed.
    ASSERT_TRUE(AddDatabase(test.session(), project + 1, "other project", first));

    auto databases = ListProjectDatabases(test.session(), project);
    ASSERT_EQ(databases.size(), 2);
    // The list is ordered by database name, so Archive's comes before sales.
    EXPECT_EQ(databases[0].DatabaseName, "Archive's");
    EXPECT_EQ(databases[1].DatabaseName, "sales");

    // UpdateDatabase changes both the name and the connection of the row with that ID.
    ASSERT_TRUE(UpdateDatabase(test.session(), databases[1].DatabaseID, "sales2", second));
    const DatabaseEntry loaded = LoadDatabase(test.session(), databases[1].DatabaseID);
    EXPECT_EQ(loaded.DatabaseName, "sales2");
    EXPECT_EQ(loaded.fk_ConnectionID, second);

    QList<qint32> choices;
    for (const auto& c : ListConnectionChoices(test.session())) choices << c.ConnectionID;
    EXPECT_EQ(choices, QList<qint32>({second, first}));

    // Removing needs the right project too.
    EXPECT_TRUE(DeleteDatabase(test.session(), databases[0].DatabaseID, project + 1));
    // DeleteDatabase returns true for the mismatched project as well. Only the unchanged count
    // shows the row was kept.
    EXPECT_EQ(ListProjectDatabases(test.session(), project).size(), 2);
    EXPECT_TRUE(DeleteDatabase(test.session(), databases[0].DatabaseID, project));
    EXPECT_EQ(ListProjectDatabases(test.session(), project).size(), 1);
}

}  // namespace
}  // namespace quorvane
