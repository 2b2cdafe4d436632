#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace quorvane {

class Display;
class TextFile;

// Where every layer reports its work: the display, the log file of the current run (or, before
// the first run, Error.log in the program folder) and the count of errors reported since the
// current run began. The front end owns one for the life of the process; the display must
// outlive it.
class Reporter {
  public:
    Reporter(QString programFolder, Display& display);
    ~Reporter();
    Reporter(const Reporter&) = delete;
    Reporter& operator=(const Reporter&) = delete;

    Display& display() const { return *display_; }
    void setDisplay(Display& display) { display_ = &display; }

    // Where the DataStore, Logs, Reports and Error.log live (no trailing slash).
    const QString& programFolder() const { return programFolder_; }
    // The path of a file or folder inside the program folder.
    QString programPath(const QString& name) const { return programFolder_ + '/' + name; }

    // The current run's log file; empty before the first run. It stays current after its run
    // ends, as later DataStore lines of the same session still belong to it.
    const QString& currentLogFile() const { return currentLogFile_; }
    // Makes logFile current and starts a fresh list of errors.
    void beginRun(const QString& logFile);
    // The current log, held open while a run writes its lines.
    std::unique_ptr<TextFile>& openLogFile() { return openLogFile_; }

    // The errors reported since the current run began, one summary line each.
    const QStringList& errors() const { return errors_; }
    void recordError(const QString& summary) { errors_.append(summary); }

  private:
    QString programFolder_;
    Display* display_;
    QString currentLogFile_;
    std::unique_ptr<TextFile> openLogFile_;
    QStringList errors_;
};

}  // namespace quorvane
