#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>

#include "gui/edit_mode.h"
#include "gui/window_context.h"
#include "support/display.h"
#include "support/product.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QUrl;

namespace quorvane {

class DesktopOpener;
class FormEditProject;
struct StoredProject;
enum class LocalView;

// The tool's only top-level window. It owns the process-wide context, lists the projects of the
// DataStore and the parses of the selected project, hosts the commands of its buttons and menus,
// and is the Display every command reports its work through.
//
// Controls, menus and menu entries carry object names (CommandExtractProjectData, ListProjects,
// DeleteProject, ...) so that code and tests can find them with findChild.
class FormMain : public QMainWindow, public Display {
    Q_OBJECT

  public:
    // Runs the start-up sequence over the default program folder.
    explicit FormMain(QWidget* parent = nullptr);
    // Runs the start-up sequence over programFolder (its DataStore is created when missing).
    explicit FormMain(const QString& programFolder, QWidget* parent = nullptr);
    // The same, with the desktop the viewing commands and the About window open targets on.
    FormMain(const QString& programFolder, std::unique_ptr<DesktopOpener> desktop,
             QWidget* parent = nullptr);
    ~FormMain() override;

    WindowContext& context() { return context_; }
    QListWidget* listProjects() const { return ListProjects; }
    QListWidget* listParses() const { return ListParses; }
    QProgressBar* progressBar() const { return ProgressBar; }

    // The selected project's name as the project list shows it; empty when none is selected.
    QString ProjectListText() const;

    // Refills the project list from the DataStore.
    void UpdateFormSettings();
    // Refills the parse list of SelectedProjectID (newest first; each row carries its ParseID)
    // and disables "Create Documentation".
    void GetParsesInProject();
    // Enables "Extract Data", "Edit Project Settings", the two Delete entries and "Compare
    // Parses..." (a project with at least two parses listed) from the selection.
    void RefreshCommandStates();

    // The busy state of a running command, held for the whole run: hourglass; lists, buttons,
    // check box, menus, progress bar and errors box disabled (the status boxes are read-only at
    // all times); entering repaints and yields once to pending events. While it is held no
    // command can be enabled, whatever runs when the command yields to window events, and a
    // request to close the window is carried out only when the run has ended. Leaving returns
    // the window to idle: arrow pointer; commands, lists, menus and progress bar (value 0)
    // enabled again; then RefreshCommandStates, and "Create Documentation" only with a parse
    // selected.
    class BusyState {
      public:
        explicit BusyState(FormMain& window);
        ~BusyState();
        BusyState(const BusyState&) = delete;
        BusyState& operator=(const BusyState&) = delete;

      private:
        FormMain& window_;
    };
    bool isBusy() const { return busyStates_ > 0; }

    // The project editor for mode, over the selected project when editing. When it finishes the
    // window applies its outcome: after a save no project is selected and the project list is
    // refilled; a project added and not saved is listed and selected. The commands run it
    // modally.
    std::unique_ptr<FormEditProject> projectEditor(EditMode mode);

    // Display
    void updateStatus(const QString& statusMessage) override;
    void updateCurrentItem(const QString& currentItem) override;
    double progressValue() const override;
    double progressMaximum() const override;
    void setProgressMaximum(double maximum) override;
    void setProgressValue(double value) override;
    void processEvents() override;
    bool processesEvents() const override { return true; }
    void appendError(const QString& message) override;
    void clearErrors() override;
    void showMessage(const QString& title, const QString& text, MessageIcon icon) override;
    bool askOkCancel(const QString& title, const QString& text) override;

  public slots:
    void ListProjects_Click();
    void ListParses_Click();
    void CheckExtraDebugging_Click();

    void CommandExtractProjectData_Click();
    void CommandDocumentProject_Click();
    void CommandViewLogs_Click();
    void CommandEditProject_Click();
    void CommandConnections_Click();
    void CommandViewOutputFolder_Click();
    void CommandViewOutputHTML_Click();
    void CommandViewOutputHTMLHelp_Click();
    void CommandQuit_Click();

    void AddNewProject_Click();
    void DeleteProject_Click();
    void DeleteParse_Click();
    void FileExit_Click();
    void CheckForUpdates_Click();
    void PurgeData_Click();
    void PurgeAll_Click();
    void CompareParses_Click();
    void HelpDocumentation_Click();
    void HelpWebsite_Click();
    void HelpDocumentingSoftware_Click();
    void HelpAbout_Click();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void buildMenus();
    void connectControls();
    void startUp();
    // Every change of a command's enabled state goes through these two: while the window is
    // busy a command stays disabled, whoever asks to enable it.
    void setCommandEnabled(QWidget* command, bool enabled);
    void setCommandEnabled(QAction* command, bool enabled);
    void setViewOutputEnabled(bool enabled);
    void setCommandsEnabled(bool enabled);
    void returnToIdle();
    void applyProjectEdit(EditMode mode, bool saved, const StoredProject& project);
    void leaveProjectUnselected();
    void showProgress();
    // Opens a file or folder of a viewing command, or says that it is missing.
    void viewLocal(LocalView view, const QString& procedure);
    // Hands target to the desktop; a target no program took is reported under procedure.
    void openOnDesktop(const QUrl& target, const QString& procedure);

    WindowContext context_;
    std::unique_ptr<DesktopOpener> desktop_;
    // How many BusyStates are held; the window is idle at 0.
    int busyStates_ = 0;
    // A close was asked for while busy: the window closes when it returns to idle.
    bool closeWhenIdle_ = false;
    double progressValue_ = 0;
    double progressMaximum_ = 100;

    // Owned by the window through Qt's parent chain.
    QListWidget* ListProjects = nullptr;
    QListWidget* ListParses = nullptr;
    QPushButton* CommandExtractProjectData = nullptr;
    QPushButton* CommandDocumentProject = nullptr;
    QPushButton* CommandViewLogs = nullptr;
    QPushButton* CommandEditProject = nullptr;
    QPushButton* CommandConnections = nullptr;
    QCheckBox* CheckExtraDebugging = nullptr;
    QPushButton* CommandViewOutputFolder = nullptr;
    QPushButton* CommandViewOutputHTML = nullptr;
    QPushButton* CommandViewOutputHTMLHelp = nullptr;
    QPushButton* CommandQuit = nullptr;
    QLineEdit* TextStatus = nullptr;
    QLineEdit* TextCurrentItem = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QPlainTextEdit* TextErrors = nullptr;

    QMenu* MenuFile = nullptr;
    QMenu* MenuTools = nullptr;
    QMenu* MenuHelp = nullptr;
    QAction* AddNewProject = nullptr;
    QAction* DeleteProject = nullptr;
    QAction* DeleteParse = nullptr;
    QAction* FileExit = nullptr;
    QAction* CheckForUpdates = nullptr;
    QAction* PurgeData = nullptr;
    QAction* PurgeAll = nullptr;
    QAction* CompareParses = nullptr;
    QAction* HelpDocumentation = nullptr;
    QAction* HelpWebsite = nullptr;
    QAction* HelpDocumentingSoftware = nullptr;
    QAction* HelpAbout = nullptr;
};

}  // namespace quorvane
