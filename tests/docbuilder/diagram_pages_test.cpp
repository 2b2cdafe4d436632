// The diagrams in a built site: a table page's "Diagram" section, the Diagrams page of each
// database and its navigation link, the build step that writes them and its yields.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "build_fixture.h"
#include "docbuilder/object_pages.h"

namespace quorvane::testing {
namespace {

// Database and table ids from SeedShop, used to build page and image file names.
struct ShopSeed {
    qint32 database = 0;
    qint32 customers = 0, orders = 0, notes = 0;
};

// customers <- orders by one key; notes joined by nothing.
ShopSeed SeedShop(ParseSeed& seed) {
    ShopSeed shop;
    shop.database = seed.database("Sales", seed.connection("srv"));
    shop.customers = seed.table(shop.database, "customers", {}, "PRIMARY");
    // The key column of customers; orders.customer_id refers to it through the relationship below.
    const qint32 customerID = seed.column(shop.customers, {"id", "int(11)", 11, false, true});
    shop.orders = seed.table(shop.database, "orders", {}, "PRIMARY");
    seed.column(shop.orders, {"id", "int(11)", 11, false, true});
    const qint32 customerOfOrder = seed.column(shop.orders, {"customer_id"});
    seed.relationship(customerID, customerOfOrder, "PRIMARY", "fk_order_customer");
    // Nothing joins notes, so it forms no group and has no diagram.
    shop.notes = seed.table(shop.database, "notes");
    seed.column(shop.notes, {"text", "text", 0});
    return shop;
}

ProjectSettings DiagramsProject(bool diagrams) {
    ProjectSettings settings = AllKindsProject("Shop");
    settings.DocumentDiagrams = diagrams;
    return settings;
}

// Table pages are named from the database id and the table id; ReadFileText is given that path.
QString TablePage(const QString& folder, qint32 database, qint32 table) {
    return ReadFileText(folder + "/Database_" + QString::number(database) + "_Table_" +
                        QString::number(table) + ".htm");
}

TEST(DiagramPages, TablePagesEndWithTheirDiagram) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");
    const ShopSeed shop = SeedShop(seed);
    t.project() = DiagramsProject(true);
    const QString folder = BuildSite(t, seed.parseID());
    EXPECT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();

    // The image file takes the table page's name with .svg in place of .htm.
    const QString svg = "Database_" + QString::number(shop.database) + "_Table_" +
                        QString::number(shop.orders) + ".svg";
    const QString body = PageBody(TablePage(folder, shop.database, shop.orders));
    const qsizetype diagram = body.indexOf("<h2>Diagram</h2>");
    // The Diagram section must come after Relationships; searching from diagram onwards keeps the
    // image check inside that section.
    EXPECT_GT(diagram, body.indexOf("<h2>Relationships</h2>"));
    EXPECT_TRUE(body.mid(diagram).contains("<object type=\"image/svg+xml\" data=\"" + svg + "\""))
        << body.mid(diagram).toStdString();
    EXPECT_TRUE(ReadFileText(folder + '/' + svg).contains("<svg"));
    // A table that no key joins has no diagram.
    EXPECT_FALSE(TablePage(folder, shop.database, shop.notes).contains("Diagram"));

    const QString page =
        ReadFileText(folder + "/Database_" + QString::number(shop.database) + "_Diagrams.htm");
    // customers and orders are joined, so they form one group of two; notes goes under the tables
    // without relationships.
    EXPECT_TRUE(page.contains("<h2>Group 1: 2 tables</h2>"));
    EXPECT_TRUE(
        page.contains("data=\"Database_" + QString::number(shop.database) + "_Diagram_1.svg\""));
    EXPECT_TRUE(page.contains("<h2>Tables without relationships</h2>\r\n<p><a href=\"Database_" +
                              QString::number(shop.database) + "_Table_" +
                              QString::number(shop.notes) + ".htm\">notes</a></p>"));
}

TEST(DiagramPages, NothingDrawnWhenTheProjectDrawsNoDiagrams) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");
    const ShopSeed shop = SeedShop(seed);
    t.project() = DiagramsProject(false);
    const QString folder = BuildSite(t, seed.parseID());
    EXPECT_FALSE(TablePage(folder, shop.database, shop.orders).contains("Diagram"));
    // Neither pages nor images of diagrams may exist when the project turns diagrams off.
    EXPECT_TRUE(QDir(folder).entryList({"*Diagram*", "*.svg"}, QDir::Files).isEmpty());
}

