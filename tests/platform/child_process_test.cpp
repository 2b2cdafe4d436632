#include "platform/child_process.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace quorvane {
namespace {

TEST(ChildProcess, ArgumentsWorkingFolderExitCodeAndOutput) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("with blank");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Each argument arrives whole: no shell splits or expands it.
    const ChildProcessResult run =
        RunChildProcess("/bin/sh",
                        {"-c", "pwd; printf '%s|' \"$@\"; echo; echo oops >&2; exit 3", "sh", "a b",
                         "\"q\"", "$HOME", "*"},
                        folder);
    EXPECT_TRUE(run.started);
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.output, QDir(folder).canonicalPath().toUtf8() + "\na b|\"q\"|$HOME|*|\noops\n");

    const ChildProcessResult missing = RunChildProcess(dir.filePath("no-such-program"), {}, folder);
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.exitCode, -1);
    EXPECT_FALSE(missing.errorText.isEmpty());
}

}  // namespace
}  // namespace quorvane
