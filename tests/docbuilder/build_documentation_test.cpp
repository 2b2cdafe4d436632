// The build driver: its steps, status and log lines, progress, and the HTML Help compile.
#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cerrno>

#include "build_fixture.h"

namespace quorvane::testing {
namespace {

// What the recording compiler leaves as the help file.
enum class HelpFile {
    None,
    // A real one when chmcmd is installed (chmls, from the same package, then checks it), a
    // stand-in otherwise.
    Compiled,
    // A few bytes, as from a compiler that ran out of disk.
    Truncated,
    // Compiled, but the compiler then exits with an error.
    CompiledThenFailed,
};

// Installs an executable hhc in the program folder that records its working folder and
// arguments, and leaves the help file the project file names as told.
void InstallRecordingCompiler(TestContext& t, HelpFile helpFile) {
    const QString path = t.path("hhc");
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > \"$(dirname \"$0\")/"
        "hhc-call.txt\"\n"
        "cp Databases.htm \"$(dirname \"$0\")/hhc-navigation.htm\"\n");
    if (helpFile == HelpFile::Compiled || helpFile == HelpFile::CompiledThenFailed) {
        script.write(
            "if command -v chmcmd >/dev/null; then chmcmd --no-html-scan \"$1\" >/dev/null 2>&1;"
            " else printf compiled > \"$(basename \"$1\" .hhp).chm\"; fi\n");
    }
    if (helpFile == HelpFile::Truncated)
        script.write("printf 'ITSF\\003' > \"$(basename \"$1\" .hhp).chm\"\n");
    if (helpFile == HelpFile::CompiledThenFailed) script.write("exit 3\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The log's own lines: no DataStore command lines, no page lines, no error blocks. The
// compiler's folder has a name of its own in every build: it reads ".htmlhelp-*" here.
QStringList StepLines(const QString& log) {
    static const QRegularExpression compilerFolder(QStringLiteral("/\\.htmlhelp-[^/]+/"));
    QStringList steps;
    for (const QString& line : log.split("\r\n")) {
        if (line.isEmpty() || line.startsWith('\t') || line.startsWith("Creating file") ||
            line.startsWith("Documentation for project"))
            continue;
        steps << QString(line).replace(compilerFolder, QStringLiteral("/.htmlhelp-*/"));
    }
    return steps;
}

TEST(BuildDocumentation, StepsInOrderWithTheirStatusAndLogLines) {
    TestContext t;
    InstallRecordingCompiler(t, HelpFile::Compiled);
    ParseSeed seed(t.dataStore(), "Shop");
    seed.database("Sales", seed.connection("srv"));
    ProjectSettings settings;
    settings.ProjectName = "Shop";
    settings.DocumentTables = true;
    settings.DocumentViews = true;
    t.project() = settings;
    QStringList calls;
    ObjectPageBuilders pages;
    pages.CreateTablesListAndTablesPages = [&](DocBuilderClass&) { calls << "tables"; };
    pages.CreateViewsListAndTablesPages = [&](DocBuilderClass&) { calls << "views"; };
    pages.CreateStoredProceduresListAndTablesPages = [&](DocBuilderClass&) { calls << "routines"; };
    pages.CreateEventsListAndEventPages = [&](DocBuilderClass&) { calls << "events"; };
    DocBuilderClass builder(t.dataStore(), t.project(), pages);
    const QString folder = BuildSite(t, seed.parseID(), {true, true, true}, &builder);

    EXPECT_EQ(calls, (QStringList{"tables", "views"}));
    EXPECT_EQ(builder.FilesCreated(),
              (QStringList{"Default.htm", "Databases.htm", "Database_1.htm", "Introduction.htm"}));
    EXPECT_EQ(StepLines(ReadFileText(t.reporter().currentLogFile())),
              (QStringList{
                  "Building documentation for project Shop",
                  "Building databases documentation",
                  "Building tables documentation",
                  "Building views documentation",
                  "Building of stored procedure documentation skipped due to project settings",
                  "Building of triggers documentation skipped due to project settings",
                  "Building of events documentation skipped due to project settings",
                  "Building of indexes documentation skipped due to project settings",
                  "Building search page",
                  "Building project HTML Help documentation",
                  "Building content for HTML Help project file Shop.hhp",
                  "Building content for HTML Help index file Shop.hhk",
                  "Building content for HTML Help table of contents file Shop.hhc",
                  "Compiling project HTML Help documentation. Command used: " + t.path("hhc") +
                      " \"" + folder + "/.htmlhelp-*/Shop.hhp\"",
                  "**Documentation generation completed for project 'Shop'**",
              }));
    EXPECT_EQ(
        t.display().statuses,
        (QStringList{"Building documentation for project Shop", "Building databases documentation",
                     "Building tables documentation", "Building views documentation",
                     "Building search page", "Building project HTML Help documentation",
                     "Building content for HTML Help project file Shop.hhp",
                     "Building content for HTML Help index file Shop.hhk",
                     "Building content for HTML Help table of contents file Shop.hhc",
                     "Compiling project HTML Help documentation"}));
    EXPECT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();
    const QString rtf = ReadFileText(folder + "/Shop.rtf");
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_TRUE(rtf.endsWith("MySQL Documentation for project Shop\\par\r\n}\r\n"));
}

TEST(BuildDocumentation, ProgressRangeFromTheObjectCount) {
    struct Case {
        const char* name;
        bool seedObjects;
        bool htmlHelp;
        double maximum, finalValue;
    };
    const Case cases[] = {
        // 2 databases: 13 + 14 objects = 27; helpShare 3, compileShare 11 (10.8), step 1 (0.6).
        // Table, view, routine and event pages advance the bar by 1 each (24), trigger pages do
        // not.
        {"27 objects with HTML Help", true, true, 41, 40},
        {"27 objects", true, false, 27, 24},
        {"nothing to document: the range stays", false, true, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestContext t;
        InstallRecordingCompiler(t, HelpFile::Compiled);
        ParseSeed seed(t.dataStore(), "Shop");
        const qint32 connection = seed.connection("srv");
        if (c.seedObjects) {
            for (const qint32 db :
                 {seed.database("a", connection), seed.database("b", connection)}) {
                qint32 table = 0;
                for (int i = 0; i < 5; ++i) table = seed.table(db, "t" + QString::number(i));
                for (int i = 0; i < 3; ++i) seed.view(db, "v" + QString::number(i));
                for (int i = 0; i < 3; ++i) seed.routine(db, "r" + QString::number(i), i == 0);
                seed.trigger(table, "tr");
                seed.event(db, {"e"});
            }
            seed.trigger(1, "second trigger");  // 27th
        }
        t.project() = AllKindsProject("Shop");
        DocBuilderClass builder(t.dataStore(), t.project());
        BuildSite(t, seed.parseID(), {c.htmlHelp, false, false}, &builder);
        EXPECT_EQ(builder.CountDatabaseSpecificObjects(), c.seedObjects ? 27 : 0);
        EXPECT_EQ(builder.CountServerSpecificObjects(), 0);
        EXPECT_EQ(t.display().maximum, c.maximum);
        EXPECT_EQ(t.display().value, c.finalValue);
    }
}

// Trigger pages move no progress, but a database of thousands of triggers must not freeze the
// window: each page lets it repaint.
TEST(BuildDocumentation, TriggerPagesLetTheWindowRepaintWithoutMovingTheBar) {
    const auto build = [](bool triggerWriter) {
        TestContext t;
        ParseSeed seed(t.dataStore(), "Shop");
        const qint32 table = seed.table(seed.database("a", seed.connection("srv")), "t");
        for (const char* trigger : {"tr1", "tr2", "tr3"}) seed.trigger(table, trigger);
        t.project() = AllKindsProject("Shop");
        ObjectPageBuilders pages;
        if (triggerWriter)
            pages.CreateTriggersListAndTablesPages =
                DefaultObjectPageBuilders().CreateTriggersListAndTablesPages;
        DocBuilderClass builder(t.dataStore(), t.project(), pages);
        BuildSite(t, seed.parseID(), {}, &builder);
        return std::make_pair(t.display().yields, t.display().value);
    };
    const auto [yieldsWithout, valueWithout] = build(false);
    const auto [yieldsWith, valueWith] = build(true);
    EXPECT_EQ(yieldsWith - yieldsWithout, 3);
    EXPECT_EQ(valueWith, valueWithout);
}

// A database's tables section of the RTF report goes into the report in parts once it is long;
// the report holds it whole, once and in order, as if written at the end.
TEST(BuildDocumentation, ALongTablesSectionGoesIntoTheRtfReportInParts) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");
    const qint32 database = seed.database("shop", seed.connection("srv"));
    // Names of 600,000 characters: each table's rows take the section past a part's length.
    const QStringList markers = {"first_table_", "second_table_", "third_table_"};
    for (const QString& marker : markers) seed.table(database, marker + QString(600'000, 'x'));
    t.project() = AllKindsProject("Shop");
    const QString folder = BuildSite(t, seed.parseID(), {false, false, true});
    EXPECT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();

    const QString rtf = ReadFileText(folder + "/Shop.rtf");
    EXPECT_EQ(rtf.count("shop Tables \\par"), 1);
    qsizetype previous = -1;
    for (const QString& marker : markers) {
        SCOPED_TRACE(marker.toStdString());
        EXPECT_EQ(rtf.count(marker), 1);
        EXPECT_GT(rtf.indexOf(marker), previous);
        previous = rtf.indexOf(marker);
    }
    EXPECT_LT(previous, rtf.indexOf("shop Views \\par"));
    EXPECT_TRUE(rtf.endsWith("}\r\n"));
}

TEST(BuildDocumentation, HelpCompilerRunsWithArgumentsInTheOutputFolder) {
    struct Case {
        const char* name;
        HelpFile helpFile;
        const char* reported;  // in the errors box; empty for none
    };
    const Case cases[] = {
        {"help file written", HelpFile::Compiled, ""},
        {"no help file although the compiler exits 0", HelpFile::None, "did not produce"},
        {"a help file, but the compiler exits with an error", HelpFile::CompiledThenFailed,
         "did not produce %1/My Shop.chm (exit code 3; see My Shop_HTMLHelpLog.txt)"},
        {"a help file that holds no pages", HelpFile::Truncated,
         "did not produce %1/My Shop.chm (exit code 0, it does not hold Default.htm (0 files "
         "listed by chmls); see My Shop_HTMLHelpLog.txt)"}};
    const bool canReadHelpFiles = !QStandardPaths::findExecutable("chmls").isEmpty();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.helpFile == HelpFile::Truncated && !canReadHelpFiles) continue;
        TestContext t;
        InstallRecordingCompiler(t, c.helpFile);
        ParseSeed seed(t.dataStore(), "My Shop");
        t.project() = AllKindsProject("My Shop");
        const QString folder = BuildSite(t, seed.parseID(), {true, true, true});
        // One argument, blank and all, in a folder of its own inside the output folder, which
        // is gone once the build ends.
        const QStringList call = ReadFileText(t.path("hhc-call.txt")).split('\n');
        ASSERT_EQ(call.size(), 3);
        const QString compilerFolder = call[1].section('/', 0, -2);
        EXPECT_EQ(call[0], QFileInfo(folder).canonicalFilePath() + '/' +
                               QFileInfo(compilerFolder).fileName());
        EXPECT_EQ(QFileInfo(compilerFolder).path(), folder);
        EXPECT_EQ(call[1], compilerFolder + "/My Shop.hhp");
        EXPECT_FALSE(QFileInfo::exists(compilerFolder));
        EXPECT_EQ(QFileInfo(folder + "/My Shop.chm").exists(), c.helpFile == HelpFile::Compiled);
        // The help file's navigation page links no report file beside the site: they are not
        // inside the help file.
        const QString siteNavigation = ReadFileText(folder + "/Databases.htm");
        const QString helpNavigation = ReadFileText(t.path("hhc-navigation.htm"));
        for (const char* report : {"My%20Shop.chm", "My%20Shop.rtf", "Text Reports:"}) {
            EXPECT_TRUE(siteNavigation.contains(report)) << report;
            EXPECT_FALSE(helpNavigation.contains(report)) << report;
        }
        EXPECT_TRUE(helpNavigation.contains("<a href=\"Introduction.htm\""));
        if (*c.reported == '\0') {
            EXPECT_FALSE(t.display().errorsBox.contains("did not produce"))
                << t.display().errorsBox.toStdString();
        } else {
            EXPECT_TRUE(t.display().errorsBox.contains(QString(c.reported).arg(folder)))
                << t.display().errorsBox.toStdString();
        }
        EXPECT_TRUE(ReadFileText(t.reporter().currentLogFile())
                        .contains("**Documentation generation completed for project 'My Shop'**"));
    }
}

TEST(BuildDocumentation, HelpCompilerPastItsTimeLimitIsEndedAndTheCompileFails) {
    TestContext t;
    // A compiler that hangs: it notes its process ID, leaves a partial help file and sleeps.
    QFile script(t.path("hhc"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        "#!/bin/sh\necho $$ > \"$(dirname \"$0\")/hhc.pid\"\n"
        "printf partial > \"$(basename \"$1\" .hhp).chm\"\nexec sleep 600\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ParseSeed seed(t.dataStore(), "Shop");
    t.project() = AllKindsProject("Shop");
    DocBuilderClass builder(t.dataStore(), t.project());
    builder.SetHTMLHelpCompileTimeLimit({std::chrono::seconds(1), std::chrono::seconds(0)});
    const QString folder = BuildSite(t, seed.parseID(), {true, false, false}, &builder);

    EXPECT_TRUE(t.display().errorsBox.contains(
        "The HTML Help compiler did not produce " + folder +
        "/Shop.chm (it was ended after running for 1 second; see Shop_HTMLHelpLog.txt)"))
        << t.display().errorsBox.toStdString();
    const pid_t compiler = ReadFileText(t.path("hhc.pid")).trimmed().toInt();
    ASSERT_GT(compiler, 0);
    EXPECT_EQ(::kill(compiler, 0), -1) << "the compiler still runs";
    EXPECT_EQ(errno, ESRCH);
    EXPECT_FALSE(QFileInfo::exists(folder + "/Shop.chm"));
    EXPECT_TRUE(ReadFileText(t.reporter().currentLogFile())
                    .contains("**Documentation generation completed for project 'Shop'**"));
}

TEST(HTMLHelpCompileTimeLimit, GrowsWithEveryHundredPagesBegun) {
    const HTMLHelpCompileTimeLimit limit;
    struct Case {
        qsizetype pages;
        qint64 minutes;
    };
    const Case cases[] = {{0, 5}, {1, 6}, {100, 6}, {101, 7}, {2500, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        EXPECT_EQ(limit.For(c.pages), std::chrono::minutes(c.minutes));
    }
    EXPECT_EQ(DurationText(std::chrono::minutes(1)), "1 minute");
    EXPECT_EQ(DurationText(std::chrono::minutes(30)), "30 minutes");
    EXPECT_EQ(DurationText(std::chrono::milliseconds(90'000)), "90 seconds");
    EXPECT_EQ(DurationText(std::chrono::milliseconds(250)), "0.25 seconds");
}

TEST(BuildDocumentation, CompiledHelpFileHoldsEveryPage) {
    if (QStandardPaths::findExecutable("chmcmd").isEmpty() ||
        QStandardPaths::findExecutable("chmls").isEmpty())
        GTEST_SKIP() << "chmcmd and chmls are installed by scripts/install-deps";
    TestContext t;
    // A blank in the project name must reach the compiler inside one file name.
    ParseSeed seed(t.dataStore(), "My Shop");
    const qint32 db = seed.database(QString::fromUtf8("Ωmega"), seed.connection("srv"));
    seed.table(db, "orders");
    t.project() = AllKindsProject("My Shop");
    DocBuilderClass builder(t.dataStore(), t.project());
    const QString folder = BuildSite(t, seed.parseID(), {true, true, true}, &builder);
    ASSERT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();

    QProcess chmls;
    chmls.start("chmls", {"list", folder + "/My Shop.chm"});
    ASSERT_TRUE(chmls.waitForFinished());
    const QString listing = QString::fromUtf8(chmls.readAllStandardOutput());
    // The frame, the database page, the table page and the five list pages.
    ASSERT_EQ(builder.FilesCreated().size(), 10);
    ASSERT_TRUE(builder.FilesCreated().contains("Database_1_Table_1.htm"));
    for (const QString& page : builder.FilesCreated())
        EXPECT_TRUE(listing.contains(" /" + page + "\n")) << page.toStdString();
}

}  // namespace
}  // namespace quorvane::testing
