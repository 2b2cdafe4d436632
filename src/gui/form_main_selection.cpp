// Choosing a project and a parse: loading the project's settings and listing its parses.

#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

#include "commands/project_output_folder.h"
#include "commands/projects.h"
#include "gui/editor_controls.h"
#include "gui/form_main.h"
#include "support/report_error.h"

namespace quorvane {

void FormMain::ListProjects_Click() {
    // Names this procedure in any error that the project lookup reports.
    const ErrorContext where{"FormMain", "ListProjects_Click", "", "", ""};
    const QString name = ProjectListText();
    context_.CurrentProject.ProjectName = name;
    // Any parse of the project chosen before is dropped, so no command can act on a parse from
    // another project.
    context_.SelectedParseID = 0;
    if (!name.isEmpty()) {
        // If the lookup finds nothing, the project ID, the settings other than the name, and the
        // output folder are left as they were.
        if (const auto project = LoadProjectByName(context_.session, name, where)) {
            context_.SelectedProjectID = project->ProjectID;
            const bool documentJobs = context_.CurrentProject.DocumentJobs;  // never loaded
            context_.CurrentProject = project->settings;
            context_.CurrentProject.DocumentJobs = documentJobs;
            context_.ProjectOutputFolder = ProjectOutputFolderFor(context_.session, name);
        }
        // The three view buttons are enabled only when the output folder exists as a directory.
        setViewOutputEnabled(QFileInfo(context_.ProjectOutputFolder).isDir());
        GetParsesInProject();
    }
    RefreshCommandStates();
}

void FormMain::GetParsesInProject() {
    const ErrorContext where{"FormMain", "GetParsesInProject", "", "", ""};
    // Refilling is not a choice of the user: no selection procedure runs meanwhile.
    const QSignalBlocker blocker(ListParses);
    ListParses->clear();

    // Each row shows the parse's date and then its time, in the system locale's long formats, and
    // carries the ParseID as its ID.
    const QLocale locale = QLocale::system();
    for (const ParseEntry& parse :
         quorvane::ListParses(context_.session, context_.SelectedProjectID, where)) {
        editors::AddRowWithID(*ListParses,
                              locale.toString(parse.ParseDate.date(), QLocale::LongFormat) + " " +
                                  locale.toString(parse.ParseDate.time(), QLocale::LongFormat),
                              parse.ParseID);
    }
    // The refill clears any selection, so Create Documentation stays off until a parse is clicked
    // again.
    setCommandEnabled(CommandDocumentProject, false);
}

void FormMain::ListParses_Click() {
    // Taking the selection away chooses nothing.
    if (ListParses->selectedItems().isEmpty()) return;
    // The selection is not empty here, so the selected row always has an ID to read.
    context_.SelectedParseID = editors::SelectedID(*ListParses);
    setCommandEnabled(CommandDocumentProject, true);
    RefreshCommandStates();
}

// The three view buttons are always switched together. setCommandEnabled keeps them off while the
// window is busy, whatever is passed in.
void FormMain::setViewOutputEnabled(bool enabled) {
    for (QPushButton* button :
         {CommandViewOutputFolder, CommandViewOutputHTML, CommandViewOutputHTMLHelp}) {
        setCommandEnabled(button, enabled);
    }
}

}  // namespace quorvane
