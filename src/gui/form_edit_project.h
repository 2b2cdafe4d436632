#pragma once

#include <QDialog>
#include <memory>

#include "commands/projects.h"
#include "gui/edit_mode.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace quorvane {

class Session;
class FormEditDatabase;

// Creates a project (EditMode::AddProject: inserted at once under a generated name) or edits one
// (EditMode::EditProject): its name, options, report colours and HTML, and the databases it
// documents. "Update" saves the settings and accepts the dialog; Cancel rejects it. Either way
// project() is the project as it now stands, for the opener to apply.
class FormEditProject : public QDialog {
    Q_OBJECT

  public:
    // project: the project to edit with its settings; ignored when adding.
    FormEditProject(Session& session, EditMode mode, const StoredProject& project, QWidget* owner);

    // The project edited or inserted (ProjectID 0 when the insert failed), with the settings
    // saved by "Update" or, before that, the ones it was opened with.
    const StoredProject& project() const { return project_; }

    // Refills the database list of the project; each row carries its DatabaseID.
    void UpdateFormSettings();

    // The database editor for mode, over the selected database when editing; when it saves,
    // the settings become savable and the database list is refilled. The database list's
    // buttons run it modally.
    std::unique_ptr<FormEditDatabase> databaseEditor(EditMode mode);

  public slots:
    void ListDatabases_Click();
    void CommandAddDatabase_Click();
    void CommandEditDatabase_Click();
    void CommandDeleteDatabase_Click();
    void CommandEditProject_Click();

  private:
    void buildControls();
    void connectControls();
    void showProject();
    void addProject();
    // The settings as the editor's controls now show them.
    ProjectSettings editedSettings() const;
    void applySavedDatabase();

    Session& session_;
    StoredProject project_;

    QLineEdit* TextProjectName = nullptr;
    QListWidget* ListDatabases = nullptr;
    QPushButton* CommandAddDatabase = nullptr;
    QPushButton* CommandEditDatabase = nullptr;
    QPushButton* CommandDeleteDatabase = nullptr;
    QCheckBox* CheckDocumentTables = nullptr;
    QCheckBox* CheckDocumentViews = nullptr;
    QCheckBox* CheckDocumentTriggers = nullptr;
    QCheckBox* CheckDocumentFunctions = nullptr;
    QCheckBox* CheckDocumentStoredProcedures = nullptr;
    QCheckBox* CheckDocumentEvents = nullptr;
    QCheckBox* CheckDocumentDiagrams = nullptr;
    QLineEdit* TextHeaderFGColour = nullptr;
    QLineEdit* TextHeaderBGColour = nullptr;
    QLineEdit* TextBodyFGColour = nullptr;
    QLineEdit* TextBodyBGColour = nullptr;
    QPlainTextEdit* TextHeaderHTML = nullptr;
    QPlainTextEdit* TextFooterHTML = nullptr;
    QCheckBox* CheckHTML = nullptr;
    QCheckBox* CheckHTMLHelp = nullptr;
    QCheckBox* CheckText = nullptr;
    QCheckBox* CheckRTF = nullptr;
    QCheckBox* CheckColourCodeSource = nullptr;
    QPushButton* CommandEditProject = nullptr;
    QPushButton* CommandCancel = nullptr;
};

}  // namespace quorvane
