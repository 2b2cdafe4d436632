// Extract Data from the window against a server that cannot be reached: the run still creates
// its parse, logs the failure and returns the window to idle with the new parse selected.
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "commands/connections.h"
#include "commands/databases.h"
#include "form_main_fixture.h"

namespace quorvane::testing {
namespace {

TEST_F(FormMainTest, ExtractDataAgainstAnUnreachableServerEndsIdleWithTheNewParseSelected) {
    const qint32 project = addProject("Sales");
    addParse(project, "2024-01-01 10:00:00");
    ConnectionRecord connection;
    connection.DatabaseServer = "127.0.0.3";  // nothing listens there: refused at once
    connection.DatabaseUserName = "doc";
    const qint32 connectionID = AddConnection(seed_.session(), connection);
    ASSERT_TRUE(AddDatabase(seed_.session(), project, "shop", connectionID));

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
    // A run in which every database failed must not look like a good one.
    EXPECT_EQ(control<QLineEdit>("TextStatus")->text(),
              "Extraction finished with 1 error; see the log");
    const QString errors = control<QPlainTextEdit>("TextErrors")->toPlainText();
    EXPECT_TRUE(errors.contains("Cannot open the SQL Server database shop: "))
        << errors.toStdString();
    EXPECT_TRUE(errors.contains("Can't connect to server on '127.0.0.3'")) << errors.toStdString();

    const QString log = ReadFileText(seed_.path("Logs/Sales_DataExtraction_Log.txt"));
    EXPECT_TRUE(log.contains("ERROR: Cannot open the SQL Server database shop\r\n"));
    EXPECT_TRUE(log.contains("\tERROR: SQL Server error: "));
    EXPECT_TRUE(log.contains("**Data extraction completed for database 'shop'**\r\n"));
    EXPECT_TRUE(log.contains("**Object counting completed for database 'shop'**\r\n"));
}

}  // namespace
}  // namespace quorvane::testing
