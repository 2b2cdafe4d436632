/*
 * The reporter is built first, in the order the members are declared. The DataStore access then
 * uses it, along with a connection string and file path derived from its program folder.
 */
#include "commands/session.h"

#include <QCoreApplication>
#include <QDir>

#include "datastore/datastore_file.h"

namespace quorvane {

Session::Session(const QString& programFolder, Display& display)
    : reporter_(programFolder, display),
      dataStore_(reporter_, DataStoreConnectionStringFor(reporter_.programFolder()),
                 reporter_.programPath(kDataStoreFileName)) {}

QString Session::DefaultProgramFolder() {
    const QString home = qEnvironmentVariable("QUORVANE_HOME");
    if (!home.isEmpty()) return QDir(home).absolutePath();
    return QCoreApplication::applicationDirPath();
}

}  // namespace quorvane
