// Create Documentation as both front ends run it: the output folder, the log, the whole site.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include "commands/document_project.h"
#include "commands/extract_project.h"
#include "commands/project_output_folder.h"
#include "commands/run_lock.h"
#include "common/parse_seed.h"
#include "common/test_context.h"
#include "docbuilder/output_names.h"
#include "platform/text_file.h"
#include "support/text_functions.h"

namespace quorvane::testing {
namespace {

// Every file below folder, as paths relative to it.
QStringList FilesBelow(const QString& folder) {
    // QDir::Hidden is needed to see the dot-named leftovers planted by the rerun test. QDir::Files
    // lists files only, so a folder shows only through the files inside it. Sorting lets lists be
    // compared with EXPECT_EQ.
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The object pages that the object page writers will add: links to them stay open meanwhile.
bool IsObjectPage(const QString& target) {
    // The pattern is anchored at both ends. "Database_3_Tables.htm" and "Database_3_Table_12.htm"
    // match, but a name with anything extra does not.
    static const QRegularExpression objectPage(
        "^Database_\\d+_(Tables|Views|StoredProcedures|Functions|Triggers|Table_\\d+|View_\\d+|"
        "StoredProcedure_\\d+|Function_\\d+|Trigger_\\d+)\\.htm$");
    return objectPage.match(target).hasMatch();
}

// Parse ID 0 documents nothing: the output folder comes back empty. The stale "old" in the errors
// box shows that the box is still cleared, and neither Reports nor Logs is created.
TEST(DocumentProject, NoParseBuildsNothing) {
    TestContext t;
    t.display().errorsBox = "old";
    EXPECT_EQ(DocumentProject(t.session(), {"Shop", t.project(), 0}).outputFolder, QString());
    EXPECT_TRUE(t.display().errorsBox.isEmpty());
    EXPECT_FALSE(QDir(t.path("Reports")).exists());
    EXPECT_FALSE(QDir(t.path("Logs")).exists());
}

// Only empty colour fields get their defaults: the body foreground set to "red" keeps its value.
TEST(DocumentProject, DefaultColoursFillOnlyEmptyFields) {
    ProjectSettings settings;
    settings.ReportTableBodyFGColour = "red";
    FillDefaultReportColours(settings);
    EXPECT_EQ(settings.ReportTableHeaderFGColour, "#000000");
    EXPECT_EQ(settings.ReportTableHeaderBGColour, "#8888DD");
    EXPECT_EQ(settings.ReportTableBodyFGColour, "red");
    EXPECT_EQ(settings.ReportTableBodyBGColour, "#BBBBDD");
}

// The project name "../x", a database named "a/b", the markup-like table name "<b>&amp;" and a
// non-ASCII database name all test that names neither escape the output folder nor lose their
// displayed text.
TEST(DocumentProject, UnsafeNamesStayInTheOutputFolderAndShowAsWritten) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "../x");
    const qint32 slashed = seed.database("a/b", seed.connection("srv <1>"));
    const qint32 greek = seed.database(QString::fromUtf8("Ωmega #1"), seed.connection("srv2"));
    seed.table(slashed, "<b>&amp;");
    seed.view(greek, "v");
    ProjectSettings settings = AllKindsProject("../x");
    settings.HTMLHelpOutput = true;
    settings.TextOutput = true;
    settings.RTFOutput = true;

    const QString folder =
        DocumentProject(t.session(), {"../x", settings, seed.parseID()}).outputFolder;
    const QString stem = SafeFileName("../x");
    // SafeFileName turns "../x" into a stem beginning with three underscores, x and a tilde, so
    // the ".." and "/" cannot climb out of Reports.
    ASSERT_TRUE(stem.startsWith("___x~")) << stem.toStdString();
    ASSERT_EQ(folder, t.path("Reports/" + stem));
    EXPECT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();

    // Nothing outside the output folder but the DataStore, the run lock and the run's log.
    QStringList outside;
    // Walks the whole program folder and gathers every file that is not in the report folder, the
    // DataStore or the run lock. Only the run's log may remain.
    for (const QString& file : FilesBelow(t.folder()))
        if (!file.startsWith("Reports/" + stem + "/") && !file.startsWith("DataStore.mdb") &&
            file != kRunLockFileName)
            outside << file;
    EXPECT_EQ(outside, QStringList{"Logs/" + SafeFileName("../x_DocGeneration_Log") + ".txt"});
    const QStringList written = FilesBelow(folder);
    const QString greekReport = SafeFileName(QString::fromUtf8("../x_Ωmega #1")) + ".txt";
    for (const QString& name :
         QStringList{stem + ".rtf", stem + ".hhp", stem + ".chm", SafeFileName("../x_a/b") + ".txt",
                     greekReport, "Default.htm", "Introduction.htm"})
        EXPECT_TRUE(written.contains(name)) << name.toStdString();

