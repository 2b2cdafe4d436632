#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "commands/session.h"
#include "common/recording_display.h"
#include "datastore/project_settings.h"

namespace quorvane::testing {

// A fresh program folder with a new DataStore, a recording display, a session over them and the
// settings of the project a test works on.
class TestContext {
  public:
    explicit TestContext(bool createDataStore = true);

    Session& session() { return *session_; }
    Reporter& reporter() { return session_->reporter(); }
    DataStoreAccess& dataStore() { return session_->dataStore(); }
    ProjectSettings& project() { return project_; }
    RecordingDisplay& display() { return display_; }
    QString folder() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Makes a run's log file current, as a run starts it.
    QString startLog(const QString& name = "Test_DataExtraction_Log.txt");

  private:
    QTemporaryDir dir_;
    RecordingDisplay display_;
    std::unique_ptr<Session> session_;
    ProjectSettings project_;
};

// The whole content of a file as UTF-8 text; empty when it is missing.
QString ReadFileText(const QString& path);

}  // namespace quorvane::testing
