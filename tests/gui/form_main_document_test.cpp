// Create Documentation from the window: the site is built and the window returns to idle with
// the same project and parse selected, ready to run the command again.
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

#include "form_main_fixture.h"

namespace quorvane::testing {
namespace {

TEST_F(FormMainTest, CreateDocumentationEndsIdleWithTheSameSelection) {
    const qint32 project = addProject("Sales");
    addParse(project, "2024-01-01 10:00:00");
    const qint32 newest = addParse(project, "2024-02-01 10:00:00");

    FormMain& window = start();
    clickProject("Sales");
    clickRow(window.listParses(), 0);
    ASSERT_EQ(window.context().SelectedParseID, newest);
    control<QPushButton>("CommandDocumentProject")->click();

    EXPECT_TRUE(QFileInfo(seed_.path("Reports/Sales/Default.htm")).isFile());
    EXPECT_TRUE(QFileInfo(seed_.path("Logs/Sales_DocGeneration_Log.txt")).isFile());
    EXPECT_FALSE(window.isBusy());
    EXPECT_EQ(window.context().SelectedParseID, newest);
    EXPECT_EQ(window.listParses()->currentRow(), 0);
    EXPECT_EQ(window.context().CurrentProject.ReportTableBodyBGColour, "#BBBBDD");
    EXPECT_TRUE(control<QPushButton>("CommandDocumentProject")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("CommandViewOutputHTML")->isEnabled());
    EXPECT_EQ(window.progressValue(), 0);
}

}  // namespace
}  // namespace quorvane::testing
