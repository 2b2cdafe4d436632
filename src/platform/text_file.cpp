#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <utility>

namespace quorvane {

namespace {

FileError ErrnoError(const QString& what, const QString& path) {
    const int code = errno;
    return {code, what + " '" + path + "': " + QString::fromLocal8Bit(std::strerror(code))};
}

// Walks a string by code point so that characters outside the BMP stay one unit.
template <typename Visit>
void ForEachCodePoint(const QString& text, Visit visit) {
    const auto points = text.toUcs4();
    for (const char32_t point : points) visit(point);
}

}  // namespace

QByteArray EncodeText(const QString& text, TextEncoding encoding) {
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
                    out += "&#" + QByteArray::number(static_cast<quint32>(point)) + ';';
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
                    out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
                }
            }
            return out;
        }
    }
    return {};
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

std::optional<FileError> TextFile::write(const QString& text, TextEncoding encoding) {
    const QByteArray bytes = EncodeText(text, encoding);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(fd_, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0) {
            if (errno == EINTR) continue;
            return ErrnoError("Cannot write the file", path_);
        }
        written += n;
    }
    return std::nullopt;
}

std::optional<FileError> TextFile::close() {
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) return ErrnoError("Cannot close the file", path_);
    return std::nullopt;
}

namespace {

// Creates a new, empty file beside path under a name of its own; its descriptor, or -1 with
// errno set.
int CreateSibling(const QString& path, bool ownerOnly, QString& siblingPath) {
    const QFileInfo target(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        siblingPath = target.path() + "/." + target.fileName() + '.' +
                      QString::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        const int fd = ::open(QFile::encodeName(siblingPath).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// A full disk, a file size limit or a crash part-way must not cost the previous file: the text
// goes to a new file in the same folder, which is renamed over the old one only once complete.
// No fsync: this guards against failed writes, not power loss, and a build writes thousands of
// pages.
std::optional<FileError> ReplaceTextFile(const QString& path, const QString& text,
                                         TextEncoding encoding, bool ownerOnly) {
    QString siblingPath;
    const int fd = CreateSibling(path, ownerOnly, siblingPath);
    if (fd < 0) return ErrnoError("Cannot open the file", path);
    std::unique_ptr<TextFile> file = TextFile::adopt(fd, path);
    std::optional<FileError> failed = file->write(text, encoding);
    if (!failed) failed = file->close();
    if (!failed && ::rename(QFile::encodeName(siblingPath).constData(),
                            QFile::encodeName(path).constData()) != 0) {
        failed = ErrnoError("Cannot replace the file", path);
    }
    if (failed) ::unlink(QFile::encodeName(siblingPath).constData());
    return failed;
}

}  // namespace

std::unique_ptr<TextFile> TextFile::adopt(int fd, const QString& path) {
    return std::unique_ptr<TextFile>(new TextFile(fd, path));
}

std::optional<FileError> WriteTextFile(const QString& path, const QString& text, WriteMode mode,
                                       TextEncoding encoding, bool ownerOnly) {
    if (mode == WriteMode::Replace) return ReplaceTextFile(path, text, encoding, ownerOnly);
    FileError error;
    const std::unique_ptr<TextFile> file = TextFile::open(path, mode, ownerOnly, error);
    if (!file) return error;
    if (auto failed = file->write(text, encoding)) return failed;
    return file->close();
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
