// Page skeleton, file writing with its failure reports, and the table markup.
#include <gtest/gtest.h>

#include <QFile>

#include "common/test_context.h"
#include "docbuilder/doc_builder_class.h"

namespace quorvane::testing {
namespace {

// In the expected pages, the title and heading are HTML-escaped, header HTML goes into the head
// unchanged, and footer HTML follows the body. Without body tags, the heading, footer and body
// elements are all left out, but the header stays.
TEST(PageOutput, PageSkeletonWithAndWithoutBodyTags) {
    struct Case {
        const char* name;
        QString header, footer;
        bool bodyTags;
        QString expected;
    };
    const QString body = "<p>x</p>\r\n";  // a body ending in CRLF gets one more
    const Case cases[] = {
        {"plain page", "", "", true,
         "<html>\r\n<head>\r\n<title>T &lt;1&gt; &amp;</title>\r\n</head>\r\n<body>\r\n"
         "<h1>H &lt;b&gt;</h1>\r\n<p>x</p>\r\n\r\n</body>\r\n</html>\r\n"},
        {"header and footer HTML as written", "<link rel=\"x\">", "<hr><i>f</i>", true,
         "<html>\r\n<head>\r\n<title>T &lt;1&gt; &amp;</title>\r\n<link rel=\"x\">\r\n"
         "</head>\r\n<body>\r\n<h1>H &lt;b&gt;</h1>\r\n<p>x</p>\r\n\r\n<hr><i>f</i>\r\n"
         "</body>\r\n</html>\r\n"},
        {"no body tags: no heading, no footer", "<link rel=\"x\">", "<hr>", false,
         "<html>\r\n<head>\r\n<title>T &lt;1&gt; &amp;</title>\r\n<link rel=\"x\">\r\n"
         "</head>\r\n<p>x</p>\r\n\r\n</html>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh context per case, so each case writes its own p.htm and log.
        TestContext t;
        t.startLog();
        t.project().ReportHeaderHTML = c.header;
        t.project().ReportFooterHTML = c.footer;
        DocBuilderClass builder(t.dataStore(), t.project());
        builder.CreatePage("T <1> &", t.folder(), "p.htm", "H <b>", body, c.bodyTags);
        EXPECT_EQ(ReadFileText(t.path("p.htm")), c.expected);
        // Only the file name is recorded, not the folder.
        EXPECT_EQ(builder.FilesCreated(), QStringList{"p.htm"});
        // The log line quotes the heading unescaped, "H <b>", unlike the page itself.
        EXPECT_TRUE(ReadFileText(t.reporter().currentLogFile())
                        .contains("Creating file " + t.folder() + "/p.htm (H <b>)\r\n"));
    }
}

TEST(PageOutput, PagesAreAsciiWithCharacterReferences) {
    TestContext t;
    t.startLog();
    DocBuilderClass builder(t.dataStore(), t.project());
    // Non-ASCII text is expected as decimal character references: Ω is U+03A9 = 937; 顧 and 客 are
    // 39015 and 23458.
    builder.CreatePage(QString::fromUtf8("Ωmega"), t.folder(), "p.htm", "h",
                       QString::fromUtf8("顧客"), true);
    QFile file(t.path("p.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("<title>&#937;mega</title>"));
    EXPECT_TRUE(bytes.contains("&#39015;&#23458;"));
}

TEST(PageOutput, CreateReplacesAndAppendAddsToTheEnd) {
    TestContext t;
    t.startLog();
    DocBuilderClass builder(t.dataStore(), t.project());
    builder.CreateFile(t.folder(), "r.txt", "old text");
    // Creating a file that exists truncates it, so "old text" is gone before the append.
    builder.CreateFile(t.folder(), "r.txt", "new\r\n");
    builder.AppendFile(t.folder(), "r.txt", "more\r\n");
    EXPECT_EQ(ReadFileText(t.path("r.txt")), "new\r\nmore\r\n");
    EXPECT_TRUE(t.display().errorsBox.isEmpty());
}

TEST(PageOutput, FailedWritesAreReportedAndTheBuildGoesOn) {
    TestContext t;
    const QString log = t.startLog();
    DocBuilderClass builder(t.dataStore(), t.project());
    const QString missing = t.path("missing");

    // The file is absent, so the append fails.
    builder.AppendFile(t.folder(), "absent.txt", "x");
    EXPECT_FALSE(QFile::exists(t.path("absent.txt")));  // appending does not create
    EXPECT_TRUE(t.display().statuses.isEmpty());        // and leaves the status alone
    QString text = ReadFileText(log);
    EXPECT_TRUE(text.contains("ERROR: Problem appending the file: " + t.folder() +
                              "/absent.txt\r\n\tDetails: (2) "));
    EXPECT_TRUE(text.contains("Error Method: AppendFile"));

    // Creating a file in a folder that does not exist fails; unlike the append, it also sets a
    // status line.
    builder.CreateFile(missing, "r.txt", "x");
    EXPECT_EQ(t.display().statuses.value(0), "Problem creating file " + missing + "/r.txt");
    text = ReadFileText(log);
    EXPECT_TRUE(text.contains("ERROR: Problem creating the file: " + missing +
                              "/r.txt\r\n\tDetails: (2) "));
    EXPECT_TRUE(text.contains("Error Task: Creating File"));

    // Same missing folder, so CreatePage fails to write; the test checks that the file name is
    // still recorded.
    builder.CreatePage("T", missing, "p.htm", "H", "b", true);
    EXPECT_EQ(builder.FilesCreated(), QStringList{"p.htm"});  // recorded though not written
    EXPECT_TRUE(ReadFileText(log).contains("Error Method: CreatePage"));
    // One "See log file" note for each of the three failed writes.
    EXPECT_EQ(t.display().errorsBox.count("See log file"), 3);
}

TEST(TableMarkup, LinesWithTheProjectColours) {
    TestContext t;
    ProjectSettings& project = t.project();
    project.ReportTableHeaderFGColour = "#000000";
    project.ReportTableHeaderBGColour = "#8888DD";
    project.ReportTableBodyFGColour = "red";
    project.ReportTableBodyBGColour = "#BBBBDD";
    // The builder is const, and the project colour is changed after construction at 790. The later
    // assertion therefore expects the builder to read the colours from the project when each cell
    // is made.
    const DocBuilderClass builder(t.dataStore(), t.project());
    const QString opener =
        "<p align=\"left\"><table border=\"0\" cellpadding=\"2\" cellspacing=\"2\" width=\"";
    // Without a width, the opener uses 100%.
    EXPECT_EQ(builder.GetHTMLTableOpener(), opener + "100%\">\r\n");
    EXPECT_EQ(builder.GetHTMLTableOpenerWithWidth(60), opener + "60%\">\r\n");
    EXPECT_EQ(builder.GetHTMLTableRowOpener(), "\t<tr>\r\n");
    EXPECT_EQ(builder.GetHTMLTableRowCloser(), "\t</tr>\r\n");
    EXPECT_EQ(builder.GetHTMLTableCloser(), "</table></p>\r\n");
    EXPECT_EQ(builder.GetHTMLTableHeaderCell("<b>Name</b>", false),
              "\t\t<td bgcolor=\"#8888DD\" align=\"left\" valign=\"top\"><font "
              "color=\"#000000\"><b>Name</b></font></td>\r\n");
    EXPECT_EQ(builder.GetHTMLTableBodyCell("&nbsp;", true),
              "\t\t<td bgcolor=\"#BBBBDD\" align=\"left\" valign=\"top\" NoWrap><font "
              "color=\"red\">&nbsp;</font></td>\r\n");

    // The value's quote is expected as &quot; inside bgcolor, so the rest stays part of that
    // attribute's value.
    project.ReportTableBodyBGColour = "x\" onclick=\"y";  // a colour cannot open an attribute
    EXPECT_TRUE(builder.GetHTMLTableBodyCell("c", false).contains("bgcolor=\"x&quot; onclick"));
}

}  // namespace
}  // namespace quorvane::testing
