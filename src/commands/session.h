#pragma once

#include <QString>

#include "datastore/datastore_access.h"
#include "support/reporter.h"

namespace quorvane {

class Display;

// One running Quorvane's core: where its work is reported and the DataStore of its program
// folder. The window and the command line each own one; tests make a fresh one per case with a
// program folder of their own. What a command works on (a project, a parse) is passed to it.
class Session {
  public:
    // programFolder: where the DataStore, Logs, Reports and Error.log live. display must
    // outlive the session.
    Session(const QString& programFolder, Display& display);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The executable's folder, or the folder QUORVANE_HOME names.
    static QString DefaultProgramFolder();

    Reporter& reporter() { return reporter_; }
    DataStoreAccess& dataStore() { return dataStore_; }
    Display& display() const { return reporter_.display(); }
    const QString& programFolder() const { return reporter_.programFolder(); }
    QString programPath(const QString& name) const { return reporter_.programPath(name); }

  private:
    Reporter reporter_;
    DataStoreAccess dataStore_;
};

}  // namespace quorvane
