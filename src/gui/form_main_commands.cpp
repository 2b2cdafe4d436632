// The commands of the window's buttons and menu entries that run an extraction or a
// documentation run or open an editor. The viewing commands and the deleting ones have files of
// their own (form_main_viewing.cpp, form_main_delete.cpp).

#include "gui/form_main.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>

#include "commands/document_project.h"
#include "commands/extract_project.h"
#include "gui/form_edit_connections.h"
#include "gui/form_edit_project.h"

namespace quorvane {

void FormMain::CommandExtractProjectData_Click() {
    RunOutcome outcome;
    {
        const BusyState busy(*this);
        outcome = ExtractProjectData(
            context_.session,
            {context_.SelectedProjectID, ProjectListText(), context_.CurrentProject});
        // A refused run made no parse: the lists and the selection stay as they were.
        if (!outcome.refusal.isEmpty()) return;
        context_.SelectedParseID = outcome.parseID;
        GetParsesInProject();
    }
    // Selecting the newest parse runs the parse selection: it becomes the selected parse.
    if (ListParses->count() > 0) ListParses->setCurrentRow(0);
    updateStatus(FinishedStatusText("Extraction", outcome));
}

void FormMain::CommandDocumentProject_Click() {
    RunOutcome outcome;
    {
        const BusyState busy(*this);
        // The selected project keeps the default colours its documentation was made with.
        FillDefaultReportColours(context_.CurrentProject);
        // The project and parse stay selected: the command can run again at once.
        outcome = DocumentProject(context_.session, {ProjectListText(), context_.CurrentProject,
                                                     context_.SelectedParseID});
    }
    updateStatus(FinishedStatusText("Documentation", outcome));
}

void FormMain::CommandEditProject_Click() { projectEditor(EditMode::EditProject)->exec(); }

void FormMain::AddNewProject_Click() { projectEditor(EditMode::AddProject)->exec(); }

std::unique_ptr<FormEditProject> FormMain::projectEditor(EditMode mode) {
    auto editor = std::make_unique<FormEditProject>(
        context_.session, mode, StoredProject{context_.SelectedProjectID, context_.CurrentProject},
        this);
    connect(editor.get(), &QDialog::finished, this,
            [this, mode, editor = editor.get()](int result) {
                applyProjectEdit(mode, result == QDialog::Accepted, editor->project());
            });
    return editor;
}

void FormMain::applyProjectEdit(EditMode mode, bool saved, const StoredProject& project) {
    if (saved) {
        context_.CurrentProject = project.settings;
        // After a save the user selects the project again to see its parses.
        leaveProjectUnselected();
    } else if (mode == EditMode::AddProject && project.ProjectID > 0) {
        // The new project was stored when the editor opened: list it and select it, so that
        // the list shows the project the selection names.
        UpdateFormSettings();
        const QList<QListWidgetItem*> named =
            ListProjects->findItems(project.settings.ProjectName, Qt::MatchExactly);
        if (!named.isEmpty()) ListProjects->setCurrentItem(named.last());
    }
}

void FormMain::leaveProjectUnselected() {
    context_.SelectedProjectID = 0;
    context_.SelectedParseID = 0;
    GetParsesInProject();
    for (QPushButton* command :
         {CommandExtractProjectData, CommandDocumentProject, CommandEditProject,
          CommandViewOutputFolder, CommandViewOutputHTML, CommandViewOutputHTMLHelp}) {
        setCommandEnabled(command, false);
    }
    setCommandEnabled(DeleteProject, false);
    setCommandEnabled(DeleteParse, false);
    UpdateFormSettings();
}

void FormMain::CommandConnections_Click() {
    FormEditConnections editor(context_.session, this);
    editor.exec();
}

}  // namespace quorvane