    // The heading shows "a/b" as written. The table name is escaped exactly once, so its "&amp;"
    // appears as "&amp;amp;".
    const QString database =
        ReadFileText(folder + "/Database_" + QString::number(slashed) + ".htm");
    EXPECT_TRUE(database.contains("<h1>Database a/b</h1>"));
    EXPECT_TRUE(database.contains("&lt;b&gt;&amp;amp;</a>"));
    const QString navigation = ReadFileText(folder + "/Databases.htm");
    EXPECT_TRUE(navigation.contains("<p>srv &lt;1&gt;<br>"));
    EXPECT_TRUE(navigation.contains("title=\"HTML Report for Project ../x\""));
    // The link to the Greek database's text report is percent-encoded, while the link text writes
    // Ω as a numeric character reference.
    EXPECT_TRUE(navigation.contains("<a href=\"" + QUrl::toPercentEncoding(greekReport) + "\""));
    EXPECT_TRUE(navigation.contains(">&#937;mega #1</a>"));
    // The RTF writes the project name unchanged, not its safe file-name form.
    EXPECT_TRUE(ReadFileText(folder + "/" + stem + ".rtf").contains("project ../x\\par"));

    // Every link of every page names a file of the folder, but for the object pages to come.
    static const QRegularExpression link("(?:href|src)=\"([^\"]*)\"");
    // Each href or src is percent-decoded before the existence check. External https links and the
    // object pages matched by IsObjectPage are skipped.
    for (const QString& page : written) {
        if (!page.endsWith(".htm")) continue;
        auto matches = link.globalMatch(ReadFileText(folder + "/" + page));
        while (matches.hasNext()) {
            const QString target = QUrl::fromPercentEncoding(matches.next().captured(1).toUtf8());
            if (target.startsWith("https://") || IsObjectPage(target)) continue;
            EXPECT_TRUE(QFile::exists(folder + "/" + target))
                << page.toStdString() << " -> " << target.toStdString();
        }
    }
}

// Documenting again rewrites every file in place of the previous one, and the previous files,
// removed on a thread of their own, are all gone once the run has ended.
TEST(DocumentProject, DocumentingAgainReplacesEveryFileAndLeavesNothingBehind) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Again");
    const qint32 database = seed.database("shop", seed.connection("srv"));
    seed.table(database, "customer");
    ProjectSettings settings = AllKindsProject("Again");
    settings.TextOutput = true;
    settings.RTFOutput = true;
    const DocumentationRequest request{"Again", settings, seed.parseID()};
    const QString folder = DocumentProject(t.session(), request).outputFolder;
    const QStringList firstRun = FilesBelow(folder);
    ASSERT_TRUE(firstRun.contains("Databases.htm"));
    // Every file of the first run is overwritten with "stale" (WriteTextFile returns no error), so
    // the final check can prove the second run rewrote each one.
    for (const QString& file : firstRun) {
        ASSERT_FALSE(
            WriteTextFile(folder + "/" + file, "stale", WriteMode::Replace, TextEncoding::Utf8));
    }
    // What a run stopped part-way leaves goes too; a file that only looks like it, or one being
    // written now, stays.
    const auto plant = [&folder](const QString& name, qint64 secondsAgo) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                                     QFileDevice::FileModificationTime));
    };
    // The first two are an hour old and named like a run's temporary or old files, so they are
    // removed. The future-dated one stays, and ".notes.tmp" lacks the random middle part, so it
    // stays too.
    plant(".Databases.htm.k3x9.tmp", 3600);
    plant(".Again.rtf.1z141z3.old", 3600);
    plant(".Introduction.htm.5b.tmp", -3600);
    plant(".notes.tmp", 3600);
    // The help compiler's folders alike.
    for (const auto& [name, secondsAgo] :
         {std::pair{".htmlhelp-Ab12Cd", 3600}, std::pair{".htmlhelp-Zz99Yy", -3600}}) {
        // The folder's time is set after the file is planted, because adding the file updates the
        // folder's time. times[0] is the access time and times[1] the modification time. The
        // hour-old folder is removed with its contents; the future-dated one stays.
        ASSERT_TRUE(QDir(folder).mkdir(name));
        plant(QString(name) + "/Default.htm", 0);
        const time_t when = QDateTime::currentSecsSinceEpoch() - secondsAgo;
        const timespec times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(
            ::utimensat(AT_FDCWD, QFile::encodeName(folder + "/" + name).constData(), times, 0), 0);
    }
    // The survivors are the first run's names plus the three planted entries that must not be
    // removed.
    const QStringList kept = QStringList(firstRun) << ".Introduction.htm.5b.tmp"
                                                   << ".notes.tmp"
                                                   << ".htmlhelp-Zz99Yy/Default.htm";

    ASSERT_EQ(DocumentProject(t.session(), request).outputFolder, folder);
    EXPECT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();
    QStringList expected = kept;
    expected.sort();
    // Comparing joined strings prints both full lists when they differ.
    EXPECT_EQ(FilesBelow(folder).join(' ').toStdString(), expected.join(' ').toStdString());
    for (const QString& file : firstRun)
        EXPECT_NE(ReadFileText(folder + "/" + file), "stale") << file.toStdString();
}

