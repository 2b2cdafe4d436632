// quorvane document, run as the real executable over a seeded program folder.
#include <gtest/gtest.h>

#include <QProcess>

#include "common/parse_seed.h"
#include "common/test_context.h"
#include "datastore/datastore_class.h"

namespace quorvane::testing {
namespace {

struct CommandRun {
    int exitCode;
    QString out;
};

CommandRun Document(const TestContext& t, const QStringList& arguments, const QString& path = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUORVANE_HOME", t.folder());
    if (!path.isNull()) env.insert("PATH", path);
    process.setProcessEnvironment(env);
    process.start(QUORVANE_BINARY, QStringList{"document"} + arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

TEST(DocumentCommand, ChoosesTheParseAndReportsTheOutcome) {
    TestContext t;
    ParseSeed seed(t.context(), "Shop");
    seed.database("Sales", seed.connection("srv"));
    const qint32 older = seed.parseID();
    seed.newerParse();
    ParseSeed other(t.context(), "Other");
    const QString folder = t.path("Reports/Shop");
    const QString introduction = folder + "/Introduction.htm";

    struct Case {
        const char* name;
        QStringList arguments;
        int exitCode;
        QString parseDay;  // in the summary of the parse documented; empty when none was
    };
    const Case cases[] = {
        {"no project name", {}, 2, {}},
        {"parse ID not a number", {"Shop", "--parse", "x"}, 2, {}},
        {"unknown project", {"Nope"}, 1, {}},
        {"another project's parse", {"Shop", "--parse", QString::number(other.parseID())}, 1, {}},
        {"newest parse by default", {"Shop"}, 0, "1 April 2024"},
        {"the parse asked for", {"Shop", "--parse", QString::number(older)}, 0, "5 March 2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(introduction);
        const CommandRun run = Document(t, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, c.exitCode == 0 ? folder + "\n" : QString());
        EXPECT_EQ(QFile::exists(introduction), !c.parseDay.isEmpty());
        if (!c.parseDay.isEmpty()) {
            EXPECT_TRUE(ReadFileText(introduction).contains(c.parseDay));
        }
    }
}

TEST(DocumentCommand, FailsWhenTheHelpFileCannotBeMade) {
    TestContext t;
    ParseSeed seed(t.context(), "Shop");
    ASSERT_TRUE(ConnectedDataStore(t.context())
                    .ExecuteSQL("UPDATE t_Projects SET HTMLHelpOutput = True WHERE ProjectID = " +
                                QString::number(seed.projectID())));
    // No compiler on the PATH and none in the program folder.
    const CommandRun run = Document(t, {"Shop"}, t.path("no-such-folder"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(QFile::exists(t.path("Reports/Shop/Shop.hhp")));
}

}  // namespace
}  // namespace quorvane::testing
