// The user guide the build compiles beside the executable holds every page written for it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "docbuilder/html_help_compiler.h"

namespace quorvane {
namespace {

// Fails the test outright rather than skipping it when chmls is absent, because the last check
// cannot run without a tool that lists the help file's contents.
TEST(UserGuide, TheBuiltHelpFileHoldsEveryPageOfTheGuide) {
    ASSERT_FALSE(QStandardPaths::findExecutable("chmls").isEmpty())
        << "chmls (package fp-utils) reads the help file";
    const QString helpFile = QStringLiteral(QUORVANE_PROGRAM_DIR "/Quorvane.chm");
    // QFileInfo gives size 0 for a missing file, so this one check catches both a help file that
    // was never built and one that is empty.
    ASSERT_GT(QFileInfo(helpFile).size(), 0) << helpFile.toStdString();

    // The page list is read from the source folder, so a page added there is checked here without
    // changing the test.
    const QStringList pages =
        QDir(QStringLiteral(QUORVANE_HELP_SOURCE_DIR)).entryList({"*.htm", "*.css"}, QDir::Files);
    ASSERT_TRUE(pages.contains("index.htm") && pages.contains("command_line.htm")) << "the guide";
    // Any text CompiledHelpFileProblem returns fails this check and is printed, while an empty
    // result passes.
    EXPECT_EQ(CompiledHelpFileProblem(helpFile, pages), "");
}

TEST(UserGuide, EveryPageIsAlsoBesideTheExecutableAsPlainHTML) {
    const QDir sources(QStringLiteral(QUORVANE_HELP_SOURCE_DIR));
    for (const QString& page : sources.entryList({"*.htm", "*.css"}, QDir::Files)) {
        // Each source page must be a file of the same name under help/ beside the program, with no
        // check of its content.
        EXPECT_TRUE(QFileInfo(QStringLiteral(QUORVANE_PROGRAM_DIR "/help/") + page).isFile())
            << page.toStdString();
    }
}

}  // namespace
}  // namespace quorvane
