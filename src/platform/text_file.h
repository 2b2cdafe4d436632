#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace quorvane {

class FileRemover;

// How a kind of file stores text that is not ASCII.
enum class TextEncoding {
    Utf8,       // logs, text reports, help project files
    HtmlAscii,  // HTML pages: anything beyond ASCII as a numeric character reference
    RtfAscii,   // RTF: anything beyond ASCII as \uN? (N a signed 16-bit UTF-16 unit)
};

// Replace and Append create a missing file; AppendExisting fails on one (ENOENT).
enum class WriteMode { Replace, Append, AppendExisting };

struct FileError {
    qint32 number = 0;  // errno, or -1 when the failure has none
    QString description;
};

// An open text file written straight through (nothing is buffered), so a reader sees every
// write at once. Closes itself when it goes.
class TextFile {
  public:
    // Files it creates get ownerOnly permissions (0600) when asked, the umask's otherwise.
    static std::unique_ptr<TextFile> open(const QString& path, WriteMode mode, bool ownerOnly,
                                          FileError& error);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // A long text is encoded and written in parts; betweenParts, when given, is called between
    // two, so that a window can repaint while a file of tens of megabytes is written.
    std::optional<FileError> write(QStringView text, TextEncoding encoding,
                                   const std::function<void()>& betweenParts = {});
    // Closes now, reporting what the close says; the file takes no more writes.
    std::optional<FileError> close();
    const QString& path() const { return path_; }

    // Takes over an open descriptor; path names the file in error texts.
    static std::unique_ptr<TextFile> adopt(int fd, const QString& path);

  private:
    TextFile(int fd, QString path) : fd_(fd), path_(std::move(path)) {}
    int fd_;
    QString path_;
};

// The one writer for text files: open, write, close. Files it creates get
// ownerOnly permissions (0600) when asked, the umask's otherwise. Replace is all or nothing:
// when any step fails the file keeps its previous content (or stays missing). Append cannot be.
std::optional<FileError> WriteTextFile(const QString& path, const QString& text, WriteMode mode,
                                       TextEncoding encoding, bool ownerOnly = false,
                                       const std::function<void()>& betweenParts = {});

// As WriteTextFile's Replace, for output rewritten by the thousand: the previous file is moved
// aside and handed to previousFiles to remove, rather than replaced by a rename over it. ext4
// writes a file renamed over another out at once, within the rename, and frees the old file's
// blocks there too: documenting 1,000 tables over the previous site took 2.8 s that way against
// 1.5 s this way. For an instant between the two renames the name is missing.
std::optional<FileError> RegenerateTextFile(const QString& path, const QString& text,
                                            TextEncoding encoding, FileRemover& previousFiles,
                                            const std::function<void()>& betweenParts = {});

// Takes a text piece by piece, in order.
class TextSink {
  public:
    virtual void Cat(const QString& piece) = 0;

  protected:
    ~TextSink() = default;
};

// Hands a file's text to a sink piece by piece.
using TextProducer = std::function<void(TextSink&)>;

// As above, for a text too long to hold whole: produce hands it over piece by piece, and it is
// encoded and written in parts of about 1 Mi characters as it comes, so that only a part is held
// at a time. betweenParts is called between two parts.
std::optional<FileError> RegenerateTextFile(const QString& path, const TextProducer& produce,
                                            TextEncoding encoding, FileRemover& previousFiles,
                                            const std::function<void()>& betweenParts = {});

// The hidden files RegenerateTextFile leaves in folder only when it is interrupted (a new text
// not yet in place, a previous file not yet removed), last changed before since: a build stopped
// part-way leaves them, and the next build of the folder removes them.
QStringList InterruptedRegenerationFiles(const QString& folder, const QDateTime& since);

// Creates a folder (and missing parents); ownerOnly makes the folder itself 0700.
std::optional<FileError> EnsureFolder(const QString& path, bool ownerOnly = false);

QByteArray EncodeText(const QString& text, TextEncoding encoding);

}  // namespace quorvane
