#pragma once

#include <QString>
#include <memory>
#include <variant>

#include "commands/run_outcome.h"

namespace quorvane {

class Display;
class FileLock;
class Session;

inline constexpr auto kRunLockFileName = "Quorvane.lock";

// Holds a program folder for one Extract Data or Create Documentation run, or one delete or
// purge, while it lives. Two runs over one DataStore at once interleave one log file and fail
// each other's DataStore writes ("database is locked") by the thousand, and a delete during a
// run would leave the run's rows under a parse that is gone, so a second run, from any window
// or command line, is refused at once. A lock left by a process that crashed is free again: the
// operating system drops it with its holder.
class RunLock {
  public:
    // Takes the program folder's lock for runName ("Extract Data", "Purge Data", ...) of the
    // project (none for a purge). When another run holds it, or the lock file cannot be used, the
    // answer is the text that refuses this run: what runs, since when and in which process.
    static std::variant<RunLock, QString> take(Session& session, const QString& runName,
                                               const QString& projectName);
    RunLock(RunLock&&) noexcept;
    RunLock& operator=(RunLock&&) noexcept;
    ~RunLock();

    // When the previous holder ended without releasing the lock: a line saying who that was,
    // for the run's log. Empty otherwise.
    const QString& takenOver() const { return takenOver_; }

  private:
    RunLock(std::unique_ptr<FileLock> lock, QString takenOver);
    std::unique_ptr<FileLock> lock_;
    QString takenOver_;
};

// The outcome of a run refused at its start; the refusal is shown as errors are (a message box
// in the window, stderr on the command line).
RunOutcome RefusedRun(Display& display, const QString& refusal);

// Writes the lock's taken-over line, if any, to the run's log.
void LogTakenOver(Session& session, const RunLock& lock);

}  // namespace quorvane
