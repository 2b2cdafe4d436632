// The check that a compiled help file holds every page, on a file large enough that chmls
// writes its column headings to standard error between the lines of its listing.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "docbuilder/html_help_compiler.h"

namespace quorvane {
namespace {

// True only if the file opens and every byte is written.
bool WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The test needs both tools on the path; without them it is skipped rather than failed.
TEST(CompiledHelpCheck, EveryPageOfALargeFileIsFoundAndAMissingOneIsNamed) {
    if (QStandardPaths::findExecutable("chmcmd").isEmpty() ||
        QStandardPaths::findExecutable("chmls").isEmpty())
        GTEST_SKIP() << "chmcmd and chmls are installed by scripts/install-deps";
    QTemporaryDir dir;
    QStringList pages;
    QByteArray project = "[OPTIONS]\nCompiled file=big.chm\nDefault topic=Page_1.htm\n\n[FILES]\n";
    // 2000 pages make the chmls listing long enough to be split by the headings it writes to
    // standard error.
    for (int i = 1; i <= 2000; ++i) {
        const QString page = QStringLiteral("Page_%1.htm").arg(i);
        ASSERT_TRUE(
            WriteFile(dir.filePath(page), "<html><body>" + page.toUtf8() + "</body></html>"));
        pages << page;
        project += page.toUtf8() + '\n';
    }
    ASSERT_TRUE(WriteFile(dir.filePath("big.hhp"), project));
    QProcess compiler;
    compiler.setWorkingDirectory(dir.path());
    compiler.start("chmcmd", {"--no-html-scan", "big.hhp"});
    // The limit is two minutes; a compiler that runs past it, or fails, stops the test before the
    // check is made.
    ASSERT_TRUE(compiler.waitForFinished(120'000));
    ASSERT_EQ(compiler.exitCode(), 0) << compiler.readAll().toStdString();

    // An empty message means that every listed page was found.
    EXPECT_EQ(CompiledHelpFileProblem(dir.filePath("big.chm"), pages).toStdString(), "");
    // Page_7 is present, so only Page_2001 is missing and is the page named in the message.
    EXPECT_TRUE(CompiledHelpFileProblem(dir.filePath("big.chm"), {"Page_7.htm", "Page_2001.htm"})
                    .startsWith("it does not hold Page_2001.htm ("));
}

}  // namespace
}  // namespace quorvane
