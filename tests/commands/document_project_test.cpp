// Create Documentation as both front ends run it: the output folder, the log, the whole site.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include "commands/document_project.h"
#include "commands/run_lock.h"
#include "common/parse_seed.h"
#include "common/test_context.h"

namespace quorvane::testing {
namespace {

// Every file below folder, as paths relative to it.
QStringList FilesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The object pages that the object page writers will add: links to them stay open meanwhile.
bool IsObjectPage(const QString& target) {
    static const QRegularExpression objectPage(
        "^Database_\\d+_(Tables|Views|StoredProcedures|Functions|Triggers|Table_\\d+|View_\\d+|"
        "StoredProcedure_\\d+|Function_\\d+|Trigger_\\d+)\\.htm$");
    return objectPage.match(target).hasMatch();
}

TEST(DocumentProject, NoParseBuildsNothing) {
    TestContext t;
    t.display().errorsBox = "old";
    EXPECT_EQ(DocumentProject(t.session(), {"Shop", t.project(), 0}).outputFolder, QString());
    EXPECT_TRUE(t.display().errorsBox.isEmpty());
    EXPECT_FALSE(QDir(t.path("Reports")).exists());
    EXPECT_FALSE(QDir(t.path("Logs")).exists());
}

TEST(DocumentProject, DefaultColoursFillOnlyEmptyFields) {
    ProjectSettings settings;
    settings.ReportTableBodyFGColour = "red";
    FillDefaultReportColours(settings);
    EXPECT_EQ(settings.ReportTableHeaderFGColour, "#000000");
    EXPECT_EQ(settings.ReportTableHeaderBGColour, "#8888DD");
    EXPECT_EQ(settings.ReportTableBodyFGColour, "red");
    EXPECT_EQ(settings.ReportTableBodyBGColour, "#BBBBDD");
}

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
    ASSERT_EQ(folder, t.path("Reports/___x"));
    EXPECT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();

    // Nothing outside the output folder but the DataStore, the run lock and the run's log.
    QStringList outside;
    for (const QString& file : FilesBelow(t.folder()))
        if (!file.startsWith("Reports/___x/") && !file.startsWith("DataStore.mdb") &&
            file != kRunLockFileName)
            outside << file;
    EXPECT_EQ(outside, QStringList{"Logs/___x_DocGeneration_Log.txt"});
    const QStringList written = FilesBelow(folder);
    for (const QString& name :
         QStringList{"___x.rtf", "___x.hhp", "___x.chm", "___x_a_b.txt",
                     QString::fromUtf8("___x_Ωmega #1.txt"), "Default.htm", "Introduction.htm"})
        EXPECT_TRUE(written.contains(name)) << name.toStdString();

    const QString database =
        ReadFileText(folder + "/Database_" + QString::number(slashed) + ".htm");
    EXPECT_TRUE(database.contains("<h1>Database a/b</h1>"));
    EXPECT_TRUE(database.contains("&lt;b&gt;&amp;amp;</a>"));
    const QString navigation = ReadFileText(folder + "/Databases.htm");
    EXPECT_TRUE(navigation.contains("<p>srv &lt;1&gt;<br>"));
    EXPECT_TRUE(navigation.contains("title=\"HTML Report for Project ../x\""));
    EXPECT_TRUE(navigation.contains("<a href=\"___x_%CE%A9mega%20%231.txt\""));
    EXPECT_TRUE(navigation.contains(">&#937;mega #1</a>"));
    EXPECT_TRUE(ReadFileText(folder + "/___x.rtf").contains("project ../x\\par"));

    // Every link of every page names a file of the folder, but for the object pages to come.
    static const QRegularExpression link("(?:href|src)=\"([^\"]*)\"");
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

}  // namespace
}  // namespace quorvane::testing
