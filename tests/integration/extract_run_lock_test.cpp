// Two `quorvane extract` runs of one program folder started together: one at a time gets it.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "commands/projects.h"
#include "commands/session.h"
#include "common/quorvane_program.h"
#include "common/recording_display.h"
#include "common/test_context.h"
#include "integration/test_server.h"

namespace quorvane {
namespace {

using testing::RunQuorvane;

// Before runs took the program folder's lock, two at once failed each other's DataStore writes
// by the thousand ("database is locked") and interleaved one log. Now each run either ends
// cleanly or is refused at once, and the log holds one run. Which of the two happens depends
// on how the runs overlap; every outcome is checked as it comes.
TEST(ExtractRunLock, TwoRunsStartedTogetherNeverInterleave) {
    const auto login = testing::TestServer::fromEnvironment();
    ASSERT_TRUE(login) << testing::kNoTestServer;
    QTemporaryDir home;
    const auto connection = RunQuorvane(
        home.path(),
        {"connection", "add", "--server", login->server, "--user", login->user, "--password-stdin"},
        login->password.toUtf8() + "\n");
    ASSERT_EQ(connection.exitCode, 0) << connection.err.toStdString();
    ASSERT_EQ(RunQuorvane(home.path(), {"project", "add", "Shop"}).exitCode, 0);
    ASSERT_EQ(RunQuorvane(home.path(), {"database", "add", "Shop", "qv_shop", "--connection",
                                        connection.out.trimmed()})
                  .exitCode,
              0);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVANE_HOME", home.path());
    QProcess runs[2];
    for (QProcess& run : runs) {
        run.setProcessEnvironment(environment);
        run.start(QUORVANE_BINARY, {"extract", "Shop"});
    }
    int completed = 0;
    for (QProcess& run : runs) {
        ASSERT_TRUE(run.waitForFinished(120000));
        const QString err = QString::fromUtf8(run.readAllStandardError());
        const QString out = QString::fromUtf8(run.readAllStandardOutput());
        EXPECT_FALSE(err.contains("database is locked")) << err.toStdString();
        if (run.exitCode() == 0) {
            ++completed;
            EXPECT_GT(out.trimmed().toInt(), 0) << out.toStdString();
        } else {
            EXPECT_EQ(run.exitCode(), 1);
            EXPECT_TRUE(err.contains("Extract Data cannot start: another run is in progress in " +
                                     home.path() + ": Extract Data of project 'Shop' (process ID "))
                << err.toStdString();
            EXPECT_EQ(out, QString());
        }
    }
    EXPECT_GE(completed, 1);

    testing::RecordingDisplay display;
    Session session(home.path(), display);
    const auto project = LoadProjectByName(session, "Shop");
    ASSERT_TRUE(project);
    const QList<ParseEntry> parses = ListParses(session, project->ProjectID);
    ASSERT_EQ(parses.size(), completed) << "a refused run makes no parse";
    for (const ParseEntry& parse : parses) EXPECT_EQ(parse.ExtractionErrorCount, 0);
    const QString log = testing::ReadFileText(home.path() + "/Logs/Shop_DataExtraction_Log.txt");
    EXPECT_EQ(log.count("**Data extraction completed for database 'qv_shop'**"), 1)
        << "the log holds one run";
}

}  // namespace
}  // namespace quorvane
