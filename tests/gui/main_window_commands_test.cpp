// The main window's commands open the editors modally with the edit mode they stand for.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "commands/projects.h"
#include "gui/form_main_fixture.h"

namespace quorvane::testing {
namespace {

struct Opened {
    QString window;
    QString editMode;
};

// Runs command, which opens a modal window, and closes that window the way Escape does.
Opened RunModal(FormMain& form, const std::function<void()>& command) {
    Opened opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = {dialog->objectName(), form.context().EditMode};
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

    Opened opened = RunModal(form, [&] { control<QPushButton>("CommandEditProject")->click(); });
    EXPECT_EQ(opened.window, "FormEditProject");
    EXPECT_EQ(opened.editMode, "EDIT PROJECT");

    opened = RunModal(form, [&] { control<QAction>("AddNewProject")->trigger(); });
    EXPECT_EQ(opened.window, "FormEditProject");
    EXPECT_EQ(opened.editMode, "ADD PROJECT");
    // The project inserted on opening stays after Cancel.
    EXPECT_EQ(ListProjectNames(form.context().session).size(), 2);

    opened = RunModal(form, [&] { control<QPushButton>("CommandConnections")->click(); });
    EXPECT_EQ(opened.window, "FormEditConnections");
}

}  // namespace
}  // namespace quorvane::testing
