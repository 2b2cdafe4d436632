#pragma once

#include <QStringList>

namespace quorvane {

// Exit codes of the headless commands.
enum ExitCode : int { kExitOk = 0, kExitFailed = 1, kExitUsage = 2 };

// Runs one headless command (the arguments after the program name) against the program folder
// and DataStore the window uses; prints results on stdout, progress and errors on stderr.
int RunCommandLine(const QStringList& arguments);

}  // namespace quorvane
