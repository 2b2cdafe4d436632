// The project editor's behaviour: opening, the database list and saving the settings.

#include "gui/form_edit_project.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "commands/databases.h"
#include "commands/projects.h"
#include "gui/editor_controls.h"
#include "gui/form_edit_database.h"
#include "gui/form_main.h"
#include "gui/window_context.h"
#include "support/product.h"

namespace quorvane {

using editors::IDAt;
using editors::SelectedRow;

namespace {

// The main window's commands that need a selected project or parse.
constexpr const char* kSelectionCommands[] = {
    "CommandExtractProjectData", "CommandDocumentProject", "CommandEditProject",
    "CommandViewOutputFolder",   "CommandViewOutputHTML",  "CommandViewOutputHTMLHelp",
};
constexpr const char* kSelectionMenuEntries[] = {"DeleteProject", "DeleteParse"};

}  // namespace

FormEditProject::FormEditProject(WindowContext& context, FormMain& owner)
    : QDialog(&owner), context_(context), owner_(owner) {
    buildControls();
    connectControls();
    editors::MakeFixedDialog(*this, "FormEditProject", "Edit Project");

    CommandEditDatabase->setEnabled(false);
    if (context_.EditMode == "ADD PROJECT") {
        addProject();
    } else {
        showProject();
    }
    UpdateFormSettings();
}

void FormEditProject::showProject() {
    const ProjectSettings& project = context_.CurrentProject;
    TextProjectName->setText(project.ProjectName);
    TextHeaderFGColour->setText(project.ReportTableHeaderFGColour);
    TextHeaderBGColour->setText(project.ReportTableHeaderBGColour);
    TextBodyFGColour->setText(project.ReportTableBodyFGColour);
    TextBodyBGColour->setText(project.ReportTableBodyBGColour);
    TextHeaderHTML->setPlainText(project.ReportHeaderHTML);
    TextFooterHTML->setPlainText(project.ReportFooterHTML);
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
}

// A new project is stored at once with the default settings; its settings can be saved only
// once it has a database.
void FormEditProject::addProject() {
    CommandEditDatabase->setEnabled(false);
    CommandDeleteDatabase->setEnabled(false);
    CommandEditProject->setEnabled(false);

    QString name;
    context_.SelectedProjectID =
        InsertNewProject(context_.session, QDateTime::currentDateTime(), name);
    // The settings held for the project now agree with what was stored for it.
    context_.CurrentProject = DefaultProjectSettings();
    context_.CurrentProject.ProjectName = name;
    showProject();
}

void FormEditProject::UpdateFormSettings() {
    {
        const QSignalBlocker blocker(ListDatabases);
        ListDatabases->clear();
    }
    DatabaseIDByListIndex.clear();
    const QList<DatabaseEntry> databases =
        ListProjectDatabases(context_.session, context_.SelectedProjectID);
    const QSignalBlocker blocker(ListDatabases);
    for (int position = 0; position < databases.size(); ++position) {
        ListDatabases->addItem(databases[position].DatabaseName);
        DatabaseIDByListIndex[position] = databases[position].DatabaseID;
    }
}

void FormEditProject::EnableUpdate() { CommandEditProject->setEnabled(true); }

qint32 FormEditProject::SelectedDatabaseID() const {
    return IDAt(DatabaseIDByListIndex, SelectedRow(*ListDatabases));
}

void FormEditProject::ListDatabases_Click() {
    if (SelectedRow(*ListDatabases) >= 0) CommandEditDatabase->setEnabled(true);
}

void FormEditProject::CommandAddDatabase_Click() { openDatabaseEditor("ADD DATABASE"); }

void FormEditProject::CommandEditDatabase_Click() {
    if (SelectedRow(*ListDatabases) >= 0) openDatabaseEditor("EDIT DATABASE");
}

void FormEditProject::openDatabaseEditor(const QString& editMode) {
    context_.EditMode = editMode;
    FormEditDatabase editor(context_, *this);
    editor.exec();
}

void FormEditProject::CommandDeleteDatabase_Click() {
    if (!context_.session.display().askOkCancel(
            kAppTitle, "Are you sure you want to remove this database from the project?")) {
        return;
    }
    DeleteDatabase(context_.session, SelectedDatabaseID(), context_.SelectedProjectID);
    UpdateFormSettings();
}

void FormEditProject::copyIntoCurrentProject() {
    ProjectSettings& project = context_.CurrentProject;
    project.ProjectName = TextProjectName->text();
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
    project.ReportTableHeaderFGColour = TextHeaderFGColour->text();
    project.ReportTableHeaderBGColour = TextHeaderBGColour->text();
    project.ReportTableBodyFGColour = TextBodyFGColour->text();
    project.ReportTableBodyBGColour = TextBodyBGColour->text();
    project.ReportHeaderHTML = TextHeaderHTML->toPlainText();
    project.ReportFooterHTML = TextFooterHTML->toPlainText();
    // RTFShowDescriptions and DocumentTableColumnDescriptions have no control: they keep the
    // values held for the project.
}

void FormEditProject::CommandEditProject_Click() {
    copyIntoCurrentProject();
    SaveProject(context_.session, context_.SelectedProjectID, context_.CurrentProject);
    leaveMainWindowUnselected();
    accept();
}

// After a save the user selects the project again to see its parses.
void FormEditProject::leaveMainWindowUnselected() {
    context_.SelectedProjectID = 0;
    context_.SelectedParseID = 0;
    owner_.GetParsesInProject();
    for (const char* name : kSelectionCommands) {
        if (auto* button = owner_.findChild<QPushButton*>(name)) button->setEnabled(false);
    }
    for (const char* name : kSelectionMenuEntries) {
        if (auto* action = owner_.findChild<QAction*>(name)) action->setEnabled(false);
    }
    owner_.UpdateFormSettings();
}

}  // namespace quorvane
