/*
 * Builds one extraction run on first request and keeps it for the rest of the process. It reads
 * the test server from the environment, creates a project over the fixture databases with
 * everything documented, extracts once, and stores the parse id and the log.
 */
#include "integration/fixture_extraction.h"

#include <gtest/gtest.h>

namespace quorvane::testing {

// For prefix "p.", parse 3 and database id 2 this gives "p.fk_ParseID = 3 AND p.fk_DatabaseID =
// 2".
QString FixtureExtraction::parseFilter(const QString& database, const QString& prefix) const {
    return QStringLiteral("%1fk_ParseID = %2 AND %1fk_DatabaseID = %3")
        .arg(prefix)
        .arg(parseID)
        .arg(project->databaseID(database));
}

FixtureExtraction* SharedFixtureExtraction() {
    static std::unique_ptr<FixtureExtraction> shared;
    if (!shared) {
        const auto server = TestServer::fromEnvironment();
        // shared stays empty here, so each later call tries again and adds its own failure.
        if (!server) {
            ADD_FAILURE() << kNoTestServer;
            return nullptr;
        }
        auto run = std::make_unique<FixtureExtraction>();
        run->server = *server;
        run->project =
            std::make_unique<ExtractionProject>(*server, kFixtureDatabases, EverythingDocumented());
        run->parseID = run->project->extract().parseID;
        run->log = run->project->logText();
        EXPECT_GT(run->parseID, 0);
        shared = std::move(run);
    }
    return shared.get();
}

}  // namespace quorvane::testing
