#include "platform/file_remover.h"

#include <unistd.h>

#include <QFile>

namespace quorvane {

FileRemover::FileRemover() : thread_([this] { run(); }) {}

FileRemover::~FileRemover() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_one();
    thread_.join();
}

void FileRemover::remove(const QString& path) {
    // Woken for a batch rather than for each file: waking a thread costs the caller a system
    // call, and a site has tens of thousands of files.
    constexpr size_t kBatch = 64;
    bool wake = false;
    {
        const std::lock_guard lock(mutex_);
        paths_.push_back(QFile::encodeName(path));
        wake = paths_.size() >= kBatch;
    }
    if (wake) queued_.notify_one();
}

void FileRemover::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !paths_.empty(); });
        if (paths_.empty()) return;  // stopping, with nothing left
        const QByteArray path = std::move(paths_.front());
        paths_.pop_front();
        lock.unlock();
        ::unlink(path.constData());
        lock.lock();
    }
}

}  // namespace quorvane
