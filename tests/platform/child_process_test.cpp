#include "platform/child_process.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

namespace quorvane {
namespace {

using std::chrono::milliseconds;

// Waits for the process to end, for at most a minute; true once it has. A process that has
// ended but not yet been reaped counts as ended.
bool EndsWithinAMinute(pid_t pid) {
    // Through syscall: glibc 2.36's <sys/pidfd.h> does not declare pidfd_open for C++.
    const int descriptor = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (descriptor < 0) return errno == ESRCH;
    pollfd ended{descriptor, POLLIN, 0};
    const bool readable = ::poll(&ended, 1, 60'000) == 1;
    ::close(descriptor);
    return readable;
}

pid_t ReadProcessID(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return file.readAll().trimmed().toInt();
}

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
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.output, QDir(folder).canonicalPath().toUtf8() + "\na b|\"q\"|$HOME|*|\noops\n");

    const ChildProcessResult missing = RunChildProcess(dir.filePath("no-such-program"), {}, folder);
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.exitCode, -1);
    EXPECT_FALSE(missing.errorText.isEmpty());
}

TEST(ChildProcess, SeparateStreamsKeepALineOfOutputWhole) {
    QTemporaryDir dir;
    const QString script = "printf 'half '; echo heading >&2; echo line";
    EXPECT_EQ(RunChildProcess("/bin/sh", {"-c", script}, dir.path()).output,
              "half heading\nline\n");
    const ChildProcessResult apart =
        RunChildProcess("/bin/sh", {"-c", script}, dir.path(), {}, ChildOutput::Separate);
    EXPECT_EQ(apart.output, "half line\n");
    EXPECT_EQ(apart.errorOutput, "heading\n");
}

TEST(ChildProcess, WaitsWithoutALimitAndCallsBackMeanwhile) {
    QTemporaryDir dir;
    int callbacks = 0;
    // Sleeps longer than one wait slice, so the callback must have run before it ends.
    const ChildProcessResult run =
        RunChildProcess("/bin/sh", {"-c", "sleep 0.3; echo done; exit 4"}, dir.path(),
                        {milliseconds(-1), [&] { ++callbacks; }});
    EXPECT_TRUE(run.started);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.output, "done\n");
    EXPECT_GT(callbacks, 0);
}

TEST(ChildProcess, TimeLimitEndsTheProgramAndTheProcessesItStarted) {
    QTemporaryDir dir;
    int callbacks = 0;
    const ChildProcessResult run = RunChildProcess(
        "/bin/sh",
        {"-c", "sleep 600 & echo $! > helper.pid; echo $$ > own.pid; echo started; wait"},
        dir.path(), {milliseconds(500), [&] { ++callbacks; }});
    EXPECT_TRUE(run.started);
    EXPECT_TRUE(run.timedOut);
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, -1);
    EXPECT_EQ(run.output, "started\n");
    EXPECT_GT(callbacks, 0);

    // The program itself has been reaped by the time the call returns.
    const pid_t own = ReadProcessID(dir.filePath("own.pid"));
    ASSERT_GT(own, 0);
    EXPECT_EQ(::kill(own, 0), -1);
    EXPECT_EQ(errno, ESRCH);
    // The helper it started was killed with it rather than left to run for ten minutes.
    const pid_t helper = ReadProcessID(dir.filePath("helper.pid"));
    ASSERT_GT(helper, 0);
    EXPECT_TRUE(EndsWithinAMinute(helper));
}

}  // namespace
}  // namespace quorvane
