#pragma once

#include <QString>
#include <array>
#include <memory>

#include "app/project_settings.h"

namespace quorvane {

class Display;
class DataStoreConnections;
class TextFile;

// The process-wide values of one running Quorvane, passed explicitly to whoever needs them.
// The window and the command line each own one; tests create a fresh one per case with a
// program folder of their own.
class AppContext {
  public:
    // programFolder: where the DataStore, Logs, Reports and Error.log live (no trailing slash).
    // display must outlive the context.
    AppContext(QString programFolder, Display& display);
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // The executable's folder, or the folder QUORVANE_HOME names.
    static QString DefaultProgramFolder();

    Display& display() const { return *display_; }
    void setDisplay(Display& display) { display_ = &display; }
    // Open DataStore connections, reused by every DataStoreClass of this context.
    DataStoreConnections& dataStoreConnections() const { return *connections_; }
    // The current run's log file, held open while the run writes its lines.
    std::unique_ptr<TextFile>& openLogFile() { return openLogFile_; }

    const QString ProgramFolder;

    QString AppTitle;
    QString AppVersion;
    QString ProductCode;
    QString AppDescription;
    QString ProductWebAddress;
    QString UpdateCheckPage;
    QString DataStoreConnectionString;
    bool EnhancedLogging = true;
    qint16 MySQLVersionMajor = 0;
    qint16 MySQLVersionMinor = 0;

    qint32 SelectedProjectID = 0;
    qint32 SelectedParseID = 0;
    ProjectSettings CurrentProject;
    QString ProjectOutputFolder;
    QString CurrentLogFile;
    qint32 ObjectCount = 0;
    std::array<bool, 5> ConnectionVersionFlags{};

  private:
    Display* display_;
    std::unique_ptr<DataStoreConnections> connections_;
    std::unique_ptr<TextFile> openLogFile_;
};

// Fills the settings every run starts with.
void InitialiseSettings(AppContext& context);

// All five flags False, then the one for versionID True (0, 2, 3 and 4 their own; any other 1).
void SetConnectionVersionFlags(AppContext& context, qint32 versionID);

// The path of a file or folder inside the program folder.
QString ProgramPath(const AppContext& context, const QString& name);

}  // namespace quorvane
