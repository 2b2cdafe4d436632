// `quorvane extract PROJECT`: the new parse on stdout, progress on stderr, and an exit code a
// script can act on.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/commands/projects.h"
#include "app/context.h"
#include "common/recording_display.h"
#include "integration/quorvane_program.h"
#include "integration/test_server.h"

namespace quorvane {
namespace {

using testing::RunQuorvane;

TEST(ExtractCommand, ExitCodeTellsWhetherEveryDatabaseWasRead) {
    const auto login = testing::TestServer::fromEnvironment();
    ASSERT_TRUE(login) << testing::kNoTestServer;
    QTemporaryDir home;
    const auto connection = RunQuorvane(
        home.path(),
        {"connection", "add", "--server", login->server, "--user", login->user, "--password-stdin"},
        login->password.toUtf8() + "\n");
    ASSERT_EQ(connection.exitCode, 0) << connection.err.toStdString();
    const QString connectionID = connection.out.trimmed();
    ASSERT_EQ(RunQuorvane(home.path(), {"project", "add", "Shop"}).exitCode, 0);

    const struct {
        const char* database;  // added to the project before the run
        int exitCode;
    } runs[] = {{"qv_shop", 0}, {"qv_missing", 1}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.database);
        ASSERT_EQ(RunQuorvane(home.path(), {"database", "add", "Shop", run.database, "--connection",
                                            connectionID})
                      .exitCode,
                  0);
        const auto extract = RunQuorvane(home.path(), {"extract", "Shop"});
        EXPECT_EQ(extract.exitCode, run.exitCode) << extract.err.toStdString();
        EXPECT_TRUE(extract.err.contains("qv_shop")) << extract.err.toStdString();

        // stdout holds the new parse: the newest of the project, one more each run.
        testing::RecordingDisplay display;
        AppContext context(home.path(), display);
        InitialiseSettings(context);
        const auto project = LoadProjectByName(context, "Shop");
        ASSERT_TRUE(project);
        const QList<ParseEntry> parses = ListParses(context, project->ProjectID);
        ASSERT_EQ(parses.size(), &run - runs + 1);
        EXPECT_EQ(extract.out.toStdString(), std::to_string(parses.first().ParseID) + "\n");
    }
}

}  // namespace
}  // namespace quorvane
