// quorvane document, run as the real executable over a seeded program folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include "commands/run_lock.h"
#include "common/parse_seed.h"
#include "common/quorvane_program.h"
#include "common/test_context.h"
#include "datastore/datastore_class.h"

namespace quorvane::testing {
namespace {

using CommandRun = ProgramRun;

// Runs the document command over the test's program folder with no standard input. A non-empty
// path replaces PATH for the run, to hide or fake the programs the command calls.
CommandRun Document(const TestContext& t, const QStringList& arguments, const QString& path = {}) {
    return RunQuorvane(t.folder(), QStringList{"document"} + arguments, {}, path);
}

TEST(DocumentCommand, ChoosesTheParseAndReportsTheOutcome) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");
    seed.database("Sales", seed.connection("srv"));
    // The first parse is the older one; newerParse adds a later one, which the command documents
    // by default.
    const qint32 older = seed.parseID();
    seed.newerParse();
    // A second project, whose parse must be refused when it is named for Shop.
    ParseSeed other(t.dataStore(), "Other");
    const QString folder = t.path("Reports/Shop");
    // Introduction.htm shows the day of the documented parse, which is what tells the cases apart.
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
        {"unknown project", {"Nope"}, 2, {}},
        {"another project's parse", {"Shop", "--parse", QString::number(other.parseID())}, 2, {}},
        {"newest parse by default", {"Shop"}, 0, "1 April 2024"},
        {"the parse asked for", {"Shop", "--parse", QString::number(older)}, 0, "5 March 2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed before each case, so its presence shows what this run wrote and not what an
        // earlier case left.
        QFile::remove(introduction);
        const CommandRun run = Document(t, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // A successful run prints only the report folder and a newline, and a refused run prints
        // nothing.
        EXPECT_EQ(run.out, c.exitCode == 0 ? folder + "\n" : QString());
        EXPECT_EQ(QFile::exists(introduction), !c.parseDay.isEmpty());
        if (!c.parseDay.isEmpty()) {
            EXPECT_TRUE(ReadFileText(introduction).contains(c.parseDay));
        }
    }
}

// Shop's first parse is clean and its newer one has three extraction errors. Lone's only parse
// gets a null error count, which the command reads as an extraction that did not finish.
TEST(DocumentCommand, WithoutAParseIDSkipsParsesWhoseExtractionHadErrors) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");  // clean, 5 March 2024
    const qint32 failed = seed.newerParse(3);
    ParseSeed unfinished(t.dataStore(), "Lone");
    ConnectedDataStore(t.dataStore())
        .ExecuteSQL("UPDATE t_Parses SET ExtractionErrorCount = Null WHERE ParseID = " +
                    QString::number(unfinished.parseID()));

    // By default the failed newest parse is skipped with a warning on standard error, and the
    // clean older one is documented, still with exit code 0.
    CommandRun run = Document(t, {"Shop"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("parse of project 'Shop', " + QString::number(failed) +
                                 ", is not documented: its extraction had 3 error(s)"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("documenting parse " + QString::number(seed.parseID())));
    EXPECT_TRUE(ReadFileText(t.path("Reports/Shop/Introduction.htm")).contains("5 March 2024"));

    // Asked for by its ID, the failed parse is documented all the same.
    run = Document(t, {"Shop", "--parse", QString::number(failed)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(ReadFileText(t.path("Reports/Shop/Introduction.htm")).contains("1 April 2024"));

    // No parse to fall back on: refused, naming the parse and the way to document it anyway.
    run = Document(t, {"Lone"});
    // With nothing clean to fall back on, the run exits 1, writes no report folder and names the
    // --parse option with the ID that would force it.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    const QString id = QString::number(unfinished.parseID());
    EXPECT_TRUE(run.err.contains("the newest parse of project 'Lone', " + id +
                                 ", is not documented: its extraction did not finish"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("--parse " + id)) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(t.path("Reports/Lone")));
}

// A run that failed prints no output folder, as a good run does, and exits 1.
TEST(DocumentCommand, FailsWhenTheHelpFileCannotBeMade) {
    struct Case {
        const char* name;
        const char* compiler;  // the script installed as the program folder's hhc; none if null
        bool systemPath;       // false: nothing on the PATH, so no chmcmd either
        const char* error;
    };
    const Case cases[] = {
        {"no compiler at all", nullptr, false, "No HTML Help compiler was found"},
        {"a help file cut short", "#!/bin/sh\nprintf ITSF > Shop.chm\n", true,
         "it does not hold Default.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cut-short case needs the system PATH and is skipped where chmls cannot be found on
        // it.
        if (c.systemPath && QStandardPaths::findExecutable("chmls").isEmpty()) continue;
        TestContext t;
        ParseSeed seed(t.dataStore(), "Shop");
        // Turns on HTML Help output for the project, so the run goes on to compile a help file.
        ASSERT_TRUE(
            ConnectedDataStore(t.dataStore())
                .ExecuteSQL("UPDATE t_Projects SET HTMLHelpOutput = True WHERE ProjectID = " +
                            QString::number(seed.projectID())));
        // Writes the stub compiler as hhc in the program folder, executable by its owner only. The
        // stub writes a short Shop.chm in its working directory.
        if (c.compiler) {
            QFile script(t.path("hhc"));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(c.compiler);
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The no-compiler case gets a PATH naming a folder that does not exist, so it finds no
        // program there.
        const CommandRun run =
            Document(t, {"Shop"}, c.systemPath ? QString() : t.path("no-such-folder"));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, QString());
        EXPECT_TRUE(run.err.contains(c.error)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("the documentation finished with")) << run.err.toStdString();
        // The help project file is still written before compiling fails, but no .chm is left
        // behind.
        EXPECT_TRUE(QFile::exists(t.path("Reports/Shop/Shop.hhp")));
        EXPECT_FALSE(QFile::exists(t.path("Reports/Shop/Shop.chm")));
    }
}

// The command line shows a refusal as it shows errors: on stderr, with exit code 1.
TEST(DocumentCommand, RefusedWhileAnotherRunHoldsTheProgramFolder) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");
    // Takes the program folder's run lock in this test process as an extraction of Shop. On
    // success the returned variant holds the lock, which stays held while other is in scope.
    const auto other = RunLock::take(t.session(), "Extract Data", "Shop");
    ASSERT_TRUE(std::holds_alternative<RunLock>(other));
    const CommandRun run = Document(t, {"Shop"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    // The refusal names the folder, the holder's run and project, and its process ID. That ID is
    // this test's own, because the lock was taken here.
    EXPECT_TRUE(
        run.err.contains("Create Documentation cannot start: another run is in progress in " +
                         t.folder() + ": Extract Data of project 'Shop' (process ID " +
                         QString::number(QCoreApplication::applicationPid())))
        << run.err.toStdString();
    // The run is refused before anything is written, so no report folder exists.
    EXPECT_FALSE(QFile::exists(t.path("Reports/Shop")));
}

}  // namespace
}  // namespace quorvane::testing
