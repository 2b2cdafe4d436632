/*
 * Checks the constants and flags a fresh session starts with, two small helpers (connection
 * version flags and progress steps), and that StartUp narrows the DataStore's file mode.
 * TestContext gives each test its own program folder holding a DataStore, so the cases do not
 * share files. The StartUp cases change the file's mode with chmod before the call, then read it
 * back with stat and check which log, if any, recorded the change.
 */
#include "commands/session.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "commands/startup.h"
#include "common/test_context.h"
#include "datastore/datastore_file.h"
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
    // A fresh session has no log file open until a run starts one.
    EXPECT_TRUE(test.reporter().currentLogFile().isEmpty());
}

TEST(Session, ConnectionVersionFlagsSetExactlyOne) {
    // Each pair is a connection version ID and the single flag index it must set. IDs 0 to 4 map
    // to their own index; any other value, such as 5, -1 or 99, falls back to index 1.
    const std::pair<qint32, size_t> cases[] = {{0, 0}, {1, 1}, {2, 2},  {3, 3},
                                               {4, 4}, {5, 1}, {-1, 1}, {99, 1}};
    // One flags array is reused across all cases, so each call must also clear the flag the
    // previous call set.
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
    // With maximum 10 and value 8, a step of 3 is rejected whole rather than cut to 2.
    IncrementProgress(display, 3);  // would reach 11: unchanged, not clamped
    EXPECT_EQ(display.value, 8);
    IncrementProgress(display, 2);  // reaches the maximum exactly
    EXPECT_EQ(display.value, 10);
    EXPECT_EQ(display.yields, 4) << "every call yields once";
}

// A DataStore copied in from elsewhere keeps the mode it had there; start-up makes it
// owner-only and says so in the run's log, or in Error.log before any run.
TEST(StartUpTest, ADataStoreOthersCanReadIsMadeOwnerOnlyAndTheLogSaysSo) {
    // runLogOpen decides where the note is expected: in the run's log if one is open, otherwise in
    // Error.log. noted says whether the line should appear at all.
    struct Case {
        const char* name;
        mode_t mode;
        bool runLogOpen;
        bool noted;
    };
    const Case cases[] = {{"readable by all, before any run", 0644, false, true},
                          {"writable by the group, during a run", 0660, true, true},
                          {"already owner-only", 0600, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestContext test;
        const QString file = test.path(kDataStoreFileName);
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.mode), 0);
        const QString log = c.runLogOpen ? test.startLog() : test.path("Error.log");
        StartUp(test.session(), "ModuleQuorvane");

        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        // The old mode is printed in octal after a literal 0, so 0644 gives "mode 0644". Lines in
        // the log end with CRLF.
        const QString line =
            "The file " + file + " could be read or written by other users (mode 0" +
            QString::number(c.mode, 8) + "); it is now readable by its owner only (mode 0600)\r\n";
        EXPECT_EQ(testing::ReadFileText(log).contains(line), c.noted)
            << testing::ReadFileText(log).toStdString();
        // The mode change is only logged: it raises no errors box and no message.
        EXPECT_EQ(test.display().errorsBox, QString());
        EXPECT_TRUE(test.display().messages.isEmpty());
    }
}

}  // namespace
}  // namespace quorvane
