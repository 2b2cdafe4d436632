// The busy state a running command puts the window in, and the way back to idle.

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

void FormMain::setCommandsEnabled(bool enabled) {
    for (QWidget* widget : std::initializer_list<QWidget*>{
             CommandExtractProjectData, CommandEditProject, CommandQuit, CommandConnections,
             CommandViewOutputFolder, CommandViewOutputHTML, CommandViewOutputHTMLHelp,
             CommandViewLogs, CommandDocumentProject, CheckExtraDebugging, ListProjects, ListParses,
             ProgressBar, TextErrors}) {
        widget->setEnabled(enabled);
    }
    for (QAction* action : {MenuFile->menuAction(), MenuTools->menuAction(), CheckForUpdates,
                            MenuHelp->menuAction()}) {
        action->setEnabled(enabled);
    }
}

void FormMain::enterBusyState() {
    if (!busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
    busy_ = true;
    setCommandsEnabled(false);
    // The status, current item and errors boxes are read-only at all times, so nothing a user
    // types can reach them during the run either.
    repaint();
    processEvents();
}

void FormMain::returnToIdle() {
    if (busy_) QApplication::restoreOverrideCursor();
    busy_ = false;
    setCommandsEnabled(true);
    setProgressValue(0);
    // The selection decides what the commands may work on.
    RefreshCommandStates();
    CommandDocumentProject->setEnabled(context_.SelectedParseID > 0);
}

}  // namespace quorvane
