// The main window's commands open the editors modally with the edit mode they stand for, and the
// window applies what the project editor leaves behind.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "commands/projects.h"
#include "gui/form_main_fixture.h"

namespace quorvane::testing {
namespace {

struct Opened {
    QString window;
    QString projectName;  // the project editor's name box, which tells adding from editing
};

// Runs command, which opens a modal window, and closes that window the way Escape does.
Opened RunModal(const std::function<void()>& command) {
    Opened opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            const auto* name = dialog->findChild<QLineEdit*>("TextProjectName");
            opened = {dialog->objectName(), name ? name->text() : QString()};
            dialog->reject();
        }
    });
    poll.start(10);
    command();
    return opened;
}

TEST_F(FormMainTest, EditorCommandsOpenTheirEditors) {
    addProject("Sales");
    FormMain& form = start();
    clickProject("Sales");

    Opened opened = RunModal([&] { control<QPushButton>("CommandEditProject")->click(); });
    EXPECT_EQ(opened.window, "FormEditProject");
    EXPECT_EQ(opened.projectName, "Sales");
    EXPECT_EQ(form.ProjectListText(), "Sales") << "Cancel changes nothing";

    opened = RunModal([&] { control<QAction>("AddNewProject")->trigger(); });
    EXPECT_EQ(opened.window, "FormEditProject");
    EXPECT_TRUE(opened.projectName.startsWith("NewProject ")) << opened.projectName.toStdString();
    // The project inserted on opening stays after Cancel; the window lists and selects it.
    EXPECT_EQ(ListProjectNames(form.context().session).size(), 2);
    const auto added = LoadProjectByName(form.context().session, opened.projectName);
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(form.ProjectListText(), opened.projectName);
    EXPECT_EQ(form.context().SelectedProjectID, added->ProjectID);
    EXPECT_EQ(form.context().CurrentProject.ProjectName, opened.projectName);
    EXPECT_TRUE(control<QPushButton>("CommandExtractProjectData")->isEnabled());

    opened = RunModal([&] { control<QPushButton>("CommandConnections")->click(); });
    EXPECT_EQ(opened.window, "FormEditConnections");
}

}  // namespace
}  // namespace quorvane::testing
