#pragma once

#include <QStringList>

namespace quorvane {

// Runs one headless command (the arguments after the program name) against the program folder
// and DataStore the window uses; prints results on stdout, progress and errors on stderr.
// Exits 0 on success, 1 on failure, 2 on a usage error.
int RunCommandLine(const QStringList& arguments);

QString CommandLineUsage();

}  // namespace quorvane
