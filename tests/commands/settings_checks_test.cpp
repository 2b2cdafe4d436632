// The checks run before an editor or the command line stores what a user entered.
#include "commands/settings_checks.h"

#include <gtest/gtest.h>

#include "commands/databases.h"
#include "commands/projects.h"
#include "common/test_context.h"

namespace quorvane {
namespace {

// The stored project is renamed to Sales before the cases run, so a case using its own ID may keep
// that name, while a case using project ID 0, which matches no stored project, collides with it.
TEST(SettingsChecks, ProjectNeedsItsOwnNameAndColours) {
    testing::TestContext test;
    QString generated;
    const qint32 sales = InsertNewProject(test.session(), QDateTime::currentDateTime(), generated);
    ProjectSettings named = DefaultProjectSettings();
    named.ProjectName = "Sales";
    ASSERT_TRUE(SaveProject(test.session(), sales, named));

    struct Case {
        const char* name;
        qint32 projectID;
        QString projectName;
        // Points at one of the four report colour members. nullptr leaves every colour as
        // DefaultProjectSettings gives it.
        QString ProjectSettings::*colour;
        QString colourValue;
        QString problem;  // a part of the message; empty when the settings may be stored
    };
    // A name of only spaces fails as an empty one does, and SALES clashes with Sales, so names are
    // compared without regard to case. A colour may be a name such as navy or empty. A short hex
    // form like #12, a stray quote or a misspelled name is refused, and the message names which of
    // the four colours is wrong.
    const Case cases[] = {
        {"its own name", sales, "Sales", nullptr, {}, {}},
        {"a new name", sales, "Sales 2024", nullptr, {}, {}},
        {"empty name", sales, "", nullptr, {}, "no name"},
        {"blank name", sales, "   ", nullptr, {}, "no name"},
        {"another project's name", 0, "Sales", nullptr, {}, "Another project is named 'Sales'"},
        {"another project's name in other case", 0, "SALES", nullptr, {}, "Another project"},
        {"colour name", sales, "Sales", &ProjectSettings::ReportTableHeaderFGColour, "navy", {}},
        {"empty colour means the default",
         sales,
         "Sales",
         &ProjectSettings::ReportTableBodyBGColour,
         "",
         {}},
        {"header foreground", sales, "Sales", &ProjectSettings::ReportTableHeaderFGColour, "nope",
         "The header foreground colour 'nope' is not a colour"},
        {"header background", sales, "Sales", &ProjectSettings::ReportTableHeaderBGColour, "#12",
         "The header background colour '#12'"},
        {"body foreground", sales, "Sales", &ProjectSettings::ReportTableBodyFGColour, "#ff'00",
         "The body foreground colour"},
        {"body background", sales, "Sales", &ProjectSettings::ReportTableBodyBGColour, "bleu",
         "The body background colour"},
    };
    // Each case starts from fresh default settings, so a colour set in one case cannot carry into
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectSettings settings = DefaultProjectSettings();
        settings.ProjectName = c.projectName;
        // Assigns through the member pointer; for example,
        // &ProjectSettings::ReportTableBodyBGColour with bleu changes only the body background.
        if (c.colour != nullptr) settings.*c.colour = c.colourValue;
        const QString problem = ProjectSettingsProblem(test.session(), c.projectID, settings);
        // An expected empty problem demands an exactly empty result. Otherwise only the fragment
        // must appear, so wording around it may change without breaking the case.
        if (c.problem.isEmpty()) {
            EXPECT_EQ(problem.toStdString(), "");
        } else {
            EXPECT_TRUE(problem.contains(c.problem)) << problem.toStdString();
        }
    }
}

// One connection and two projects are stored, the second a second later. Only the first project
// lists the database shop, whose ID is then looked up for the edit case.
TEST(SettingsChecks, ProjectDatabaseNeedsANameAConnectionAndNoTwin) {
    testing::TestContext test;
    ConnectionRecord server;
    server.DatabaseServer = "db1";
    const qint32 connection = AddConnection(test.session(), server);
    QString name;
    const qint32 project = InsertNewProject(test.session(), QDateTime::currentDateTime(), name);
    const qint32 other =
        InsertNewProject(test.session(), QDateTime::currentDateTime().addSecs(1), name);
    ASSERT_TRUE(AddDatabase(test.session(), project, "shop", connection));
    const qint32 shop = ListProjectDatabases(test.session(), project).first().DatabaseID;

    struct Case {
        const char* name;
        qint32 projectID;
        qint32 databaseID;
        QString databaseName;
        qint32 connectionID;
        QString problem;
    };
    // A database ID of 0 stands for a database being added and a nonzero ID for one being edited.
    // So editing shop under its own name passes, while adding a second shop to the same project
    // fails. The same name is accepted in the other project, and Shop, differing only in case, is
    // accepted here, unlike project names. Connection ID 0 means none was chosen, and connection +
    // 1 is an ID with no stored row.
    const Case cases[] = {
        {"new database", project, 0, "stock", connection, {}},
        {"edited without a change", project, shop, "shop", connection, {}},
        {"same name in another project", other, 0, "shop", connection, {}},
        {"name differs in case only", project, 0, "Shop", connection, {}},
        {"empty name", project, 0, "", connection, "no name"},
        {"blank name", project, 0, " ", connection, "no name"},
        {"no connection", project, 0, "stock", 0, "No connection is chosen"},
        {"a connection that is not stored", project, 0, "stock", connection + 1,
         "There is no connection " + QString::number(connection + 1)},
        {"listed already", project, 0, "shop", connection, "lists the database 'shop' already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString problem = ProjectDatabaseProblem(test.session(), c.projectID, c.databaseID,
                                                       c.databaseName, c.connectionID);
        if (c.problem.isEmpty()) {
            EXPECT_EQ(problem.toStdString(), "");
        } else {
            EXPECT_TRUE(problem.contains(c.problem)) << problem.toStdString();
        }
    }
}

// ConnectionProblem needs no session and judges the record alone. A server is required unless the
// record uses its own connection string, and a string filled in while UseConnectionString is off
// does not stand in for the server.
TEST(SettingsChecks, ConnectionNeedsAServerOrItsOwnString) {
    struct Case {
        const char* name;
        QString server;
        bool useOwnString;
        QString ownString;
        QString problem;
    };
    // When the own string is used it must not be blank, even if a server is also set.
    const Case cases[] = {
        {"server", "db1", false, {}, {}},
        {"no server", "", false, "DSN=x", "no server"},
        {"blank server", "  ", false, {}, "no server"},
        {"own string without server", "", true, "DSN=x", {}},
        {"own string empty", "db1", true, " ", "connection string is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectionRecord record;
        record.DatabaseServer = c.server;
        record.UseConnectionString = c.useOwnString;
        record.ConnectionString = c.ownString;
        const QString problem = ConnectionProblem(record);
        if (c.problem.isEmpty()) {
            EXPECT_EQ(problem.toStdString(), "");
        } else {
            EXPECT_TRUE(problem.contains(c.problem)) << problem.toStdString();
        }
    }
}

}  // namespace
}  // namespace quorvane
