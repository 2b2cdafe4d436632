// A server that freezes in the middle of "Extract Data" (its process stopped, its connections
// open and silent): the run gives up on it within a stated bound, says so, and goes on with the
// next database.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "commands/extract_project.h"
#include "integration/extraction_project.h"
#include "integration/scratch_server.h"
#include "integration/watching_display.h"

namespace quorvane {
namespace {

using testing::WatchingDisplay;

// This test's own server, beside the ones listed in extract_server_stop_test.cpp (127.0.0.2 to
// 127.0.0.6).
const QString kFrozenAddress = "127.0.0.10";

// What extraction allows a server: 5 s per statement plus the 10 s margin of the connection's
// read time-out for the statement in flight when the server froze, then 5 s for the connect of
// each database after it. The bound adds room for a loaded machine.
constexpr int kStatementSeconds = 5 + 10;
constexpr int kConnectSeconds = 5;
constexpr int kSlackSeconds = 10;
constexpr int kBoundSeconds = kStatementSeconds + kConnectSeconds + kSlackSeconds;
// Waiting statements yield every 50 ms; the rest is room for a loaded machine.
constexpr qint64 kLongestWithoutYieldMilliseconds = 2000;

// Thaws the server when it goes, and at the latest well past the bound, so that a run that
// hangs still ends and fails the test rather than hanging it.
class ThawGuard {
  public:
    explicit ThawGuard(testing::ScratchServer& server) : server_(server) {
        thread_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            ended_.wait_for(lock, std::chrono::seconds(3 * kBoundSeconds),
                            [this] { return done_; });
            server_.thaw();
        });
    }
    ~ThawGuard() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }
    ThawGuard(const ThawGuard&) = delete;
    ThawGuard& operator=(const ThawGuard&) = delete;

  private:
    testing::ScratchServer& server_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

TEST(ExtractFrozenServer, RunGivesUpWithinTheBoundAndGoesOnWithTheNextDatabase) {
    testing::ScratchServer server(kFrozenAddress);
    QString why;
    ASSERT_TRUE(server.start(why)) << why.toStdString();

    testing::ExtractionProject project(server.login(), {"qv_shop", "qv_other"},
                                       testing::EverythingDocumented());
    WatchingDisplay display;
    project.session().reporter().setDisplay(display);
    QElapsedTimer sinceFreeze;
    // The first object stored: the counting pass is over and the extraction pass under way.
    display.onItem = [&](const QString& item) {
        if (!sinceFreeze.isValid() && item.startsWith("qv_shop..")) {
            server.freeze();
            sinceFreeze.start();
        }
    };
    // The window's events run while a statement waits for the frozen server: the longest
    // time between two yields after the freeze stays far below a statement's 15 s.
    qint64 lastYield = 0;
    qint64 longestWithoutYield = 0;
    display.onYield = [&] {
        if (!sinceFreeze.isValid()) return;
        const qint64 now = sinceFreeze.elapsed();
        longestWithoutYield = std::max(longestWithoutYield, now - lastYield);
        lastYield = now;
    };
    RunOutcome outcome;
    {
        const ThawGuard thaw(server);
        outcome = project.extract();
    }
    ASSERT_TRUE(sinceFreeze.isValid()) << "the run never reached a table of qv_shop";
    EXPECT_LT(sinceFreeze.elapsed(), kBoundSeconds * 1000);
    EXPECT_LT(longestWithoutYield, kLongestWithoutYieldMilliseconds);

    const QString log = project.logText();
    // One statement waits for the frozen server and is reported; nothing else is sent to it.
    EXPECT_EQ(log.count("\t\tERROR: SQL Server error: Query timeout expired\r\n"), 1)
        << log.toStdString();
    EXPECT_FALSE(log.contains("Connection not open")) << log.toStdString();
    EXPECT_TRUE(
        log.contains("\tThe server stopped answering: the rest of database 'qv_shop' is "
                     "not extracted\r\n**Data extraction completed for database "
                     "'qv_shop'**"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("Extracting data from database 'qv_other'"));
    EXPECT_TRUE(log.contains("ERROR: Cannot open the SQL Server database qv_other"));
    EXPECT_TRUE(log.contains("**Data extraction completed for database 'qv_other'**"));
    ASSERT_FALSE(outcome.errors.isEmpty());
    EXPECT_TRUE(outcome.errors.first().contains("Query timeout expired"))
        << outcome.errors.join("\n").toStdString();
    EXPECT_EQ(display.statuses.last(), "Extraction finished with " +
                                           QString::number(outcome.errorCount()) +
                                           " errors; see the log");
}

}  // namespace
}  // namespace quorvane
