// HTML Help: index items, the project, index and contents texts, and the progress plan.
#include <gtest/gtest.h>

#include "build_fixture.h"
#include "docbuilder/html_help_index.h"
#include "docbuilder/progress_plan.h"

namespace quorvane::testing {
namespace {

// The start shared by the expected index and contents texts: the sitemap preamble, then a Summary
// branch that links the project name, escaped as "Shop &amp; Co", to Introduction.htm. Every line
// ends in CRLF, and the comparisons are exact, so the differing spacing of the Name lines matters.
const QString kHeader =
    "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\r\n"
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<meta name=\"GENERATOR\" content=\"Quorvane\">\r\n"
    "<!-- Sitemap 1.0 -->\r\n"
    "</HEAD><BODY>\r\n"
    "<OBJECT type=\"text/site properties\">\r\n"
    "<param name=\"ImageType\" value=\"Folder\">\r\n"
    "</OBJECT>\r\n"
    "<UL>\r\n"
    "<LI> <OBJECT type=\"text/sitemap\">\r\n"
    "<param name=\"Name\" value=\"Summary\">\r\n"
    "</OBJECT>\r\n"
    "<UL>\r\n"
    "<LI> <OBJECT type=\"text/sitemap\">\r\n"
    "<param name=\"Name\" value=\"Shop &amp; Co\" > \r\n"
    "<param name=\"Local\" value=\"Introduction.htm\">\r\n"
    "</OBJECT>\r\n"
    "</UL>\r\n";
// Closes the outer list that kHeader opened, then the document.
const QString kEnd = "</UL>\r\n</BODY></HTML>\r\n";

// An object entry of index or contents: its Name lines, then its Local line.
QString Entry(const QStringList& names, const QString& local) {
    // Names are inserted as given, so callers pass whatever escaping they expect, e.g.
    // "v&lt;c&gt;".
    QString text = "<LI> <OBJECT type=\"text/sitemap\">\r\n";
    // Each name gets a Name line of its own, ending in a quote, space, ">" and space before the
    // CRLF.
    for (const QString& name : names) text += "<param name=\"Name\" value=\"" + name + "\" > \r\n";
    return text + "<param name=\"Local\" value=\"" + local + "\" > \r\n</OBJECT>\r\n";
}

// Opens a nested <UL> after the object; the caller must close it with "</UL>\r\n" once the
// children are added.
QString Branch(const QString& name, const QString& local) {
    return "<LI> <OBJECT type=\"text/sitemap\">\r\n<param name=\"Name\" value=\"" + name +
           "\">\r\n<param name=\"Local\" value=\"" + local + "\" >\r\n</OBJECT>\r\n<UL>\r\n";
}

// Names, kinds, file names and anchors travel whole, whatever characters they hold.
TEST(HTMLHelp, IndexItemsKeepTheirTextsWhole) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop & Co");
    const qint32 db = seed.database("Sales", seed.connection("srv"));
    // The page name carries the seeded database ID and table 7, matching the item IDs passed
    // below.
    const QString page = "Database_" + QString::number(db) + "_Table_7.htm";
    ObjectPageBuilders pages;
    pages.CreateTablesListAndTablesPages = [&](DocBuilderClass& b) {
        // An empty anchor gives a link to the page with no "#" part.
        b.StoreHTMLHelpIndexContent("a|b", "Table", page, "", db, 7, 0);
        b.StoreHTMLHelpIndexContent("c|", "Column", page, "12", db, 7, 0);
        // The anchor "|k|" is expected as "%7Ck%7C" in the Local link, while the Name lines keep
        // "|" as it is.
        b.StoreHTMLHelpIndexContent("|k|", "Compound Primary Key", page, "|k|", db, 7, 0);
    };
    t.project() = AllKindsProject("Shop & Co");
    DocBuilderClass builder(t.dataStore(), t.project(), pages);
    BuildSite(t, seed.parseID(), {}, &builder);

    // Each index entry carries two Name lines, "name, kind" and "kind: page", and a Local link of
    // the page plus "#anchor" when there is one.
    EXPECT_EQ(builder.GetHTMLHelpIndexFile(),
              kHeader + Entry({"a|b, Table", "Table: " + page}, page) +
                  Entry({"c|, Column", "Column: " + page}, page + "#12") +
                  Entry({"|k|, Compound Primary Key", "Compound Primary Key: " + page},
                        page + "#%7Ck%7C") +
                  kEnd);
    // In the contents, the column entry nests in its own <UL> under the table entry that came
    // before it.
    EXPECT_TRUE(builder.GetHTMLHelpTableOfContentsFile().contains(
        Entry({"a|b"}, page) + "<UL>\r\n" + Entry({"c|"}, page + "#12") + "</UL>\r\n"));
}

TEST(HTMLHelp, ProjectFileListsThePagesWritten) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop & Co");
    seed.database("Sales", seed.connection("srv"));
    t.project() = AllKindsProject("Shop & Co");
    DocBuilderClass builder(t.dataStore(), t.project());
    BuildSite(t, seed.parseID(), {}, &builder);
    // The [Files] section lists the pages in the order the build wrote them. With one empty
    // database (ID 1), each list page of that database is still written.
    EXPECT_EQ(builder.GetHTMLHelpProjectFile(),
              "[Options]\r\n"
              "Compatibility = 1.1 Or later\r\n"
              "Compiled file=Shop & Co.chm\r\n"
              "Contents File = Shop & Co.hhc\r\n"
              "Default topic = Introduction.htm\r\n"
              "Display compile progress=No\r\n"
              "Full-text search=Yes\r\n"
              "Index File = Shop & Co.hhk\r\n"
              "Error log file = Shop & Co_HTMLHelpLog.txt\r\n"
              "Language=0x409 English (United States)\r\n"
              "Title=Shop & Co Help\r\n"
              "[Files]\r\n"
              "Default.htm\r\n"
              "Databases.htm\r\n"
              "Database_1.htm\r\n"
              "Introduction.htm\r\n"
              "Database_1_Tables.htm\r\n"
              "Database_1_Views.htm\r\n"
              "Database_1_StoredProcedures.htm\r\n"
              "Database_1_Functions.htm\r\n"
              "Database_1_Triggers.htm\r\n");
}

