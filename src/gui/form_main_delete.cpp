// The commands that delete stored data: a parse, a project, the parse data of every project,
// everything. The core asks and deletes; the window then resets its selection and lists.

#include "commands/delete_data.h"
#include "gui/form_main.h"

namespace quorvane {

void FormMain::DeleteParse_Click() {
    if (quorvane::DeleteParse(context_.session, context_.SelectedProjectID,
                              context_.SelectedParseID) != RemovalOutcome::Removed) {
        return;
    }
    context_.SelectedParseID = 0;
    GetParsesInProject();
    RefreshCommandStates();
    updateStatus(kParseRemovedStatus);
}

void FormMain::DeleteProject_Click() {
    if (quorvane::DeleteProject(context_.session, context_.SelectedProjectID) !=
        RemovalOutcome::Removed) {
        return;
    }
    // Clears both IDs and the parse list, disables what needs a project and refills the
    // project list.
    leaveProjectUnselected();
    updateStatus(kProjectRemovedStatus);
}

void FormMain::PurgeData_Click() {
    if (quorvane::PurgeData(context_.session) != RemovalOutcome::Removed) return;
    // The selected parse is gone: nothing may act on it any more.
    context_.SelectedParseID = 0;
    // The selected project has no parses left: this empties the list.
    GetParsesInProject();
    RefreshCommandStates();
    updateStatus(kPurgedStatus);
}

void FormMain::PurgeAll_Click() {
    if (quorvane::PurgeEverything(context_.session) != RemovalOutcome::Removed) return;
    // The selected project is gone with everything else.
    leaveProjectUnselected();
    updateStatus(kPurgedStatus);
}

}  // namespace quorvane
