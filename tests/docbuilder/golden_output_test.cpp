// Whole output folders, built from one parse with odd names and the edge cases of every page
// kind, compared byte for byte with the expected files under tests/golden/documentation (every
// option on) and tests/golden/documentation_plain (descriptions and colour coding off).
// QUORVANE_UPDATE_GOLDEN=1 rewrites them.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <algorithm>

#include "build_fixture.h"
#include "documentation_fixture.h"
#include "platform/text_file.h"

namespace quorvane::testing {
namespace {

const QString kProject = QStringLiteral("Shop & Co");
// The build's "now": the summary page says when the documentation was made.
const QDateTime kBuildTime(QDate(2024, 6, 1), QTime(9, 5, 30));
const QDate kParseDay(2024, 3, 5);

// An hhc in the program folder that writes a small help file and one line of output.
void InstallCompiler(TestContext& t) {
    QFile script(t.path("hhc"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        "#!/bin/sh\n"
        "echo 'Compiled the help project.'\n"
        // A real help file where chmls will check it, so that it lists the pages.
        "if command -v chmcmd >/dev/null; then chmcmd --no-html-scan \"$1\" >/dev/null 2>&1;"
        " else printf compiled > \"$(basename \"$1\" .hhp).chm\"; fi\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Every file of a folder, by its name, as its bytes.
std::map<QString, QByteArray> FolderFiles(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden); it.hasNext();) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly)) files[it.fileName()] = file.readAll();
    }
    return files;
}

// The long dates follow the machine's regional settings; the expected files hold them in the
// C locale's form.
QByteArray WithCLocaleDates(QByteArray bytes) {
    for (const QDate& date : {kBuildTime.date(), kParseDay}) {
        const QByteArray local = EncodeText(QLocale::system().toString(date, QLocale::LongFormat),
                                            TextEncoding::HtmlAscii);
        const QByteArray c =
            EncodeText(QLocale::c().toString(date, QLocale::LongFormat), TextEncoding::HtmlAscii);
        bytes.replace(local, c);
    }
    return bytes;
}

// The first line in which two texts differ, for the failure message.
std::string FirstDifference(const QByteArray& actual, const QByteArray& expected) {
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QByteArray left = a.value(i), right = e.value(i);
        if (left != right) {
            return "line " + std::to_string(i + 1) + ":\n  actual:   " + left.toStdString() +
                   "\n  expected: " + right.toStdString();
        }
    }
    return "same lines";
}

void RewriteGoldenFiles(const QString& goldenFolder, const std::map<QString, QByteArray>& files) {
    QDir golden(goldenFolder);
    golden.mkpath(".");
    for (const QString& stale : golden.entryList(QDir::Files)) golden.remove(stale);
    for (const auto& [name, bytes] : files) {
        QFile file(golden.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
    }
}

// One configuration of the project and the folder holding its expected files.
struct GoldenCase {
    const char* folder;
    void (*configure)(ProjectSettings&);
};

const GoldenCase kGoldenCases[] = {
    // Every output and option on, the default colours.
    {"documentation",
     [](ProjectSettings& settings) {
         settings.HTMLHelpOutput = true;
         settings.TextOutput = true;
         settings.RTFOutput = true;
         settings.RTFShowDescriptions = true;
         settings.ColourCodeSource = true;
         settings.DocumentTableColumnDescriptions = true;
         settings.ReportHeaderHTML = "<meta name=\"robots\" content=\"noindex\">";
         settings.ReportFooterHTML = "<p><small>Internal &amp; confidential</small></p>";
         settings.ReportTableHeaderBGColour = "#8888DD";
         settings.ReportTableHeaderFGColour = "#000000";
         settings.ReportTableBodyBGColour = "#BBBBDD";
         settings.ReportTableBodyFGColour = "#000000";
     }},
    // No descriptions and no colour coding, the RTF report in its plain layout, the user's own
    // colours.
    {"documentation_plain",
     [](ProjectSettings& settings) {
         settings.TextOutput = true;
         settings.RTFOutput = true;
         settings.ReportTableHeaderBGColour = "#204060";
         settings.ReportTableHeaderFGColour = "#FFFFFF";
         settings.ReportTableBodyBGColour = "#F0F0E0";
         settings.ReportTableBodyFGColour = "#303030";
     }},
};

class GoldenOutput : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenOutput, WholeOutputFolderMatchesTheExpectedFiles) {
    const QString goldenFolder = QStringLiteral(QUORVANE_GOLDEN_DIR "/") + GetParam().folder;
    TestContext t;
    InstallCompiler(t);
    ParseSeed seed(t.dataStore(), kProject);
    SeedDocumentationFixture(t, seed);

    ProjectSettings settings = AllKindsProject(kProject);
    GetParam().configure(settings);
    t.project() = settings;

    DocBuilderClass builder(t.dataStore(), t.project());
    builder.SetClock([] { return kBuildTime; });
    const QString folder = t.path("out");
    QDir().mkpath(folder);
    t.startLog("Test_DocGeneration_Log.txt");
    builder.SetDataStoreConnectionString(t.dataStore().connectionString());
    builder.BuildDocumentation(seed.parseID(), folder, settings.HTMLOutput, settings.HTMLHelpOutput,
                               settings.TextOutput, settings.RTFOutput,
                               settings.RTFShowDescriptions, settings.ColourCodeSource);
    ASSERT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();

    std::map<QString, QByteArray> actual = FolderFiles(folder);
    // The compiled help file is the compiler's, not the builder's: it only has to be there.
    const QString helpFile = kProject + ".chm";
    if (settings.HTMLHelpOutput) {
        ASSERT_TRUE(actual.count(helpFile)) << "no compiled help file";
        EXPECT_FALSE(actual[helpFile].isEmpty());
        actual.erase(helpFile);
    }
    for (auto& [name, bytes] : actual) bytes = WithCLocaleDates(bytes);

    if (qEnvironmentVariableIntValue("QUORVANE_UPDATE_GOLDEN") == 1) {
        RewriteGoldenFiles(goldenFolder, actual);
        GTEST_SKIP() << "expected files rewritten in " << goldenFolder.toStdString();
    }

    const std::map<QString, QByteArray> expected = FolderFiles(goldenFolder);
    ASSERT_FALSE(expected.empty()) << "no expected files in " << goldenFolder.toStdString();
    for (const auto& [name, bytes] : expected) {
        const auto found = actual.find(name);
        if (found == actual.end()) {
            ADD_FAILURE() << "missing file: " << name.toStdString();
            continue;
        }
        EXPECT_TRUE(found->second == bytes)
            << name.toStdString() << " differs at " << FirstDifference(found->second, bytes);
    }
    for (const auto& [name, bytes] : actual) {
        EXPECT_TRUE(expected.count(name)) << "extra file: " << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, GoldenOutput, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& info) {
                             return QString(info.param.folder).remove('_').toStdString();
                         });

}  // namespace
}  // namespace quorvane::testing
