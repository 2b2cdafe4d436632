#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <utility>

namespace quorvane {

namespace {

FileError ErrnoError(const QString& what, const QString& path) {
    const int code = errno;
    return {code, what + " '" + path + "': " + QString::fromLocal8Bit(std::strerror(code))};
}

// The whole content of an open file, from its start.
QByteArray ReadAll(int fd) {
    QByteArray content;
    char buffer[4096];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return content;
        content.append(buffer, n);
        offset += n;
    }
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + written,
                                   static_cast<size_t>(bytes.size() - written), written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        written += n;
    }
    return true;
}

}  // namespace

std::variant<FileLock::Taken, FileLock::Held, FileError> FileLock::tryLock(const QString& path,
                                                                           const QByteArray& note) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return ErrnoError("Cannot open the lock file", path);
    // Only a taken lock empties the note when it goes: until then the descriptor is just closed.
    struct Descriptor {
        int fd;
        ~Descriptor() {
            if (fd >= 0) ::close(fd);
        }
    } unlocked{fd};
    // A holder writes its note just after it takes the lock, and empties it just before it lets
    // go: a taker that comes in between finds the lock held with no note. It looks again a
    // little later, for at most half a second, to name the holder or to find the lock free.
    for (int attempt = 0;; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return ErrnoError("Cannot lock the file", path);
        QByteArray holderNote = ReadAll(fd);
        if (!holderNote.isEmpty() || attempt == 50) return Held{std::move(holderNote)};
        ::usleep(10000);
    }
    std::unique_ptr<FileLock> lock(new FileLock(std::exchange(unlocked.fd, -1)));
    Taken taken{nullptr, ReadAll(fd)};
    if (::ftruncate(fd, 0) != 0 || !WriteAll(fd, note))
        return ErrnoError("Cannot write the lock file", path);
    taken.lock = std::move(lock);
    return taken;
}

FileLock::~FileLock() {
    // Emptied first: a note left behind would read as a crashed holder.
    if (::ftruncate(fd_, 0) != 0) {
        // Nothing to do about it: the next taker reports a stale note and goes on.
    }
    ::close(fd_);
}

}  // namespace quorvane