TEST(DiagramPages, NavigationLinksTheDiagramsPage) {
    struct Case {
        const char* what;
        bool tables;
        bool diagrams;
        bool databaseHasTables;
        bool linked;
    };
    // The link and the page appear only when tables and diagrams are both documented and the
    // database has a table.
    const std::vector<Case> cases = {
        {"tables and diagrams documented", true, true, true, true},
        {"diagrams off", true, false, true, false},
        {"tables not documented", false, true, true, false},
        {"a database without tables", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestContext t;
        ParseSeed seed(t.dataStore(), "Shop");
        const qint32 database = seed.database("Sales", seed.connection("srv"));
        if (c.databaseHasTables) seed.column(seed.table(database, "t"), {"id"});
        t.project() = DiagramsProject(c.diagrams);
        t.project().DocumentTables = c.tables;
        const QString folder = BuildSite(t, seed.parseID());
        const QString page = "Database_" + QString::number(database) + "_Diagrams.htm";
        // The whole link is matched, including its indent and line breaks, so a change in the
        // navigation markup fails this test.
        EXPECT_EQ(ReadFileText(folder + "/Databases.htm")
                      .contains(" &nbsp;&nbsp; <a href=\"" + page +
                                "\" target=\"mainFrame\">\r\nDiagrams</a><br>\r\n"),
                  c.linked);
        EXPECT_EQ(QFileInfo::exists(folder + '/' + page), c.linked);
    }
}

// A database of more diagrams than a page holds shows them on pages of their own, listed on
// the Diagrams page and linking back to it; each diagram is on one page.
TEST(DiagramPages, ManyDiagramsGoOnPagesOfTheirOwn) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");
    const qint32 database = seed.database("Sales", seed.connection("srv"));
    // Each pair ai and bi joined by one key is one group and one diagram; at 20 per page, 45
    // diagrams fill pages of 20, 20 and 5.
    const int groups = 45;  // pages of 20, 20 and 5
    for (int g = 0; g < groups; ++g) {
        const QString n = QString::number(g);
        const qint32 key =
            seed.column(seed.table(database, "a" + n), {"id", "int(11)", 11, false, true});
        seed.relationship(key, seed.column(seed.table(database, "b" + n), {"a_id"}), "PRIMARY",
                          "fk" + n);
    }
    t.project() = DiagramsProject(true);
    const QString folder = BuildSite(t, seed.parseID());
    const QString prefix = "Database_" + QString::number(database);
    const QString list = ReadFileText(folder + '/' + prefix + "_Diagrams.htm");
    // With more diagrams than one page holds, the Diagrams page only lists the pages and embeds
    // none.
    EXPECT_FALSE(list.contains("<object"));
    QSet<QString> drawn;
    // Captures the file named in each data attribute; it is static, so it is compiled once.
    static const QRegularExpression svg(QStringLiteral("data=\"([^\"]+)\""));
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QString file = prefix + "_Diagrams_" + QString::number(page) + ".htm";
        EXPECT_TRUE(
            list.contains("<a href=\"" + file + "\">Page " + QString::number(page) + "</a>"));
        const QString text = ReadFileText(folder + '/' + file);
        EXPECT_TRUE(text.contains("<a href=\"" + prefix + "_Diagrams.htm\">All diagrams</a>"));
        EXPECT_EQ(text.contains("Next page"), page < 3);
        qsizetype onPage = 0;
        for (auto it = svg.globalMatch(text); it.hasNext(); ++onPage)
            drawn.insert(it.next().captured(1));
        EXPECT_EQ(onPage, page < 3 ? 20 : 5);
    }
    // Exactly three pages; a fourth would mean the split was wrong.
    EXPECT_FALSE(QFileInfo::exists(folder + '/' + prefix + "_Diagrams_4.htm"));
    EXPECT_EQ(drawn.size(), groups);
}

// The Diagrams step comes after the tables, with its status and log line, and lets the window
// repaint once per diagram it draws.
TEST(DiagramPages, BuildStepAfterTheTablesYieldingPerDiagram) {
    // The tables writer is replaced by a no-op so that its yields do not count. The diagrams
    // writer is installed only when asked for, so the difference in yields comes from diagrams
    // alone.
    const auto build = [](bool diagramsWriter, int& yields) {
        TestContext t;
        ParseSeed seed(t.dataStore(), "Shop");
        SeedShop(seed);
        // A second group: two more diagrams in all with the first.
        const qint32 database = seed.database("Other", seed.connection("srv"));
        const qint32 a = seed.column(seed.table(database, "a"), {"id", "int(11)", 11, false, true});
        seed.relationship(a, seed.column(seed.table(database, "b"), {"a_id"}), "PRIMARY", "fk");
        t.project() = DiagramsProject(true);
        ObjectPageBuilders pages;
        pages.CreateTablesListAndTablesPages = [](DocBuilderClass&) {};
        if (diagramsWriter) pages.CreateDiagramsPages = &CreateDiagramsPages;
        DocBuilderClass builder(t.dataStore(), t.project(), pages);
        BuildSite(t, seed.parseID(), {}, &builder);
        yields = t.display().yields;
        return t.display().statuses;
    };
    int without = 0, with = 0;
    build(false, without);
    const QStringList statuses = build(true, with);
    // One diagram for each of the two groups (customers with orders, and a with b) gives two more
    // yields.
    EXPECT_EQ(with - without, 2);
    const qsizetype tables = statuses.indexOf("Building tables documentation");
    // The tables status still appears because only the writer was replaced; the diagrams status
    // must follow it directly.
    EXPECT_EQ(statuses.value(tables + 1), "Building diagrams documentation");
}

}  // namespace
}  // namespace quorvane::testing
