// The project editor's behaviour: opening, the database list and saving the settings.

#include "gui/form_edit_project.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "commands/databases.h"
#include "commands/session.h"
#include "commands/settings_checks.h"
#include "gui/editor_controls.h"
#include "gui/form_edit_database.h"
#include "support/product.h"

namespace quorvane {

// Both modes end in UpdateFormSettings, which lists databases under project_.ProjectID, so in add
// mode it must run after addProject has set that ID.
FormEditProject::FormEditProject(Session& session, EditMode mode, const StoredProject& project,
                                 QWidget* owner)
    : QDialog(owner), session_(session), project_(project) {
    buildControls();
    connectControls();
    editors::MakeFixedDialog(*this, "FormEditProject", "Edit Project");

    // Edit stays off until ListDatabases_Click sees a selected row.
    CommandEditDatabase->setEnabled(false);
    // Any mode other than AddProject is treated as editing the project passed in.
    if (mode == EditMode::AddProject) {
        addProject();
    } else {
        showProject();
    }
    UpdateFormSettings();
}

void FormEditProject::showProject() {
    const ProjectSettings& project = project_.settings;
    TextProjectName->setText(project.ProjectName);
    TextHeaderFGColour->setText(project.ReportTableHeaderFGColour);
    TextHeaderBGColour->setText(project.ReportTableHeaderBGColour);
    TextBodyFGColour->setText(project.ReportTableBodyFGColour);
    TextBodyBGColour->setText(project.ReportTableBodyBGColour);
    TextHeaderHTML->setPlainText(project.ReportHeaderHTML);
    TextFooterHTML->setPlainText(project.ReportFooterHTML);
    // HTML is checked whatever HTMLOutput holds, since HTML output cannot be turned off here.
    CheckHTML->setChecked(true);
    CheckHTMLHelp->setChecked(project.HTMLHelpOutput);
    CheckText->setChecked(project.TextOutput);
    CheckRTF->setChecked(project.RTFOutput);
    CheckColourCodeSource->setChecked(project.ColourCodeSource);
    CheckDocumentStoredProcedures->setChecked(project.DocumentStoredProcedures);
    CheckDocumentFunctions->setChecked(project.DocumentFunctions);
    CheckDocumentTriggers->setChecked(project.DocumentTriggers);
    CheckDocumentTables->setChecked(project.DocumentTables);
    CheckDocumentViews->setChecked(project.DocumentViews);
    CheckDocumentEvents->setChecked(project.DocumentEvents);
    CheckDocumentDiagrams->setChecked(project.DocumentDiagrams);
}

// A new project is stored at once with the default settings; its settings can be saved only
// once it has a database.
void FormEditProject::addProject() {
    CommandEditDatabase->setEnabled(false);
    CommandDeleteDatabase->setEnabled(false);
    CommandEditProject->setEnabled(false);

    QString name;
    // InsertNewProject fills name with the generated project name; the returned ID becomes the
    // project's ID for every later call.
    project_.ProjectID = InsertNewProject(session_, QDateTime::currentDateTime(), name);
    // The settings held for the project now agree with what was stored for it.
    project_.settings = DefaultProjectSettings();
    project_.settings.ProjectName = name;
    showProject();
}

void FormEditProject::UpdateFormSettings() {
    // Blocking signals keeps the clear and refill from running ListDatabases_Click.
    const QSignalBlocker blocker(ListDatabases);
    ListDatabases->clear();
    for (const DatabaseEntry& database : ListProjectDatabases(session_, project_.ProjectID)) {
        // Each row carries its DatabaseID, which SelectedID later reads back for the edit and
        // delete commands.
        editors::AddRowWithID(*ListDatabases, database.DatabaseName, database.DatabaseID);
    }
}

void FormEditProject::ListDatabases_Click() {
    // This only ever enables Edit; an empty selection leaves the button as it was.
    if (!ListDatabases->selectedItems().isEmpty()) CommandEditDatabase->setEnabled(true);
}

// The returned editor lives until the end of this statement, so exec runs it modally and it is
// destroyed once exec returns; the selected ID it receives is dropped in add mode.
void FormEditProject::CommandAddDatabase_Click() { databaseEditor(EditMode::AddDatabase)->exec(); }

void FormEditProject::CommandEditDatabase_Click() {
    // Without a selected row there is no database to edit, so nothing opens.
    if (!ListDatabases->selectedItems().isEmpty()) databaseEditor(EditMode::EditDatabase)->exec();
}

std::unique_ptr<FormEditDatabase> FormEditProject::databaseEditor(EditMode mode) {
    auto editor = std::make_unique<FormEditDatabase>(session_, mode, project_.ProjectID,
                                                     editors::SelectedID(*ListDatabases), this);
    // Only an accepted editor, one that wrote a database, triggers the refresh; Cancel leaves the
    // list as it was.
    connect(editor.get(), &QDialog::accepted, this, &FormEditProject::applySavedDatabase);
    return editor;
}

// A database was added or edited: the settings can now be saved.
void FormEditProject::applySavedDatabase() {
    // In add mode Update starts disabled; the first saved database turns it on.
    CommandEditProject->setEnabled(true);
    UpdateFormSettings();
}

void FormEditProject::CommandDeleteDatabase_Click() {
    // Declining the question deletes nothing and leaves the list unchanged.
    if (!session_.display().askOkCancel(
            kAppTitle, "Are you sure you want to remove this database from the project?")) {
        return;
    }
    // The list is refilled after the delete so the removed row disappears.
    DeleteDatabase(session_, editors::SelectedID(*ListDatabases), project_.ProjectID);
    UpdateFormSettings();
}

ProjectSettings FormEditProject::editedSettings() const {
    // Starting from a copy means the fields set below are the only ones the controls change.
    ProjectSettings project = project_.settings;
    project.ProjectName = TextProjectName->text();
    // This is always true, since CheckHTML is checked and disabled.
    project.HTMLOutput = CheckHTML->isChecked();
    project.HTMLHelpOutput = CheckHTMLHelp->isChecked();
    project.TextOutput = CheckText->isChecked();
    project.RTFOutput = CheckRTF->isChecked();
    project.ColourCodeSource = CheckColourCodeSource->isChecked();
    project.DocumentStoredProcedures = CheckDocumentStoredProcedures->isChecked();
    project.DocumentFunctions = CheckDocumentFunctions->isChecked();
    project.DocumentTriggers = CheckDocumentTriggers->isChecked();
    project.DocumentTables = CheckDocumentTables->isChecked();
    project.DocumentViews = CheckDocumentViews->isChecked();
    project.DocumentEvents = CheckDocumentEvents->isChecked();
    project.DocumentDiagrams = CheckDocumentDiagrams->isChecked();
    project.ReportTableHeaderFGColour = TextHeaderFGColour->text();
    project.ReportTableHeaderBGColour = TextHeaderBGColour->text();
    project.ReportTableBodyFGColour = TextBodyFGColour->text();
    project.ReportTableBodyBGColour = TextBodyBGColour->text();
    project.ReportHeaderHTML = TextHeaderHTML->toPlainText();
    project.ReportFooterHTML = TextFooterHTML->toPlainText();
    // RTFShowDescriptions and DocumentTableColumnDescriptions have no control: they keep the
    // values held for the project.
    return project;
}

// Refused settings stay in the boxes to be corrected; the project keeps what it had.
void FormEditProject::CommandEditProject_Click() {
    const ProjectSettings edited = editedSettings();
    if (const QString problem = ProjectSettingsProblem(session_, project_.ProjectID, edited);
        !problem.isEmpty()) {
        session_.display().showMessage(kAppTitle, problem, MessageIcon::Warning);
        return;
    }
    // project_ takes the new settings before the save, so project() reports them once the dialog
    // is accepted.
    project_.settings = edited;
    SaveProject(session_, project_.ProjectID, project_.settings);
    accept();
}

}  // namespace quorvane
