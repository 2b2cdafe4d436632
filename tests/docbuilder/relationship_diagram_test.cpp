// The relationship diagrams from a hand-made database: the foreign-key graph (groups,
// neighbourhoods, tables joined by nothing), the dot text's escaping, and drawings read back
// from the SVG that Graphviz makes of them.
#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <map>
#include <set>

#include "docbuilder/diagram_dot.h"
#include "docbuilder/output_names.h"
#include "docbuilder/relationship_graph.h"
#include "platform/graphviz_render.h"

namespace quorvane {
namespace {

using catalogue::Column;
using catalogue::Database;
using catalogue::Relationship;
using catalogue::Table;

// The one database id given to every hand-made database here and to ObjectPageFileName in Page, so
// the links a drawing carries and the page names the tests expect are built from the same number.
constexpr qint32 kDatabaseID = 4;

// Every field is given, the last of them true, and only the id and name vary; each table's first
// column is made here, and so is orders' o5, the column the second pair of lines' fk_l_o refers
// to.
Column KeyColumn(qint32 id, const QString& name) {
    return {id, name, "int(11)", 11, false, false, true};
}
// Only id, name and type are given and every other field keeps its default; customers' name is
// such a column and stays out of its box, while orders' o2 is shown because fk_o_c holds it.
Column PlainColumn(qint32 id, const QString& name) { return {id, name, "int(11)"}; }
// One column pair of the key named key, held by the table it is listed on; pairs sharing a key
// name on one table make one key of several pairs, as fk_l_o does, and such a key is counted and
// drawn as one line.
Relationship Pair(const QString& key, qint32 column, qint32 referencedColumn) {
    return {key, "PRIMARY", column, referencedColumn};
}

// Three groups (customers-orders-lines; alpha-beta; tagged-tags), a table that references
// itself, a table no key joins (its one key references a column no longer stored), a key of two
// column pairs and two keys between the same two tables. Listed out of name order on purpose.
Database ShopDatabase() {
    Database database{kDatabaseID, "shop"};
    // Column ids are the table id with one more digit (orders holds 21, 22 and 25), which shows
    // where each pair points: fk_l_o's 33→21 and 34→25 both reach orders, fk_l_again's 35→21 is a
    // second key to orders, fk_tag's 62→51 reaches tags, and notes' 999 is held by no table.
    database.tables = {
        {3,
         "lines",
         "",
         "PRIMARY",
         "",
         {KeyColumn(31, "l1"), PlainColumn(33, "l3"), PlainColumn(34, "l4"), PlainColumn(35, "l5")},
         {},
         {Pair("fk_l_o", 33, 21), Pair("fk_l_o", 34, 25), Pair("fk_l_again", 35, 21)}},
        {2,
         "orders",
         "",
         "PRIMARY",
         "",
         {KeyColumn(21, "o1"), PlainColumn(22, "o2"), KeyColumn(25, "o5")},
         {},
         {Pair("fk_o_c", 22, 11)}},
        {1, "customers", "", "PRIMARY", "", {KeyColumn(11, "c1"), PlainColumn(12, "name")}},
        {4,
         "staff",
         "",
         "PRIMARY",
         "",
         {KeyColumn(41, "s1"), PlainColumn(42, "boss")},
         {},
         {Pair("fk_boss", 42, 41)}},
        {6,
         "tagged",
         "",
         "PRIMARY",
         "",
         {KeyColumn(61, "g1"), PlainColumn(62, "g2")},
         {},
         {Pair("fk_tag", 62, 51)}},
        {5, "tags", "", "PRIMARY", "", {KeyColumn(51, "t1")}},
        {7, "notes", "", "", "", {PlainColumn(71, "n1")}, {}, {Pair("fk_gone", 71, 999)}},
        {9,
         "beta",
         "",
         "PRIMARY",
         "",
         {KeyColumn(91, "b1"), PlainColumn(92, "a")},
         {},
         {Pair("fk_beta", 92, 81)}},
        {8, "alpha", "", "PRIMARY", "", {KeyColumn(81, "a1")}},
    };
    return database;
}

// Names in the order given, so comparing two lists also checks the order the graph functions
// return tables in.
QStringList Names(const std::vector<const Table*>& tables) {
    QStringList names;
    for (const Table* table : tables) names << table->name;
    return names;
}

// The shop database with its foreign keys and graph. Members are initialised in declaration order,
// so database is filled before keys is built from it and both exist before graph; reordering the
// fields would build from a database not yet made.
struct Graph {
    Database database = ShopDatabase();
    DatabaseForeignKeys keys{database};
    RelationshipGraph graph{database, keys};

