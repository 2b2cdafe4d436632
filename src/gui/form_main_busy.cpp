// The busy state a running command holds the window in, and the way back to idle.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "gui/form_main.h"

namespace quorvane {

FormMain::BusyState::BusyState(FormMain& window) : window_(window) {
    if (window_.busyStates_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
    window_.setCommandsEnabled(false);
    // The status, current item and errors boxes are read-only at all times, so nothing a user
    // types can reach them during the run either.
    window_.repaint();
    window_.processEvents();
}

FormMain::BusyState::~BusyState() {
    if (--window_.busyStates_ > 0) return;
    QApplication::restoreOverrideCursor();
    window_.returnToIdle();
}

void FormMain::setCommandEnabled(QWidget* command, bool enabled) {
    command->setEnabled(enabled && !isBusy());
}

void FormMain::setCommandEnabled(QAction* command, bool enabled) {
    command->setEnabled(enabled && !isBusy());
}

void FormMain::setCommandsEnabled(bool enabled) {
    for (QWidget* widget : std::initializer_list<QWidget*>{
             CommandExtractProjectData, CommandEditProject, CommandQuit, CommandConnections,
             CommandViewOutputFolder, CommandViewOutputHTML, CommandViewOutputHTMLHelp,
             CommandViewLogs, CommandDocumentProject, CheckExtraDebugging, ListProjects, ListParses,
             ProgressBar, TextErrors}) {
        setCommandEnabled(widget, enabled);
    }
    for (QAction* action : {MenuFile->menuAction(), MenuTools->menuAction(), CheckForUpdates,
                            MenuHelp->menuAction()}) {
        setCommandEnabled(action, enabled);
    }
}

void FormMain::returnToIdle() {
    setCommandsEnabled(true);
    setProgressValue(0);
    // The selection decides what the commands may work on.
    RefreshCommandStates();
    setCommandEnabled(CommandDocumentProject, context_.SelectedParseID > 0);
    if (closeWhenIdle_) {
        closeWhenIdle_ = false;
        // Once the command that held the window busy has finished its own last steps.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

}  // namespace quorvane
