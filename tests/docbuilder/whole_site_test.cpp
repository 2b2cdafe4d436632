// A whole site built with every kind documented and every output on, checked as its readers
// meet it: every link of the pages, of their drawings and of the help contents and index leads
// to a page and anchor that exist, a word processor reads the RTF report, and the compiled help
// file holds every page.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include "build_fixture.h"
#include "docbuilder/markup_escaping.h"
#include "documentation_fixture.h"

namespace quorvane::testing {
namespace {

const QString kProject = QStringLiteral("Shop & Co");

struct BuiltSite {
    QString folder;
    QStringList pages;  // every page written
};

BuiltSite BuildWholeSite(TestContext& t) {
    ParseSeed seed(t.dataStore(), kProject);
    SeedDocumentationFixture(t, seed);
    ProjectSettings settings = AllKindsProject(kProject);
    settings.DocumentTableColumnDescriptions = true;
    settings.ColourCodeSource = true;
    settings.DocumentDiagrams = true;
    t.project() = settings;
    DocBuilderClass builder(t.dataStore(), t.project());
    const QString folder = BuildSite(t, seed.parseID(), {true, true, true}, &builder);
    EXPECT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();
    return {folder, builder.FilesCreated()};
}

// A page's text with its numeric character references read back into characters.
QString ReadPage(const QString& path) {
    static const QRegularExpression reference(QStringLiteral("&#(\\d+);"));
    const QString bytes = ReadFileText(path);
    QString text;
    qsizetype copied = 0;
    for (auto it = reference.globalMatch(bytes); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        text += bytes.mid(copied, match.capturedStart() - copied);
        const char32_t point = match.captured(1).toUInt();
        text += QString::fromUcs4(&point, 1);
        copied = match.capturedEnd();
    }
    return text + bytes.mid(copied);
}

// The link targets of a page, a drawing, a contents or an index file, as written.
QStringList LinkTargets(const QString& text) {
    static const QRegularExpression link(
        QStringLiteral("(?:href|src|data)=\"([^\"]*)\"|<param name=\"Local\" value=\"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);
    QStringList targets;
    for (auto it = link.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        targets << (match.hasCaptured(1) ? match.captured(1) : match.captured(2));
    }
    return targets;
}

TEST(WholeSite, EveryLinkLeadsToAPageAndAnchorThatExist) {
    TestContext t;
    const BuiltSite site = BuildWholeSite(t);
    QSet<QString> linked;
    QStringList broken;
    const auto follow = [&](const QString& from, const QString& target) {
        if (target.startsWith("http://") || target.startsWith("https://")) return;
        const QString file = QUrl::fromPercentEncoding(target.section('#', 0, 0).toUtf8());
        const QString anchor = QUrl::fromPercentEncoding(target.section('#', 1).toUtf8());
        const QString path = site.folder + '/' + file;
        if (!QFileInfo::exists(path)) {
            broken << from + " -> " + target;
            return;
        }
        linked.insert(file);
        if (!anchor.isEmpty() &&
            !ReadPage(path).contains("<a name=\"" + EscapeHTML(anchor) + "\">")) {
            broken << from + " -> " + target + " (no such anchor)";
        }
    };
    QDirIterator files(site.folder, {"*.htm", "*.svg", "*.hhc", "*.hhk"}, QDir::Files);
    while (files.hasNext()) {
        const QString from = files.next();
        for (const QString& target : LinkTargets(ReadPage(from))) follow(files.fileName(), target);
    }
    // The links of the search index end its entries: [kind, "name", place, "comment", "link"].
    static const QRegularExpression indexLink(QStringLiteral(",\"([^\"\\\\]*)\"\\]"));
    qsizetype indexLinks = 0;
    for (auto it = indexLink.globalMatch(ReadFileText(site.folder + "/SearchIndex.js"));
         it.hasNext(); ++indexLinks) {
        follow("SearchIndex.js", it.next().captured(1));
    }
    EXPECT_GT(indexLinks, 0);
    EXPECT_TRUE(broken.isEmpty()) << broken.join('\n').toStdString();
    // And no page is out of reach: each one but the entry page is the target of a link.
    for (const QString& page : site.pages) {
        if (page == "Default.htm") continue;
        EXPECT_TRUE(linked.contains(page)) << page.toStdString();
    }
}

TEST(WholeSite, WordProcessorReadsEveryObjectOfTheRtfReport) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (soffice.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "soffice and pdftotext are installed by scripts/install-deps";
    TestContext t;
    const BuiltSite site = BuildWholeSite(t);

    // A profile of its own, so that no other office instance can take the conversion over.
    QProcess convert;
    convert.start(
        soffice,
        {"-env:UserInstallation=" + QUrl::fromLocalFile(t.path("office")).toString(), "--headless",
         "--convert-to", "pdf", "--outdir", t.path("pdf"), site.folder + '/' + kProject + ".rtf"});
    ASSERT_TRUE(convert.waitForFinished(180'000)) << "soffice did not finish";
    const QString pdf = t.path("pdf/" + kProject + ".pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf)) << convert.readAllStandardError().toStdString();
    QProcess text;
    text.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(60'000));
    const QString report = QString::fromUtf8(text.readAllStandardOutput());

    for (const FixtureDatabase& database : DocumentationFixture()) {
        QStringList names;
        for (const FixtureTable& table : database.tables) names << table.name;
        for (const FixtureView& view : database.views) names << view.name;
        for (const FixtureRoutine& routine : database.routines) names << routine.name;
        for (const QString& name : names) EXPECT_TRUE(report.contains(name)) << name.toStdString();
    }
}

TEST(WholeSite, CompiledHelpFileHoldsEveryPage) {
    if (QStandardPaths::findExecutable("chmcmd").isEmpty() ||
        QStandardPaths::findExecutable("chmls").isEmpty())
        GTEST_SKIP() << "chmcmd and chmls are installed by scripts/install-deps";
    TestContext t;
    const BuiltSite site = BuildWholeSite(t);
    QProcess chmls;
    chmls.start("chmls", {"list", site.folder + '/' + kProject + ".chm"});
    ASSERT_TRUE(chmls.waitForFinished(60'000));
    const QString listing = QString::fromUtf8(chmls.readAllStandardOutput());
    for (const QString& page : site.pages)
        EXPECT_TRUE(listing.contains(" /" + page + "\n")) << page.toStdString();
}

}  // namespace
}  // namespace quorvane::testing
