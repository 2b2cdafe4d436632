#include "commands/session.h"

#include <gtest/gtest.h>

#include "common/test_context.h"
#include "extract/extraction_errors.h"
#include "support/display.h"
#include "support/product.h"

namespace quorvane {
namespace {

TEST(Session, SettingsAtStart) {
    testing::TestContext test;
    EXPECT_EQ(kAppTitle, "Quorvane");
    EXPECT_EQ(AppVersion(), "1.0");
    EXPECT_TRUE(test.dataStore().enhancedLogging());
    EXPECT_EQ(kMySQLVersionMajor, 5);
    EXPECT_EQ(kMySQLVersionMinor, 1);
    EXPECT_TRUE(UpdateCheckPage().endsWith("?Code=Quorvane&Version=1.0"));
    EXPECT_EQ(test.dataStore().connectionString(),
              "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + test.folder() + "/DataStore.mdb;");
    EXPECT_TRUE(test.reporter().currentLogFile().isEmpty());
}

TEST(Session, ConnectionVersionFlagsSetExactlyOne) {
    const std::pair<qint32, size_t> cases[] = {{0, 0}, {1, 1}, {2, 2},  {3, 3},
                                               {4, 4}, {5, 1}, {-1, 1}, {99, 1}};
    ConnectionVersionFlags flags{};
    for (const auto& [id, flag] : cases) {
        SetConnectionVersionFlags(flags, id);
        ConnectionVersionFlags expected{};
        expected[flag] = true;
        EXPECT_EQ(flags, expected) << "version " << id;
    }
}

TEST(Session, IncrementProgressNeverPassesTheMaximum) {
    testing::RecordingDisplay display;
    display.maximum = 10;
    IncrementProgress(display, 4);
    IncrementProgress(display, 4);
    EXPECT_EQ(display.value, 8);
    IncrementProgress(display, 3);  // would reach 11: unchanged, not clamped
    EXPECT_EQ(display.value, 8);
    IncrementProgress(display, 2);  // reaches the maximum exactly
    EXPECT_EQ(display.value, 10);
    EXPECT_EQ(display.yields, 4) << "every call yields once";
}

}  // namespace
}  // namespace quorvane
