#include "platform/text_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/file_remover.h"

namespace quorvane {

namespace {

FileError ErrnoError(const QString& what, const QString& path) {
    const int code = errno;
    return {code, what + " '" + path + "': " + QString::fromLocal8Bit(std::strerror(code))};
}

// Walks a string by code point so that characters outside the BMP stay one unit, without a
// copy of the whole text: pages and help files run to tens of megabytes.
template <typename Visit>
void ForEachCodePoint(QStringView text, Visit visit) {
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(unit, text[i + 1]));
            ++i;
        } else if (unit.isSurrogate()) {
            visit(char32_t{0xFFFD});  // half a pair stands for no character
        } else {
            visit(static_cast<char32_t>(unit.unicode()));
        }
    }
}

// How many UTF-16 units are encoded and written at once.
constexpr qsizetype kUnitsPerPart = 1 << 20;

// The parts of text of about kUnitsPerPart units, none ending between the two halves of a
// surrogate pair.
template <typename Visit>
void ForEachPart(QStringView text, Visit visit) {
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = std::min(text.size(), start + kUnitsPerPart);
        if (end < text.size() && text[end - 1].isHighSurrogate()) ++end;
        if (!visit(text.sliced(start, end - start))) return;
        start = end;
    }
}

QByteArray EncodePart(QStringView text, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8:
            return text.toUtf8();
        case TextEncoding::HtmlAscii: {
            QByteArray out;
            out.reserve(text.size());
            ForEachCodePoint(text, [&out](char32_t point) {
                if (point < 0x80) {
                    out += static_cast<char>(point);
                } else {
                    out += "&#";
                    out += QByteArray::number(static_cast<quint32>(point));
                    out += ';';
                }
            });
            return out;
        }
        case TextEncoding::RtfAscii: {
            QByteArray out;
            out.reserve(text.size());
            for (const QChar unit : text) {
                const char16_t u = unit.unicode();
                if (u < 0x80) {
                    out += static_cast<char>(u);
                } else {
                    // RTF counts \u in signed 16-bit; surrogate pairs go as two units.
                    out += "\\u";
                    out += QByteArray::number(static_cast<qint16>(u));
                    out += '?';
                }
            }
            return out;
        }
    }
    return {};
}

}  // namespace

QByteArray EncodeText(const QString& text, TextEncoding encoding) {
    return EncodePart(text, encoding);
}

std::unique_ptr<TextFile> TextFile::open(const QString& path, WriteMode mode, bool ownerOnly,
                                         FileError& error) {
    int flags = O_WRONLY | O_CLOEXEC;
    switch (mode) {
        case WriteMode::Replace:
            flags |= O_CREAT | O_TRUNC;
            break;
        case WriteMode::Append:
            flags |= O_CREAT | O_APPEND;
            break;
        case WriteMode::AppendExisting:
            flags |= O_APPEND;
            break;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), flags, ownerOnly ? 0600 : 0666);
    if (fd < 0) {
        error = ErrnoError("Cannot open the file", path);
        return nullptr;
    }
    return std::unique_ptr<TextFile>(new TextFile(fd, path));
}

TextFile::~TextFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<FileError> TextFile::write(QStringView text, TextEncoding encoding,
                                         const std::function<void()>& betweenParts) {
    std::optional<FileError> failed;
    bool first = true;
    ForEachPart(text, [&](QStringView part) {
        if (!std::exchange(first, false) && betweenParts) betweenParts();
        const QByteArray bytes = EncodePart(part, encoding);
        qsizetype written = 0;
        while (written < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.constData() + written,
                                      static_cast<size_t>(bytes.size() - written));
            if (n < 0) {
                if (errno == EINTR) continue;
                failed = ErrnoError("Cannot write the file", path_);
                return false;
            }
            written += n;
        }
        return true;
    });
    return failed;
}

std::optional<FileError> TextFile::close() {
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) return ErrnoError("Cannot close the file", path_);
    return std::nullopt;
}

