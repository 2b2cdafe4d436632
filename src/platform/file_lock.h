#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <variant>

#include "platform/text_file.h"

namespace quorvane {

// An exclusive lock on a file (flock), held for as long as the object lives. The kernel drops
// the lock when its holder ends in any way, so a lock file left by a crashed process is simply
// free: there is no process ID to test for staleness, and no window in which two takers both
// see a stale holder and both take over. Locks conflict between processes and between two
// FileLocks of one process alike.
//
// The file carries a note from its holder (what it is doing and since when) for whoever is
// refused; the note is emptied when the lock is released. The file itself stays: removing it
// would let a taker lock a name that another has just replaced.
class FileLock {
  public:
    // Someone else's lock: what their note says.
    struct Held {
        QByteArray note;
    };
    // The lock, and the note left in the file by an earlier holder that ended without releasing
    // it (empty when there was none).
    struct Taken {
        std::unique_ptr<FileLock> lock;
        QByteArray staleNote;
    };

    // Takes the lock on path (creating the file, owner-only) without waiting for its holder,
    // and writes note into it.
    static std::variant<Taken, Held, FileError> tryLock(const QString& path,
                                                        const QByteArray& note);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

  private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace quorvane
