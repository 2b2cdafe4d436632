// Choosing a project and a parse: loading the project's settings and listing its parses.

#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

#include "commands/project_output_folder.h"
#include "commands/projects.h"
#include "gui/form_main.h"
#include "support/report_error.h"

namespace quorvane {

namespace {

// The 0-based position of the list's selected item; -1 when none is selected.
int SelectedRow(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

}  // namespace

void FormMain::ListProjects_Click() {
    const ErrorContext where{"FormMain", "ListProjects_Click", "", "", ""};
    const QString name = ProjectListText();
    context_.CurrentProject.ProjectName = name;
    context_.SelectedParseID = 0;
    if (!name.isEmpty()) {
        if (const auto project = LoadProjectByName(context_.session, name, where)) {
            context_.SelectedProjectID = project->ProjectID;
            const bool documentJobs = context_.CurrentProject.DocumentJobs;  // never loaded
            context_.CurrentProject = project->settings;
            context_.CurrentProject.DocumentJobs = documentJobs;
            context_.ProjectOutputFolder = ProjectOutputFolderFor(context_.session, name);
        }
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
    ParseIDByListIndex.clear();

    const QLocale locale = QLocale::system();
    int position = 0;
    for (const ParseEntry& parse :
         quorvane::ListParses(context_.session, context_.SelectedProjectID, where)) {
        ListParses->addItem(locale.toString(parse.ParseDate.date(), QLocale::LongFormat) + " " +
                            locale.toString(parse.ParseDate.time(), QLocale::LongFormat));
        ParseIDByListIndex[position++] = parse.ParseID;
    }
    CommandDocumentProject->setEnabled(false);
}

void FormMain::ListParses_Click() {
    const int position = SelectedRow(*ListParses);
    if (position < 0) return;  // the selection was taken away, nothing was chosen

    const auto found = ParseIDByListIndex.find(position);
    if (found == ParseIDByListIndex.end()) {
        ReportError(context_.session.reporter(), -1,
                    "No parse is recorded for list position " + QString::number(position),
                    {"FormMain", "ListParses_Click", "", "", ""});
    } else {
        context_.SelectedParseID = found->second;
    }
    CommandDocumentProject->setEnabled(true);
    RefreshCommandStates();
}

void FormMain::setViewOutputEnabled(bool enabled) {
    for (QPushButton* button :
         {CommandViewOutputFolder, CommandViewOutputHTML, CommandViewOutputHTMLHelp}) {
        button->setEnabled(enabled);
    }
}

}  // namespace quorvane