namespace {

// A name beside path, hidden, that no file has yet when it is made.
QString SiblingName(const QFileInfo& target, const char* suffix) {
    return target.path() + "/." + target.fileName() + '.' +
           QString::number(QRandomGenerator::global()->generate(), 36) + suffix;
}

// What SiblingName makes: "." + name + "." + a number in base 36 + ".tmp" or ".old".
const QRegularExpression& SiblingPattern() {
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[0-9a-z]{1,7}\\.(tmp|old)$"));
    return pattern;
}

// Creates a new, empty file beside path under a name of its own; its descriptor, or -1 with
// errno set.
int CreateSibling(const QString& path, bool ownerOnly, QString& siblingPath) {
    const QFileInfo target(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        siblingPath = SiblingName(target, ".tmp");
        const int fd = ::open(QFile::encodeName(siblingPath).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool Rename(const QString& from, const QString& to, unsigned int flags = 0) {
    return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                       QFile::encodeName(to).constData(), flags) == 0;
}

// Moves the file at path to a hidden name beside it and gives that name, or an empty one when
// there was nothing to move. A folder stays where it is, for the rename over it to refuse.
QString MoveAside(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISDIR(status.st_mode))
        return {};
    const QFileInfo target(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString aside = SiblingName(target, ".old");
        if (Rename(path, aside, RENAME_NOREPLACE)) return aside;
        if (errno != EEXIST) break;
    }
    return {};
}

// A full disk, a file size limit or a crash part-way must not cost the previous file: the text
// goes to a new file in the same folder, which takes the file's name only once complete.
// No fsync: this guards against failed writes, not power loss, and a build writes thousands of
// pages. previousFiles, when given, takes the previous file moved aside.
// writeText writes the content to the open file.
using ContentWriter = std::function<std::optional<FileError>(TextFile&)>;

std::optional<FileError> ReplaceTextFile(const QString& path, const ContentWriter& writeText,
                                         bool ownerOnly, FileRemover* previousFiles) {
    QString siblingPath;
    const int fd = CreateSibling(path, ownerOnly, siblingPath);
    if (fd < 0) return ErrnoError("Cannot open the file", path);
    std::unique_ptr<TextFile> file = TextFile::adopt(fd, path);
    std::optional<FileError> failed = writeText(*file);
    if (!failed) failed = file->close();
    if (!failed) {
        const QString previous = previousFiles ? MoveAside(path) : QString();
        if (!Rename(siblingPath, path)) {
            failed = ErrnoError("Cannot replace the file", path);
            if (!previous.isEmpty()) Rename(previous, path);
        } else if (!previous.isEmpty()) {
            previousFiles->remove(previous);
        }
    }
    if (failed) ::unlink(QFile::encodeName(siblingPath).constData());
    return failed;
}

ContentWriter WholeText(const QString& text, TextEncoding encoding,
                        const std::function<void()>& betweenParts) {
    return [&text, encoding, &betweenParts](TextFile& file) {
        return file.write(text, encoding, betweenParts);
    };
}

// Gathers the pieces a producer hands over and writes them whenever a part's worth is held; a
// piece of a part's length or more is written as it is. After a failed write it takes no more.
class PartWriter final : public TextSink {
  public:
    PartWriter(TextFile& file, TextEncoding encoding, const std::function<void()>& betweenParts)
        : file_(file), encoding_(encoding), betweenParts_(betweenParts) {}

    void Cat(const QString& piece) override {
        if (part_.isEmpty() && piece.size() >= kUnitsPerPart) {  // a part of its own, not copied
            writeAllButHalfPair(piece);
            return;
        }
        part_ += piece;
        if (part_.size() >= kUnitsPerPart) writeAllButHalfPair(part_);
    }

    std::optional<FileError> finish() {
        write(part_);
        return failed_;
    }

  private:
    // Writes text but for half a surrogate pair at its end, which waits in the next part for
    // its other half. text may be the part itself.
    void writeAllButHalfPair(QStringView text) {
        const bool halfPair = text.back().isHighSurrogate();
        const QChar highHalf = text.back();
        write(halfPair ? text.chopped(1) : text);
        part_.truncate(0);  // keeps the reserve for the next part
        if (halfPair) part_ += highHalf;
    }

    void write(QStringView text) {
        if (failed_ || text.isEmpty()) return;
        if (std::exchange(wrotePart_, true) && betweenParts_) betweenParts_();
        failed_ = file_.write(text, encoding_, betweenParts_);
    }

    TextFile& file_;
    TextEncoding encoding_;
    const std::function<void()>& betweenParts_;
    QString part_;
    bool wrotePart_ = false;
    std::optional<FileError> failed_;
};

}  // namespace

std::unique_ptr<TextFile> TextFile::adopt(int fd, const QString& path) {
    return std::unique_ptr<TextFile>(new TextFile(fd, path));
}

std::optional<FileError> WriteTextFile(const QString& path, const QString& text, WriteMode mode,
                                       TextEncoding encoding, bool ownerOnly,
                                       const std::function<void()>& betweenParts) {
    if (mode == WriteMode::Replace)
        return ReplaceTextFile(path, WholeText(text, encoding, betweenParts), ownerOnly, nullptr);
    FileError error;
    const std::unique_ptr<TextFile> file = TextFile::open(path, mode, ownerOnly, error);
    if (!file) return error;
    if (auto failed = file->write(text, encoding, betweenParts)) return failed;
    return file->close();
}

std::optional<FileError> RegenerateTextFile(const QString& path, const QString& text,
                                            TextEncoding encoding, FileRemover& previousFiles,
                                            const std::function<void()>& betweenParts) {
    return ReplaceTextFile(path, WholeText(text, encoding, betweenParts), false, &previousFiles);
}

std::optional<FileError> RegenerateTextFile(const QString& path, const TextProducer& produce,
                                            TextEncoding encoding, FileRemover& previousFiles,
                                            const std::function<void()>& betweenParts) {
    const auto writeParts = [&](TextFile& file) {
        PartWriter parts(file, encoding, betweenParts);
        produce(parts);
        return parts.finish();
    };
    return ReplaceTextFile(path, writeParts, false, &previousFiles);
}

QStringList InterruptedRegenerationFiles(const QString& folder, const QDateTime& since) {
    QStringList found;
    const QDir dir(folder, QStringLiteral(".*.tmp;.*.old"), QDir::NoSort,
                   QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : dir.entryInfoList()) {
        if (SiblingPattern().match(file.fileName()).hasMatch() && file.lastModified() < since)
            found.append(file.filePath());
    }
    return found;
}

std::optional<FileError> EnsureFolder(const QString& path, bool ownerOnly) {
    QDir dir(path);
    if (!dir.exists() && !QDir().mkpath(path)) {
        return FileError{-1, "Cannot create the folder '" + path + "'"};
    }
    if (ownerOnly && ::chmod(QFile::encodeName(path).constData(), 0700) != 0) {
        return ErrnoError("Cannot restrict the folder", path);
    }
    return std::nullopt;
}

}  // namespace quorvane
