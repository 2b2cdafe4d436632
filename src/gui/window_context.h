#pragma once

#include <QString>

#include "commands/session.h"
#include "datastore/project_settings.h"

namespace quorvane {

// What the window and its editors share: the core session and what the user has selected.
// The main window owns it; editors get it from their owner.
struct WindowContext {
    WindowContext(const QString& programFolder, Display& display)
        : session(programFolder, display) {}

    Session session;
    qint32 SelectedProjectID = 0;
    qint32 SelectedParseID = 0;
    // The selected project's settings, as loaded when it was clicked or last saved.
    ProjectSettings CurrentProject;
    QString ProjectOutputFolder;
    // Which editor the last button opened: "ADD PROJECT", "EDIT PROJECT", "ADD DATABASE",
    // "EDIT DATABASE", "ADD CONNECTION", "EDIT CONNECTION".
    QString EditMode;
};

}  // namespace quorvane