TEST(HTMLHelp, ContentsWithoutDatabasesAndIndexOfEveryItem) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop & Co");
    t.project() = AllKindsProject("Shop & Co");
    DocBuilderClass builder(t.dataStore(), t.project());
    // No database is seeded, so the build writes only the summary pages.
    BuildSite(t, seed.parseID(), {}, &builder);
    // An item whose database is not the project's shows in the index only.
    builder.StoreHTMLHelpIndexContent("t1", "Table", "Database_9_Table_7.htm", "", 9, 7, 0);
    // With no databases, the contents hold only the summary part.
    EXPECT_EQ(builder.GetHTMLHelpTableOfContentsFile(), kHeader + kEnd);
    EXPECT_EQ(builder.GetHTMLHelpIndexFile(),
              kHeader +
                  Entry({"t1, Table", "Table: Database_9_Table_7.htm"}, "Database_9_Table_7.htm") +
                  kEnd);
}

TEST(HTMLHelp, IndexEntryAndItsPlaceInTheContents) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop & Co");
    const qint32 db = seed.database("Sales", seed.connection("srv"));
    const QString d = QString::number(db);
    const QString tablePage = "Database_" + d + "_Table_7.htm";
    const QString viewPage = "Database_" + d + "_View_8.htm";
    // The items the table and view writers record, in writing order.
    ObjectPageBuilders pages;
    pages.CreateTablesListAndTablesPages = [&](DocBuilderClass& b) {
        b.StoreHTMLHelpIndexContent("t1", "Table", tablePage, "", db, 7, 0);
        b.StoreHTMLHelpIndexContent("c1", "Column", tablePage, "12", db, 7, 0);
        b.StoreHTMLHelpIndexContent("PK_t1", "Compound Primary Key", tablePage, "PK_t1", db, 7, 0);
    };
    // View items pass 0 where table items pass 7, and 8 where table items pass 0.
    pages.CreateViewsListAndTablesPages = [&](DocBuilderClass& b) {
        b.StoreHTMLHelpIndexContent("v1", "View", viewPage, "", db, 0, 8);
        b.StoreHTMLHelpIndexContent("v<c>", "Column", viewPage, "13", db, 0, 8);
    };
    t.project() = AllKindsProject("Shop & Co");
    DocBuilderClass builder(t.dataStore(), t.project(), pages);
    BuildSite(t, seed.parseID(), {}, &builder);

    const QString index = builder.GetHTMLHelpIndexFile();
    EXPECT_TRUE(
        index.contains(Entry({"t1, Table", "Table: " + tablePage}, tablePage) +
                       Entry({"c1, Column", "Column: " + tablePage}, tablePage + "#12") +
                       Entry({"PK_t1, Compound Primary Key", "Compound Primary Key: " + tablePage},
                             tablePage + "#PK_t1")));

    // The contents nest server, database, kind list, item and its columns. Both the server and
    // database branches link to the database page, and "v<c>" is expected escaped as "v&lt;c&gt;".
    EXPECT_EQ(builder.GetHTMLHelpTableOfContentsFile(),
              kHeader + Branch("srv", "Database_" + d + ".htm") +
                  Branch("Sales", "Database_" + d + ".htm") +
                  Branch("Tables", "Database_" + d + "_Tables.htm") + Entry({"t1"}, tablePage) +
                  "<UL>\r\n" + Entry({"c1"}, tablePage + "#12") + "</UL>\r\n</UL>\r\n" +
                  Branch("Views", "Database_" + d + "_Views.htm") + Entry({"v1"}, viewPage) +
                  "<UL>\r\n" + Entry({"v&lt;c&gt;"}, viewPage + "#13") + "</UL>\r\n</UL>\r\n" +
                  "</UL>\r\n"    // the database
                  "</UL>\r\n" +  // the server
                  kEnd);
}

TEST(ProgressPlan, SharesRoundHalvesToEven) {
    struct Case {
        qint32 total;
        bool htmlHelp;
        qint32 helpShare, compileShare, maximum, step;
    };
    // In the expected values, helpShare is a tenth of total and compileShare is 0.4 of it, e.g. 35
    // gives 3.5, rounded to 4, and 14. maximum is total plus both shares, so 35 + 4 + 14 = 53.
    // Without HTML Help, both shares are 0 and maximum is total.
    const Case cases[] = {
        {25, true, 2, 10, 37, 0},                              // 2.5 -> 2, 0.4 -> 0
        {25, false, 0, 0, 25, 0},    {15, true, 2, 6, 23, 0},  // 1.5 -> 2
        {35, true, 4, 14, 53, 1},                              // 3.5 -> 4, 0.8 -> 1
        {125, true, 12, 50, 187, 2},                           // 12.5 -> 12, 2.4 -> 2
        {0, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Labels any failure with the case's total.
        SCOPED_TRACE(c.total);
        const ProgressPlan plan = PlanProgress(c.total, c.htmlHelp);
        EXPECT_EQ(plan.helpShare, c.helpShare);
        EXPECT_EQ(plan.compileShare, c.compileShare);
        EXPECT_EQ(plan.maximum(), c.maximum);
        EXPECT_EQ(plan.step, c.step);
    }
}

}  // namespace
}  // namespace quorvane::testing
