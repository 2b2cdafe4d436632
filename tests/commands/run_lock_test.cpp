// One Extract Data or Create Documentation run at a time per program folder.
#include "commands/run_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <functional>

#include "commands/document_project.h"
#include "commands/extract_project.h"
#include "commands/session.h"
#include "common/parse_seed.h"
#include "common/test_context.h"
#include "datastore/datastore_class.h"

namespace quorvane::testing {
namespace {

struct RunKind {
    const char* name;
    std::function<RunOutcome(Session&, const ParseSeed&)> start;
};

const RunKind kRuns[] = {
    {"Extract Data",
     [](Session& session, const ParseSeed& seed) {
         return ExtractProjectData(session, {seed.projectID(), "Shop", {}});
     }},
    {"Create Documentation",
     [](Session& session, const ParseSeed& seed) {
         return DocumentProject(session, {"Shop", {}, seed.parseID()});
     }},
};

QString ParseCount(TestContext& t) {
    return ConnectedDataStore(t.dataStore())
        .ExecuteSQLReturnSingleValue("SELECT Count(*) AS n FROM t_Parses", "n");
}

// While one run holds the program folder, a run from another session over it (another window
// or command line) is refused at once, is told what runs, and changes nothing.
TEST(RunLockTest, ASecondRunIsRefusedWithWhatRunsSinceWhenAndInWhichProcess) {
    for (const RunKind& run : kRuns) {
        SCOPED_TRACE(run.name);
        TestContext t;
        const ParseSeed seed(t.dataStore(), "Shop");
        auto first = RunLock::take(t.session(), "Extract Data", "Shop");
        ASSERT_TRUE(std::holds_alternative<RunLock>(first));

        RecordingDisplay display;
        Session second(t.folder(), display);
        const RunOutcome refused = run.start(second, seed);
        const QRegularExpression refusal(
            "^" +
            QRegularExpression::escape(
                QString(run.name) + " cannot start: another run is in progress in " + t.folder() +
                ": Extract Data of project 'Shop' (process ID " +
                QString::number(QCoreApplication::applicationPid()) + ", since ") +
            R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\)\. Try again when it has finished\.$)");
        EXPECT_TRUE(refusal.match(refused.refusal).hasMatch()) << refused.refusal.toStdString();
        ASSERT_EQ(display.messages.size(), 1);
        EXPECT_EQ(display.messages[0].text, refused.refusal);
        EXPECT_EQ(display.messages[0].icon, MessageIcon::Error);
        EXPECT_FALSE(refused.succeeded());
        EXPECT_EQ(ParseCount(t), "1");
        EXPECT_FALSE(QDir(t.path("Logs")).exists());
        EXPECT_FALSE(QDir(t.path("Reports")).exists());
        EXPECT_TRUE(ReadFileText(t.path(kRunLockFileName)).contains("\"processID\""))
            << "the refused run leaves the holder's note for the next one";

        // Once the first run ends, the same run starts.
        first = QString();
        const RunOutcome ran = run.start(second, seed);
        EXPECT_EQ(ran.refusal, QString());
        EXPECT_TRUE(QDir(t.path("Logs")).exists());
    }
}

// A process that crashed while it held the lock leaves its note in the lock file, but the
// operating system has dropped the lock: the next run takes it over and its log says so.
TEST(RunLockTest, ALockLeftByACrashedProcessIsTakenOver) {
    for (const RunKind& run : kRuns) {
        SCOPED_TRACE(run.name);
        TestContext t;
        const ParseSeed seed(t.dataStore(), "Shop");
        const pid_t crashed = ::fork();
        ASSERT_GE(crashed, 0);
        if (crashed == 0) {
            auto lock = RunLock::take(t.session(), "Create Documentation", "Old");
            ::_exit(std::holds_alternative<RunLock>(lock) ? 0 : 1);  // ends without releasing it
        }
        int status = 0;
        ASSERT_EQ(::waitpid(crashed, &status, 0), crashed);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_FALSE(ReadFileText(t.path(kRunLockFileName)).isEmpty());

        const RunOutcome outcome = run.start(t.session(), seed);
        EXPECT_EQ(outcome.refusal, QString());
        EXPECT_TRUE(t.display().messages.isEmpty());
        const QString log = ReadFileText(t.reporter().currentLogFile());
        EXPECT_TRUE(
            log.contains("The run lock of Create Documentation of project 'Old' (process ID " +
                         QString::number(crashed) + ", since "))
            << log.toStdString();
        EXPECT_TRUE(log.contains(") was left behind when that process ended; taken over\r\n"));
        EXPECT_EQ(ReadFileText(t.path(kRunLockFileName)), QString())
            << "a finished run leaves no note";
    }
}

// A purge works on no project: the refusal names the command alone.
TEST(RunLockTest, AHolderOfNoProjectIsNamedWithoutOne) {
    TestContext t;
    const auto purge = RunLock::take(t.session(), "Purge Data From DataStore", "");
    ASSERT_TRUE(std::holds_alternative<RunLock>(purge));
    RecordingDisplay display;
    Session second(t.folder(), display);
    const auto refused = RunLock::take(second, "Extract Data", "Shop");
    ASSERT_TRUE(std::holds_alternative<QString>(refused));
    EXPECT_TRUE(std::get<QString>(refused).contains(": Purge Data From DataStore (process ID "))
        << std::get<QString>(refused).toStdString();
}

}  // namespace
}  // namespace quorvane::testing
