// Extract Data from the window against a server that cannot be reached: the run still creates
// its parse, logs the failure and returns the window to idle with the new parse selected.
#include <QFileInfo>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include "app/commands/connections.h"
#include "app/commands/databases.h"
#include "form_main_fixture.h"

namespace quorvane::testing {
namespace {

TEST_F(FormMainTest, ExtractDataAgainstAnUnreachableServerEndsIdleWithTheNewParseSelected) {
    const qint32 project = addProject("Sales");
    addParse(project, "2024-01-01 10:00:00");
    ConnectionRecord connection;
    connection.DatabaseServer = "127.0.0.3";  // nothing listens there: refused at once
    connection.DatabaseUserName = "doc";
    const qint32 connectionID = AddConnection(seed_.context(), connection);
    ASSERT_TRUE(AddDatabase(seed_.context(), project, "shop", connectionID));

    FormMain& window = start();
    clickProject("Sales");
    control<QPushButton>("CommandExtractProjectData")->click();

    EXPECT_EQ(window.listParses()->count(), 2);
    EXPECT_EQ(window.listParses()->currentRow(), 0);
    EXPECT_GT(window.context().SelectedParseID, 1) << "the new parse is selected";
    EXPECT_TRUE(control<QPushButton>("CommandDocumentProject")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("CommandExtractProjectData")->isEnabled());
    EXPECT_TRUE(window.listProjects()->isEnabled());
    EXPECT_EQ(window.progressValue(), 0);
    EXPECT_EQ(window.progressMaximum(), 1) << "nothing counted: the bar still has a range";
    EXPECT_TRUE(QFileInfo(seed_.path("Reports/Sales")).isDir());

    const QString log = ReadFileText(seed_.path("Logs/Sales_DataExtraction_Log.txt"));
    EXPECT_TRUE(log.contains("ERROR: Cannot open the SQL Server database shop\r\n"));
    EXPECT_TRUE(log.contains("\tERROR: SQL Server error: "));
    EXPECT_TRUE(log.contains("**Data extraction completed for database 'shop'**\r\n"));
    EXPECT_TRUE(log.contains("**Object counting completed for database 'shop'**\r\n"));
}

}  // namespace
}  // namespace quorvane::testing
