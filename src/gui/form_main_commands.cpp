// The commands of the window's buttons and menu entries. Each slot is where its command runs;
// those whose work is not built yet say so in the status box and change nothing else.

#include "gui/form_main.h"

#include <QListWidget>

#include "commands/document_project.h"
#include "commands/extract_project.h"
#include "gui/form_edit_connections.h"
#include "gui/form_edit_project.h"

namespace quorvane {

namespace {

const QString kNotAvailable = QStringLiteral("Not available yet");

}  // namespace

void FormMain::CommandExtractProjectData_Click() {
    enterBusyState();
    const RunOutcome outcome = ExtractProjectData(
        context_.session, {context_.SelectedProjectID, ProjectListText(), context_.CurrentProject});
    context_.SelectedParseID = outcome.parseID;
    GetParsesInProject();
    returnToIdle();
    // Selecting the newest parse runs the parse selection: it becomes the selected parse.
    if (ListParses->count() > 0) ListParses->setCurrentRow(0);
    updateStatus(FinishedStatusText("Extraction", outcome));
}

void FormMain::CommandDocumentProject_Click() {
    enterBusyState();
    // The project and parse stay selected: the command can run again at once.
    // The selected project keeps the default colours its documentation was made with.
    FillDefaultReportColours(context_.CurrentProject);
    const RunOutcome outcome = DocumentProject(
        context_.session, {ProjectListText(), context_.CurrentProject, context_.SelectedParseID});
    returnToIdle();
    updateStatus(FinishedStatusText("Documentation", outcome));
}

void FormMain::CommandViewLogs_Click() { updateStatus(kNotAvailable); }

void FormMain::CommandEditProject_Click() {
    context_.EditMode = "EDIT PROJECT";
    FormEditProject editor(context_, *this);
    editor.exec();
}

void FormMain::AddNewProject_Click() {
    context_.EditMode = "ADD PROJECT";
    FormEditProject editor(context_, *this);
    editor.exec();
}

void FormMain::CommandConnections_Click() {
    FormEditConnections editor(context_, this);
    editor.exec();
}

void FormMain::CommandViewOutputFolder_Click() { updateStatus(kNotAvailable); }

void FormMain::CommandViewOutputHTML_Click() { updateStatus(kNotAvailable); }

void FormMain::CommandViewOutputHTMLHelp_Click() { updateStatus(kNotAvailable); }

void FormMain::DeleteProject_Click() { updateStatus(kNotAvailable); }

void FormMain::DeleteParse_Click() { updateStatus(kNotAvailable); }

void FormMain::PurgeData_Click() { updateStatus(kNotAvailable); }

void FormMain::PurgeAll_Click() { updateStatus(kNotAvailable); }

void FormMain::CheckForUpdates_Click() { updateStatus(kNotAvailable); }

void FormMain::HelpDocumentation_Click() { updateStatus(kNotAvailable); }

void FormMain::HelpWebsite_Click() { updateStatus(kNotAvailable); }

void FormMain::HelpDocumentingSoftware_Click() { updateStatus(kNotAvailable); }

void FormMain::HelpAbout_Click() { updateStatus(kNotAvailable); }

}  // namespace quorvane