// The four project names differ only by trailing dots and spaces, yet each must get its own output
// folder.
TEST(DocumentProject, NamesThatMadeSafeWouldMeetKeepTheirOwnFiles) {
    TestContext t;
    QSet<QString> folders;
    for (const char* project : {"Trail", "Trail.", "Trail ", "Trail. "})
        folders.insert(ProjectOutputFolderFor(t.session(), project));
    EXPECT_EQ(folders.size(), 4) << "one output folder a project";

    ParseSeed seed(t.dataStore(), "Trail");
    const qint32 connection = seed.connection("srv");
    // Databases whose names differ only by slash versus backslash must still get separate text
    // reports, each holding only its own table.
    const qint32 slashed = seed.database("qc/x", connection);
    const qint32 backslashed = seed.database("qc\\x", connection);
    seed.table(slashed, "only_in_slashed");
    seed.table(backslashed, "only_in_backslashed");
    ProjectSettings settings = AllKindsProject("Trail");
    settings.TextOutput = true;
    const QString folder =
        DocumentProject(t.session(), {"Trail", settings, seed.parseID()}).outputFolder;
    ASSERT_EQ(folder, t.path("Reports/Trail"));
    EXPECT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();

    const QString slashedReport = ReadFileText(folder + "/" + TextReportFileName("Trail", "qc/x"));
    const QString backslashedReport =
        ReadFileText(folder + "/" + TextReportFileName("Trail", "qc\\x"));
    EXPECT_TRUE(slashedReport.contains("only_in_slashed"));
    EXPECT_FALSE(slashedReport.contains("only_in_backslashed"));
    EXPECT_TRUE(backslashedReport.contains("only_in_backslashed"));
    // Exactly two text reports: neither database's report overwrote the other.
    EXPECT_EQ(FilesBelow(folder).filter(".txt").size(), 2);
}

TEST(DocumentProject, AProjectNameTooLongForAFileNameIsShortened) {
    // 90 characters of 3 bytes each: longer than a file name may be.
    const QString name = QString::fromUtf8("数据库文档项目名称测试").repeated(9).left(90);
    // 64 characters, 192 bytes, which adds to the length of the report name built from the project
    // name.
    const QString database = QString::fromUtf8("客户订单").repeated(16);
    TestContext t;
    ParseSeed seed(t.dataStore(), name);
    ProjectSettings settings = AllKindsProject(name);
    settings.HTMLHelpOutput = true;
    settings.TextOutput = true;
    settings.RTFOutput = true;

    // Extracted while the project has no database yet: no server is needed.
    const RunOutcome extracted =
        ExtractProjectData(t.session(), {seed.projectID(), name, settings});
    EXPECT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();
    seed.table(seed.database(database, seed.connection("srv")), "t");
    const QString folder =
        DocumentProject(t.session(), {name, settings, seed.parseID()}).outputFolder;
    EXPECT_EQ(folder, extracted.outputFolder);
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();

    const QStringList written = FilesBelow(folder);
    for (const QString& file : {ProjectFileName(name, ".rtf"), ProjectFileName(name, ".chm"),
                                TextReportFileName(name, database)})
        EXPECT_TRUE(written.contains(file)) << file.toStdString();
    // Every path component below the program folder, logs included, must fit in 255 UTF-8 bytes.
    for (const QString& file : FilesBelow(t.folder()))
        for (const QString& component : file.split('/'))
            EXPECT_LE(component.toUtf8().size(), 255) << component.toStdString();
    EXPECT_EQ(FilesBelow(t.path("Logs")).size(), 2) << "an extraction log and a build log";
}

}  // namespace
}  // namespace quorvane::testing
