#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <utility>
#include <vector>

#include "platform/file_remover.h"

namespace quorvane {
namespace {

TEST(TextFile, EncodingsKeepEveryCharacter) {
    const QString text = QString::fromUtf8("a<é>Ω顧😀");
    EXPECT_EQ(EncodeText(text, TextEncoding::Utf8), text.toUtf8());
    EXPECT_EQ(EncodeText(text, TextEncoding::HtmlAscii),
              QByteArray("a<&#233;>&#937;&#39015;&#128512;"));
    EXPECT_EQ(EncodeText(text, TextEncoding::RtfAscii),
              QByteArray("a<\\u233?>\\u937?\\u-26521?\\u-10179?\\u-8704?"));
    // Half a surrogate pair is no character: a page shows the replacement character for it.
    EXPECT_EQ(EncodeText(QString(QChar(0xD83D)) + 'x', TextEncoding::HtmlAscii),
              QByteArray("&#65533;x"));
}

// Files of tens of megabytes are written in parts, with a call between them for the window to
// repaint; a character whose two halves straddle the end of a part is still written whole.
TEST(TextFile, ALongTextIsWrittenInPartsThatKeepEveryCharacter) {
    QTemporaryDir dir;
    const QString emoji = QString::fromUtf8("😀");
    for (const qsizetype head :
         {qsizetype{(1 << 20) - 1}, qsizetype{(1 << 20) - 2}, qsizetype{1 << 20}}) {
        const QString text = QString(head, 'a') + emoji + QString(1 << 20, QChar(0x3A9)) + emoji;
        for (const TextEncoding encoding :
             {TextEncoding::Utf8, TextEncoding::HtmlAscii, TextEncoding::RtfAscii}) {
            const QString path = dir.filePath("long.htm");
            int calls = 0;
            ASSERT_FALSE(WriteTextFile(path, text, WriteMode::Replace, encoding, false,
                                       [&calls] { ++calls; }));
            EXPECT_GE(calls, 2);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(file.readAll() == EncodeText(text, encoding))
                << "head " << head << ", encoding " << static_cast<int>(encoding);
            file.close();

            // Handed over piece by piece: one up to the first emoji's first half, short pieces,
            // the last ending on the second emoji's first half, then the whole text as one piece
            // longer than a part.
            FileRemover previousFiles;
            calls = 0;
            const auto produce = [&text, head](TextSink& sink) {
                sink.Cat(text.first(head + 1));
                for (qsizetype at = head + 1; at < text.size(); at += 4099)
                    sink.Cat(text.mid(at, std::min<qsizetype>(4099, text.size() - 1 - at)));
                sink.Cat(text.last(1));
                sink.Cat(text);
            };
            ASSERT_FALSE(
                RegenerateTextFile(path, produce, encoding, previousFiles, [&calls] { ++calls; }));
            EXPECT_GE(calls, 4);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(file.readAll() == EncodeText(text + text, encoding))
                << "produced, head " << head << ", encoding " << static_cast<int>(encoding);
        }
    }
}

TEST(TextFile, ReplaceAppendAndFailures) {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    EXPECT_FALSE(WriteTextFile(path, "one\r\n", WriteMode::Append, TextEncoding::Utf8));
    EXPECT_FALSE(WriteTextFile(path, "two\r\n", WriteMode::Append, TextEncoding::Utf8));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "one\r\ntwo\r\n");
    file.close();
    EXPECT_FALSE(WriteTextFile(path, "three", WriteMode::Replace, TextEncoding::Utf8));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "three");

    const QString secret = dir.filePath("secret.txt");
    EXPECT_FALSE(WriteTextFile(secret, "x", WriteMode::Replace, TextEncoding::Utf8, true));
    EXPECT_EQ(QFileInfo(secret).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

    // Appending to an existing file only: a missing one is an error and stays missing.
    const auto absent = WriteTextFile(dir.filePath("absent.txt"), "x", WriteMode::AppendExisting,
                                      TextEncoding::Utf8);
    ASSERT_TRUE(absent.has_value());
    EXPECT_EQ(absent->number, ENOENT);
    EXPECT_FALSE(QFile::exists(dir.filePath("absent.txt")));
    EXPECT_FALSE(WriteTextFile(path, "+", WriteMode::AppendExisting, TextEncoding::Utf8));

    const auto error =
        WriteTextFile(dir.filePath("missing/f.txt"), "x", WriteMode::Append, TextEncoding::Utf8);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->number, 0);
    EXPECT_TRUE(error->description.contains("missing/f.txt"));
}

// A write the file system refuses part-way (a file size limit here, as a full disk would)
// leaves the previous file as it was and nothing else behind, whichever way it is replaced; a
// write that succeeds replaces it and leaves nothing behind either, once the previous file's
// remover is done. The limit is set in a child process, which ignores the signal that would
// otherwise end it.
TEST(TextFile, AReplaceThatFailsPartWayKeepsThePreviousFile) {
    using Writer =
        std::function<std::optional<FileError>(const QString&, const QString&, FileRemover&)>;
    const std::vector<std::pair<const char*, Writer>> writers = {
        {"replace",
         [](const QString& path, const QString& text, FileRemover&) {
             return WriteTextFile(path, text, WriteMode::Replace, TextEncoding::Utf8);
         }},
        {"regenerate",
         [](const QString& path, const QString& text, FileRemover& previousFiles) {
             return RegenerateTextFile(path, text, TextEncoding::Utf8, previousFiles);
         }},
        {"regenerate in pieces",
         [](const QString& path, const QString& text, FileRemover& previousFiles) {
             const auto produce = [&text](TextSink& sink) {
                 const QStringList words = text.split(' ');
                 for (qsizetype i = 0; i < words.size(); ++i)
                     sink.Cat(i == 0 ? words[i] : ' ' + words[i]);
             };
             return RegenerateTextFile(path, produce, TextEncoding::Utf8, previousFiles);
         }},
    };
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm");
        const auto contentAndFiles = [&] {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            return std::make_pair(file.readAll(),
                                  QDir(dir.path()).entryList(QDir::Files | QDir::Hidden));
        };
        {
            FileRemover previousFiles;
            ASSERT_FALSE(write(path, "previous page", previousFiles));
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{5, 5};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
                const auto error = write(path, QString(4096, 'x'), previousFiles);
                ::_exit(error && error->number == EFBIG && error->description.contains(path) ? 0
                                                                                             : 1);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0)
                << "the failed write is reported with its errno and file";
            EXPECT_EQ(contentAndFiles(),
                      std::make_pair(QByteArray("previous page"), QStringList({"page.htm"})));

            ASSERT_FALSE(write(path, "next page", previousFiles));

            // A folder in the file's place is refused and stays.
            ASSERT_TRUE(QDir(dir.path()).mkdir("folder.htm"));
            EXPECT_TRUE(write(dir.filePath("folder.htm"), "page", previousFiles).has_value());
            EXPECT_TRUE(QFileInfo(dir.filePath("folder.htm")).isDir());
            ASSERT_TRUE(QDir(dir.path()).rmdir("folder.htm"));
        }
        EXPECT_EQ(contentAndFiles(),
                  std::make_pair(QByteArray("next page"), QStringList({"page.htm"})));
    }
}

}  // namespace
}  // namespace quorvane
