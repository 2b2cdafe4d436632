/*
 * Checks the AppContext that a fresh TestContext starts with, how SetConnectionVersionFlags maps a
 * connection version to its flag, and how IncrementProgress moves a display's progress value.
 */
#include "app/context.h"

#include <gtest/gtest.h>

#include "common/test_context.h"

namespace quorvane {
namespace {

TEST(Context, SettingsAtStart) {
    testing::TestContext test;
    const AppContext& c = test.context();
    EXPECT_EQ(c.AppTitle, "Quorvane");
    EXPECT_EQ(c.AppVersion, "1.0");
    EXPECT_TRUE(c.EnhancedLogging);
    EXPECT_EQ(c.MySQLVersionMajor, 5);
    EXPECT_EQ(c.MySQLVersionMinor, 1);
    // The update-check query ends with the product code and the "major.minor" version.
    EXPECT_TRUE(c.UpdateCheckPage.endsWith("?Code=Quorvane&Version=1.0"));
    EXPECT_EQ(c.DataStoreConnectionString,
              "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + test.folder() + "/DataStore.mdb;");
    // Before any connection version is set, all five flags are false.
    EXPECT_EQ(c.ConnectionVersionFlags, (std::array<bool, 5>{}));
}

TEST(Context, ConnectionVersionFlagsSetExactlyOne) {
    testing::TestContext test;
    // Each pair is a connection version and the only flag it should set. Versions 0 to 4 set their
    // own flag, and 5, -1 and 99 all fall to flag 1.
    const std::pair<qint32, size_t> cases[] = {{0, 0}, {1, 1}, {2, 2},  {3, 3},
                                               {4, 4}, {5, 1}, {-1, 1}, {99, 1}};
    for (const auto& [id, flag] : cases) {
        SetConnectionVersionFlags(test.context(), id);
        // A fresh array each time proves that the earlier call's flag was cleared, not merely that
        // the new one was set.
        std::array<bool, 5> expected{};
        expected[flag] = true;
        EXPECT_EQ(test.context().ConnectionVersionFlags, expected) << "version " << id;
    }
}

TEST(Context, IncrementProgressNeverPassesTheMaximum) {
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
