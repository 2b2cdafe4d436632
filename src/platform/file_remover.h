#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace quorvane {

// Removes files on a thread of its own, so that whoever rewrites thousands of files need not wait
// while the file system frees the old ones: on ext4 mounted with discard, removing the 2,400
// files of a 1,000-table site takes half a second, most of it waiting on the journal.
// Going away, it removes what it was given and then stops.
class FileRemover {
  public:
    FileRemover();
    ~FileRemover();
    FileRemover(const FileRemover&) = delete;
    FileRemover& operator=(const FileRemover&) = delete;

    // Removes the file at path, soon. A file that cannot be removed is left where it is.
    void remove(const QString& path);

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<QByteArray> paths_;
    bool stopping_ = false;
    std::thread thread_;  // last, so that it starts after the members it uses
};

}  // namespace quorvane
