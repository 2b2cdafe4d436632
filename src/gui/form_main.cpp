// The main window's life: start-up, the project list, the command states, the Enhanced Logging
// check box and the quit sequence.

#include "gui/form_main.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include "commands/projects.h"
#include "commands/startup.h"
#include "gui/desktop_opener.h"
#include "support/report_error.h"

namespace quorvane {

FormMain::FormMain(QWidget* parent) : FormMain(Session::DefaultProgramFolder(), parent) {}

FormMain::FormMain(const QString& programFolder, QWidget* parent)
    : FormMain(programFolder, std::make_unique<SystemDesktopOpener>(), parent) {}

FormMain::FormMain(const QString& programFolder, std::unique_ptr<DesktopOpener> desktop,
                   QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      context_(programFolder, *this),
      desktop_(std::move(desktop)) {
    setObjectName("FormMain");
    buildControls();
    buildMenus();
    connectControls();
    setFixedSize(sizeHint());
    startUp();
}

FormMain::~FormMain() = default;

void FormMain::startUp() {
    // InitialiseSettings: the settings, a DataStore to read them from, the start states.
    StartUp(context_.session, "FormMain");
    setCommandEnabled(CommandDocumentProject, false);
    CheckForUpdates->setVisible(true);
    setCommandEnabled(CheckForUpdates, true);

    setWindowTitle(kAppTitle);
    UpdateFormSettings();
    RefreshCommandStates();
}

void FormMain::UpdateFormSettings() {
    const ErrorContext where{"FormMain", "UpdateFormSettings", "", "", ""};
    {
        // Refilling is not a choice of the user: no selection procedure runs meanwhile.
        const QSignalBlocker blocker(ListProjects);
        ListProjects->clear();
    }
    const QStringList names = ListProjectNames(context_.session, where);
    const QSignalBlocker blocker(ListProjects);
    ListProjects->addItems(names);
}

QString FormMain::ProjectListText() const {
    const QList<QListWidgetItem*> selected = ListProjects->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void FormMain::RefreshCommandStates() {
    const bool projectListed = !ProjectListText().isEmpty();
    setCommandEnabled(CommandExtractProjectData, projectListed);
    setCommandEnabled(CommandEditProject, projectListed);
    setCommandEnabled(DeleteProject, context_.SelectedProjectID > 0);
    setCommandEnabled(DeleteParse, context_.SelectedParseID > 0);
}

void FormMain::CheckExtraDebugging_Click() {
    context_.session.dataStore().setEnhancedLogging(CheckExtraDebugging->isChecked());
}

void FormMain::CommandQuit_Click() { close(); }

void FormMain::FileExit_Click() { close(); }

void FormMain::closeEvent(QCloseEvent* event) {
    if (isBusy()) {
        // The running command still writes to this window: it closes when the run has ended.
        event->ignore();
        closeWhenIdle_ = true;
        updateStatus(kAppTitle + " closes when the current run has ended");
        return;
    }
    // The quit sequence closes the main window first and then every other window. The editor
    // and About windows are modal children of this window, so they close with it, and the
    // process ends when the last window is gone.
    event->accept();
}

void FormMain::mousePressEvent(QMouseEvent* event) {
    // A click on the window's background (anywhere no control takes the click).
    RefreshCommandStates();
    QMainWindow::mousePressEvent(event);
}

bool FormMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListProjects && event->type() == QEvent::FocusOut) RefreshCommandStates();
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quorvane