    // A linear search by name; an unknown name throws instead of returning, so a misspelt case
    // fails the test and no reference to a missing table is handed back.
    const Table& table(const QString& name) const {
        for (const Table& table : database.tables)
            if (table.name == name) return table;
        throw std::runtime_error("no table " + name.toStdString());
    }
};

// customers-orders-lines has three tables and comes first; alpha-beta and tagged-tags tie at two
// and go by name; staff is a group of one, its key joining it to itself; notes is in no group.
TEST(RelationshipGraph, GroupsLargestFirstThenByName) {
    const Graph g;
    const auto groups = ConnectedComponents(g.graph);
    std::vector<QStringList> names;
    for (const auto& group : groups) names.push_back(Names(group));
    // Breadth-first from each group's first table by name.
    EXPECT_EQ(
        names,
        (std::vector<QStringList>{
            {"customers", "orders", "lines"}, {"alpha", "beta"}, {"tagged", "tags"}, {"staff"}}));
    // notes' only key points at column 999, which no table holds, so no key joins it and it is the
    // one unrelated table; staff, though alone, is not listed here.
    EXPECT_EQ(Names(UnrelatedTables(g.graph)), QStringList{"notes"});
}

TEST(RelationshipGraph, Neighbourhoods) {
    struct Case {
        QString table;
        QStringList referenced;
        QStringList referencing;
        size_t keys;  // the lines of its diagram
    };
    // Neighbours are counted per table, lines per key: lines holds two keys to orders, yet orders
    // lists lines once and counts both keys among its three lines, fk_o_c the third. staff's key
    // to itself is a line but gives it no neighbour.
    const std::vector<Case> cases = {
        {"orders", {"customers"}, {"lines"}, 3},
        {"lines", {"orders"}, {}, 2},  // a key of two column pairs is one line
        {"customers", {}, {"orders"}, 1},
        {"staff", {}, {}, 1},  // its key to itself
        {"notes", {}, {}, 0},
    };
    const Graph g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        const Neighbourhood neighbourhood = NeighbourhoodOf(g.graph, g.table(c.table));
        EXPECT_EQ(Names(neighbourhood.referenced), c.referenced);
        EXPECT_EQ(Names(neighbourhood.referencing), c.referencing);
        // edgesOf counts the keys a table holds and those that reach it, as orders' three show.
        EXPECT_EQ(g.graph.edgesOf(g.table(c.table)).size(), c.keys);
    }
}

// A tree of tables, each row a table and the table its one key references (none for the root).
Database TreeDatabase(const std::vector<std::pair<QString, QString>>& tables) {
    Database database{kDatabaseID, "tree"};
    qint32 id = 0;
    for (const auto& [name, parent] : tables) {
        ++id;
        // Ids run from 1 in row order; each table's key column is id*10 and its parent column
        // id*10+1, so n3, the fourth row, holds columns 40 and 41.
        database.tables.push_back({id,
                                   name,
                                   "",
                                   "PRIMARY",
                                   "",
                                   {KeyColumn(id * 10, "id"), PlainColumn(id * 10 + 1, "parent")}});
    }
    // A second pass, because a row may name a parent listed after it; index n is both the row and
    // its table, as tables were pushed in row order. An empty parent marks a root with no key, and
    // a parent name held by several rows gives one key per match. Worked: n3 (id 4) under n1 (id
    // 2) gets Pair("fk", 41, 20).
    for (size_t n = 0; n < tables.size(); ++n) {
        if (tables[n].second.isEmpty()) continue;
        for (const Table& parent : database.tables)
            if (parent.name == tables[n].second)
                database.tables[n].relationships.push_back(
                    Pair("fk", database.tables[n].id * 10 + 1, parent.id * 10));
    }
    return database;
}

// Parts keep joined tables together; pieces that fit share a part, in the group's order.
TEST(RelationshipGraph, SplitComponentKeepsJoinedTablesTogether) {
    struct Case {
        const char* what;
        Database database;
        size_t limit;
        std::vector<QStringList> parts;
    };
    // n0 is over n1 and n2, n1 over n3 and n4, n2 over n5 and n6, and n3 over n7, so breadth-first
    // order is n0 to n7 by number.
    const std::vector<std::pair<QString, QString>> tree = {{"n0", ""},   {"n1", "n0"}, {"n2", "n0"},
                                                           {"n3", "n1"}, {"n4", "n1"}, {"n5", "n2"},
                                                           {"n6", "n2"}, {"n7", "n3"}};
    // With limit 2 the shop chain splits after orders, with limit 1 each table stands alone. For
    // the tree, n0, n1 and n2 fill the first part; what is left falls into the joined pieces {n3,
    // n7}, {n4}, {n5} and {n6}, which packed in order into parts of three give {n3, n7, n4} and
    // {n5, n6}.
    const std::vector<Case> cases = {
        {"a chain in twos", ShopDatabase(), 2, {{"customers", "orders"}, {"lines"}}},
        {"a group that fits", ShopDatabase(), 3, {{"customers", "orders", "lines"}}},
        {"a table per part", ShopDatabase(), 1, {{"customers"}, {"orders"}, {"lines"}}},
        // Breadth-first runs would put n6 and n7 together, joined by nothing.
        {"a subtree stays whole",
         TreeDatabase(tree),
         3,
         {{"n0", "n1", "n2"}, {"n3", "n7", "n4"}, {"n5", "n6"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DatabaseForeignKeys keys(c.database);
        const RelationshipGraph graph(c.database, keys);
        std::vector<QStringList> parts;
        // front() is the first group ConnectedComponents returns, the largest:
        // customers-orders-lines for the shop and the whole tree for TreeDatabase.
        for (const auto& part : SplitComponent(graph, ConnectedComponents(graph).front(), c.limit))
            parts.push_back(Names(part));
        EXPECT_EQ(parts, c.parts);
    }
}

TEST(DiagramDot, LabelTextEscaping) {
    struct Case {
        const char* what;
        QString text;
        QString expected;
    };
    // The five markup characters become entity references, a backslash is doubled, braces, bars
    // and any non-ASCII text pass through, and each control character becomes one blank, so tab,
    // line feed and \x01 give three.
    const std::vector<Case> cases = {
        {"markup characters", R"(a<b>&"c'd)", "a&lt;b&gt;&amp;&quot;c&#39;d"},
        {"backslashes doubled, \\N kept from expanding", R"(x\N\)", R"(x\\N\\)"},
        {"record-label characters unchanged", "{a|b}", "{a|b}"},
        {"any script unchanged", "Ωμέγα 表格 😀", "Ωμέγα 表格 😀"},
        {"control characters as blanks", "a\tb\nc\x01", "a b c "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Compared as std::string so a failure prints both texts.
        EXPECT_EQ(DotLabelText(c.text).toStdString(), c.expected.toStdString());
    }
}

// What a drawing shows, read back from the SVG: its nodes with their link and texts, and its
// edges by the nodes they join.
struct Drawing {
    // One box: link and linkTitle come from the xlink attributes of an a element inside the node's
    // group, texts from each text element inside it, in document order.
    struct Node {
        QString link;
        QString linkTitle;
        QStringList texts;
    };
    // Keyed by the title of each node group, the node's name in the dot text, such as t2 for
    // orders.
    std::map<QString, Node> nodes;
    // A multiset, since two keys between the same tables draw two edges with the same ends and a
    // set would merge them into one.
    std::multiset<std::pair<QString, QString>> edges;
    // The XML reader's error, empty when the SVG was read to its end.
    QString error;
};

// Drops everything from the first colon on, so an edge end written with a port counts as its node;
// an end with no colon comes back whole.
QString NodeOfEnd(const QString& end) { return end.section(':', 0, 0); }

// Walks the SVG once, counting element depth to know when a node or edge group closes; titles,
// links and texts outside such a group are ignored.
Drawing ReadDrawing(const QString& svg) {
    Drawing drawing;
    QXmlStreamReader xml(svg);
    QString kind;  // "node" or "edge" while inside one
    // The title of the node or edge being read, cleared at each group's start so only the group's
    // first title names it.
    QString current;
    // kindDepth is the depth of the open node or edge group, -1 while none is open.
    int depth = 0, kindDepth = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const QString name = xml.name().toString();
            const QString cls = xml.attributes().value("class").toString();
            if (name == "g" && (cls == "node" || cls == "edge")) {
                kind = cls;
                kindDepth = depth;
                current.clear();
            } else if (name == "title" && !kind.isEmpty() && current.isEmpty()) {
                // readElementText reads on past the element's end, so its end element never
                // reaches the loop; depth is lowered here by hand to keep the count even.
                current = xml.readElementText();
                --depth;
                if (kind == "node") {
                    // operator[] makes an empty entry, so a node with no link or text is still
                    // counted.
                    drawing.nodes[current];
                } else {
                    // An edge's title is its two ends joined by ->; value() gives an empty string
                    // for a missing end instead of failing.
                    const QStringList ends = current.split("->");
                    drawing.edges.insert({NodeOfEnd(ends.value(0)), NodeOfEnd(ends.value(1))});
                }
            } else if (name == "a" && kind == "node") {
                const auto link = xml.attributes();
                // Read in the xlink namespace; an attribute missing there gives an empty string.
                drawing.nodes[current].link =
                    link.value("http://www.w3.org/1999/xlink", "href").toString();
                drawing.nodes[current].linkTitle =
                    link.value("http://www.w3.org/1999/xlink", "title").toString();
            } else if (name == "text" && kind == "node") {
                // Each text element is one entry, so a box with several lines of text gives
                // several entries.
                drawing.nodes[current].texts << xml.readElementText();
                --depth;
            }
        } else if (xml.isEndElement()) {
            // At the group's own end element kind is cleared, so later elements outside any node
            // or edge group are skipped; depth falls after the check because it still counts the
            // closing element.
            if (depth == kindDepth) kind.clear(), kindDepth = -1;
            --depth;
        }
    }
    if (xml.hasError()) drawing.error = xml.errorString();
    return drawing;
}

// Renders dot through Graphviz and reads the SVG back; both checks are non-fatal, so a test goes
// on with whatever was read and also reports each later mismatch.
Drawing Draw(const QString& dot) {
    GraphvizRenderer renderer;
    const GraphvizResult result = renderer.renderSvg(dot);
    EXPECT_TRUE(result.errorText.isEmpty()) << result.errorText.toStdString();
    Drawing drawing = ReadDrawing(result.svg);
    EXPECT_TRUE(drawing.error.isEmpty()) << drawing.error.toStdString();
    return drawing;
}

// The dot name the diagrams give a table: "t" then its id, so orders (id 2) is t2.
QString Node(const Graph& g, const QString& table) {
    return "t" + QString::number(g.table(table).id);
}
// The page a table's box should link to.
QString Page(const Graph& g, const QString& table) {
    return ObjectPageFileName(kDatabaseID, "_Table_", g.table(table).id);
}

// Each table page's drawing: the table and its neighbours, a line per foreign key, every box a
// link to its table's page.
TEST(RelationshipDiagram, NeighbourhoodDrawingHoldsTheForeignKeys) {
    struct Case {
        QString table;
        QStringList nodes;
        std::multiset<std::pair<QString, QString>> keys;  // holding table, referenced table
    };
    // orders sees fk_o_c to customers and both lines keys as separate edges, fk_l_o's two pairs
    // drawn as one; lines shows just those two keys; staff's key to itself is an edge from its box
    // back to it.
    const std::vector<Case> cases = {
        {"orders",
         {"orders", "customers", "lines"},
         {{"orders", "customers"}, {"lines", "orders"}, {"lines", "orders"}}},
        {"lines", {"lines", "orders"}, {{"lines", "orders"}, {"lines", "orders"}}},
        {"staff", {"staff"}, {{"staff", "staff"}}},
    };
    const Graph g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        const NeighbourhoodDiagram diagram =
            NeighbourhoodDot(g.graph, kDatabaseID, g.table(c.table));
        // With the default limits every neighbour is drawn, so none is left over.
        EXPECT_TRUE(diagram.notDrawn.empty());
        const Drawing drawing = Draw(diagram.dot);
        std::set<QString> expectedNodes;
        for (const QString& name : c.nodes) expectedNodes.insert(Node(g, name));
        std::set<QString> nodes;
        for (const auto& [node, shown] : drawing.nodes) nodes.insert(node);
        EXPECT_EQ(nodes, expectedNodes);
        std::multiset<std::pair<QString, QString>> expectedEdges;
        for (const auto& [from, to] : c.keys) expectedEdges.insert({Node(g, from), Node(g, to)});
        EXPECT_EQ(drawing.edges, expectedEdges);
        for (const QString& name : c.nodes) {
            // at() throws for a node the drawing lacks, which fails the case instead of reading an
            // empty entry.
            const Drawing::Node& node = drawing.nodes.at(Node(g, name));
            EXPECT_EQ(node.link, Page(g, name));
            EXPECT_EQ(node.linkTitle, name);
        }
    }
    // Key columns shown: the primary key and the foreign key columns, not the others.
    const Drawing orders = Draw(NeighbourhoodDot(g.graph, kDatabaseID, g.table("orders")).dot);
    // Joined with | so one contains() searches the whole box; it matches substrings, so a column
    // name is found inside any longer text.
    const QString shown = orders.nodes.at(Node(g, "orders")).texts.join('|');
    for (const char* column : {"o1", "o2", "o5"})
        EXPECT_TRUE(shown.contains(column)) << shown.toStdString();
    // customers' non-key column name is kept out of its box.
    EXPECT_FALSE(orders.nodes.at(Node(g, "customers")).texts.join('|').contains("name"));
}

TEST(RelationshipDiagram, HubDrawsNamesOnlyAndListsTheRest) {
    const Graph g;
    DiagramLimits limits;
    limits.neighboursWithColumns = 1;
    limits.drawnNeighbours = 1;
    // orders has two neighbours, customers and lines, above the limit of one: customers is drawn
    // with its name alone, lines is only listed in notDrawn, and neither of lines' keys becomes an
    // edge.
    const NeighbourhoodDiagram diagram =
        NeighbourhoodDot(g.graph, kDatabaseID, g.table("orders"), limits);
    EXPECT_EQ(Names(diagram.notDrawn), QStringList{"lines"});
    const Drawing drawing = Draw(diagram.dot);
    EXPECT_EQ(drawing.nodes.size(), 2u);
    EXPECT_EQ(drawing.nodes.at(Node(g, "customers")).texts, QStringList{"customers"});
    EXPECT_EQ(
        drawing.edges,
        (std::multiset<std::pair<QString, QString>>{{Node(g, "orders"), Node(g, "customers")}}));
}

// A part of a group: its tables, and a key to a table of another part as a line to a small box
// that links to that table's page.
TEST(RelationshipDiagram, GroupPartLinksToTablesOutsideIt) {
    const Graph g;
    // Limit 2 splits customers-orders-lines into {customers, orders} and {lines}, as in
    // SplitComponentKeepsJoinedTablesTogether.
    const auto parts = SplitComponent(g.graph, ConnectedComponents(g.graph).front(), 2);
    ASSERT_EQ(parts.size(), 2u);
    const Drawing first = Draw(GroupDot(g.graph, kDatabaseID, parts[0], DiagramDot::Box::Name));
    // A table of another part is drawn as a small box named "x" then its id, so lines (id 3) is
    // x3.
    const QString linesElsewhere = "x" + QString::number(g.table("lines").id);
    // Each of lines' two keys reaches orders as an edge from x3, while fk_o_c stays an edge within
    // the part.
    EXPECT_EQ(first.edges,
              (std::multiset<std::pair<QString, QString>>{{Node(g, "orders"), Node(g, "customers")},
                                                          {linesElsewhere, Node(g, "orders")},
                                                          {linesElsewhere, Node(g, "orders")}}));
    EXPECT_EQ(first.nodes.at(linesElsewhere).link, Page(g, "lines"));

    // The second part draws lines and a single box x2 for orders though two keys reach it, one box
    // per outside table; both edges run from lines to that box.
    const Drawing second = Draw(GroupDot(g.graph, kDatabaseID, parts[1], DiagramDot::Box::Name));
    const QString ordersElsewhere = "x" + QString::number(g.table("orders").id);
    EXPECT_EQ(second.nodes.size(), 2u);
    EXPECT_EQ(second.nodes.at(ordersElsewhere).link, Page(g, "orders"));
    EXPECT_EQ(second.edges.count({Node(g, "lines"), ordersElsewhere}), 2u);
}

// Names with markup characters, backslashes and any script come out of the drawing as they went
// in: as box text and as the link's title.
TEST(RelationshipDiagram, OddNamesSurviveTheDrawing) {
    // Each name becomes a one-table database whose key column shares the name and refers to
    // itself, so the neighbourhood has a box t1 to draw.
    for (const QString& name : {QString(R"(a<b>&"c'd)"), QString(R"(x\N\G\)"), QString("{a|b}"),
                                QString("Ωμέγα"), QString("表格"), QString("😀 emoji")}) {
        SCOPED_TRACE(name.toStdString());
        Database database{kDatabaseID, "odd"};
        database.tables = {
            {1, name, "", "PRIMARY", "", {KeyColumn(11, name)}, {}, {Pair("k", 11, 11)}}};
        const DatabaseForeignKeys keys(database);
        const RelationshipGraph graph(database, keys);
        const Drawing drawing =
            Draw(NeighbourhoodDot(graph, kDatabaseID, database.tables.front()).dot);
        const Drawing::Node& node = drawing.nodes.at("t1");
        // The title must carry the name unchanged after escaping for dot and for the SVG.
        EXPECT_EQ(node.linkTitle, name);
        EXPECT_TRUE(node.texts.contains(name)) << node.texts.join('|').toStdString();
    }
}

}  // namespace
}  // namespace quorvane
