// The viewing commands: the project's output folder, HTML site and HTML Help file, the logs
// folder, the tool's own help file, the product's web pages and the About window. None of them
// touches the DataStore; each hands its target to the desktop.

#include <QUrl>

#include "commands/viewing_targets.h"
#include "gui/desktop_opener.h"
#include "gui/form_about.h"
#include "gui/form_main.h"
#include "support/report_error.h"

namespace quorvane {

void FormMain::viewLocal(LocalView view, const QString& procedure) {
    const LocalViewTarget target = LocalViewTargetFor(
        view, {context_.session.programFolder(), context_.helpFolder, context_.ProjectOutputFolder,
               context_.CurrentProject.ProjectName});
    // A missing target is not a failure: the user is told and nothing is opened.
    if (!target.found) {
        showMessage(kAppTitle, target.missingMessage, MessageIcon::Error);
        return;
    }
    updateStatus(target.statusText);
    openOnDesktop(QUrl::fromLocalFile(target.path), procedure);
}

void FormMain::openOnDesktop(const QUrl& target, const QString& procedure) {
    // Without this the status text would claim a view that never came up.
    if (!desktop_->open(target)) {
        ReportError(context_.session.reporter(), -1,
                    "No program of the desktop could open " + target.toDisplayString(),
                    {"FormMain", procedure, "", "", ""});
    }
}

void FormMain::CommandViewOutputFolder_Click() {
    viewLocal(LocalView::OutputFolder, "CommandViewOutputFolder_Click");
}

void FormMain::CommandViewOutputHTML_Click() {
    viewLocal(LocalView::HTMLOutput, "CommandViewOutputHTML_Click");
}

void FormMain::CommandViewOutputHTMLHelp_Click() {
    viewLocal(LocalView::HTMLHelpOutput, "CommandViewOutputHTMLHelp_Click");
}

void FormMain::CommandViewLogs_Click() { viewLocal(LocalView::Logs, "CommandViewLogs_Click"); }

void FormMain::HelpDocumentation_Click() {
    viewLocal(LocalView::HelpFile, "HelpDocumentation_Click");
}

void FormMain::HelpWebsite_Click() {
    openOnDesktop(QUrl(ProductWebsiteAddress(context_.webAddresses)), "HelpWebsite_Click");
}

void FormMain::HelpDocumentingSoftware_Click() {
    openOnDesktop(QUrl(DocumentingHelpAddress(context_.webAddresses)),
                  "HelpDocumentingSoftware_Click");
}

void FormMain::CheckForUpdates_Click() {
    openOnDesktop(QUrl(UpdateCheckAddress(context_.webAddresses)), "CheckForUpdates_Click");
}

void FormMain::HelpAbout_Click() {
    FormAbout about(context_.webAddresses.productWebAddress, *desktop_, this);
    about.exec();
}

}  // namespace quorvane
