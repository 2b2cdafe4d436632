// `quorvane extract PROJECT`: the new parse on stdout, progress on stderr, and an exit code a
// script can act on.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "commands/projects.h"
#include "commands/session.h"
#include "common/quorvane_program.h"
#include "common/recording_display.h"
#include "integration/test_server.h"

namespace quorvane {
namespace {

using testing::RunQuorvane;

TEST(ExtractCommand, ExitCodeTellsWhetherEveryDatabaseWasRead) {
    const auto login = testing::TestServer::fromEnvironment();
    ASSERT_TRUE(login) << testing::kNoTestServer;
    QTemporaryDir home;
    // The password reaches the program on stdin, ended by a newline, and stdout answers with the
    // new connection's ID, which the databases below refer to.
    const auto connection = RunQuorvane(
        home.path(),
        {"connection", "add", "--server", login->server, "--user", login->user, "--password-stdin"},
        login->password.toUtf8() + "\n");
    ASSERT_EQ(connection.exitCode, 0) << connection.err.toStdString();
    const QString connectionID = connection.out.trimmed();
    // The project takes no connection; each database is tied to one when it is added.
    ASSERT_EQ(RunQuorvane(home.path(), {"project", "add", "Shop"}).exitCode, 0);

    const struct {
        const char* database;  // added to the project before the run
        int exitCode;
    } runs[] = {{"qv_shop", 0}, {"qv_missing", 1}};
    // Both runs share one home and project, so the second extracts qv_shop and qv_missing
    // together: qv_shop still shows in stderr, and the missing database alone makes the exit code
    // 1.
    for (const auto& run : runs) {
        SCOPED_TRACE(run.database);
        ASSERT_EQ(RunQuorvane(home.path(), {"database", "add", "Shop", run.database, "--connection",
                                            connectionID})
                      .exitCode,
                  0);
        const auto extract = RunQuorvane(home.path(), {"extract", "Shop"});
        EXPECT_EQ(extract.exitCode, run.exitCode) << extract.err.toStdString();
        EXPECT_TRUE(extract.err.contains("qv_shop")) << extract.err.toStdString();
        if (run.exitCode != 0) {
            // The server's own reason, not only the status text.
            EXPECT_TRUE(extract.err.contains("Unknown database 'qv_missing'"))
                << extract.err.toStdString();
        }

        // stdout holds the new parse: the newest of the project, one more each run.
        testing::RecordingDisplay display;
        Session session(home.path(), display);
        // A Session over the same home reads what the separate program stored.
        const auto project = LoadProjectByName(session, "Shop");
        ASSERT_TRUE(project);
        const QList<ParseEntry> parses = ListParses(session, project->ProjectID);
        // &run - runs is the run's index: one parse after the first run, two after the second.
        ASSERT_EQ(parses.size(), &run - runs + 1);
        // The first entry is taken as the newest, so ListParses must list parses newest first.
        EXPECT_EQ(extract.out.toStdString(), std::to_string(parses.first().ParseID) + "\n");
    }
}

TEST(ExtractCommand, AStoppedServerFailsTheRunAndItsParseIsNotDocumentedByDefault) {
    QTemporaryDir home;
    // Nothing listens on this loopback address: the driver refuses at once.
    const auto connection = RunQuorvane(
        home.path(),
        {"connection", "add", "--server", "127.0.0.31", "--user", "nobody", "--password-stdin"},
        "secret\n");
    ASSERT_EQ(connection.exitCode, 0) << connection.err.toStdString();
    ASSERT_EQ(RunQuorvane(home.path(), {"project", "add", "Shop"}).exitCode, 0);
    ASSERT_EQ(RunQuorvane(home.path(), {"database", "add", "Shop", "qv_shop", "--connection",
                                        connection.out.trimmed()})
                  .exitCode,
              0);

    // The run still creates a parse: stdout gives its ID although the exit code is 1.
    const auto extract = RunQuorvane(home.path(), {"extract", "Shop"});
    EXPECT_EQ(extract.exitCode, 1);
    const QString parseID = extract.out.trimmed();
    EXPECT_GT(parseID.toInt(), 0);
    // The status text and the driver's own reason both reach stderr, followed by a count of the
    // run's errors.
    EXPECT_TRUE(extract.err.contains("Cannot open the SQL Server database qv_shop: "))
        << extract.err.toStdString();
    EXPECT_TRUE(extract.err.contains("Can't connect to server on '127.0.0.31'"))
        << extract.err.toStdString();
    EXPECT_TRUE(extract.err.contains("Extraction finished with 1 error; see the log"))
        << extract.err.toStdString();

    // With no parse named, documenting considers this parse and refuses it because its extraction
    // had an error, printing nothing on stdout and mentioning --parse with that ID in stderr.
    const auto document = RunQuorvane(home.path(), {"document", "Shop"});
    EXPECT_EQ(document.exitCode, 1);
    EXPECT_TRUE(document.out.isEmpty());
    EXPECT_TRUE(document.err.contains("parse of project 'Shop', " + parseID +
                                      ", is not documented: its extraction had 1 error(s)"))
        << document.err.toStdString();
    EXPECT_TRUE(document.err.contains("--parse " + parseID)) << document.err.toStdString();
}

}  // namespace
}  // namespace quorvane
