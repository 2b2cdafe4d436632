#pragma once

#include <QCoreApplication>
#include <QString>

#include "commands/session.h"
#include "commands/viewing_targets.h"
#include "datastore/project_settings.h"

namespace quorvane {

// The main window's state: the core session and what the user has selected. Editors get only
// the session, and their mode and IDs, from whoever opens them.
struct WindowContext {
    WindowContext(const QString& programFolder, Display& display)
        : session(programFolder, display) {}

    Session session;
    qint32 SelectedProjectID = 0;
    qint32 SelectedParseID = 0;
    // The selected project's settings, as loaded when it was clicked or last saved.
    ProjectSettings CurrentProject;
    QString ProjectOutputFolder;
    // Where the tool's own help file is: beside the executable, which is the program folder
    // unless QUORVANE_HOME moved the program folder elsewhere.
    QString helpFolder = QCoreApplication::applicationDirPath();
    // The web pages of the Help menu, "Check for Updates" and the About window.
    WebAddresses webAddresses = WebAddresses::Defaults();
};

}  // namespace quorvane
