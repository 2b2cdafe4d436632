// Dot text for the relationship diagrams: boxes as HTML-like tables, each a link to its page.

#include "docbuilder/diagram_dot.h"

#include <algorithm>

#include "catalogue/orders.h"
#include "docbuilder/markup_escaping.h"
#include "docbuilder/output_names.h"

namespace quorvane {

using catalogue::Column;
using catalogue::Table;

namespace {

// Every graph opens with these defaults: ranks run left to right, and nodes are plaintext so the
// HTML-like table in each label is the whole box. text() may add a later graph line that overrides
// nodesep.
const QString kGraphOpening = QStringLiteral(
    "digraph relationships {\n"
    "graph [rankdir=LR, nodesep=0.2, ranksep=0.5, bgcolor=\"transparent\", "
    "fontname=\"Helvetica,Arial,sans-serif\"];\n"
    "node [shape=plaintext, margin=0, height=0.1, width=0.1, "
    "fontname=\"Helvetica,Arial,sans-serif\", fontsize=10];\n"
    "edge [color=\"#5a6b80\", arrowsize=0.7];\n");

// The centre table's header gets its own colour; every other box with a header shares the second
// one.
QString HeaderColour(DiagramDot::Box box) {
    return box == DiagramDot::Box::Centre ? QStringLiteral("#f5d48c") : QStringLiteral("#dce6f2");
}

// The row of a key column: its name after what it is in the keys.
QString ColumnRow(const Column& column, bool foreignKey) {
    // The role is "PK", "FK" or "PK FK". The cell's port, "c" plus the column ID, lets addEdge aim
    // an arrow at this row, so column 5 gets port "c5".
    QString role;
    if (column.primaryKey) role = QStringLiteral("PK");
    if (foreignKey) role += role.isEmpty() ? QStringLiteral("FK") : QStringLiteral(" FK");
    return "<tr><td port=\"c" + QString::number(column.id) +
           "\" align=\"left\"><font color=\"#5a6b80\">" + role + "</font>&#160;" +
           DotLabelText(column.name) + "</td></tr>";
}

}  // namespace

// Escapes the text, then doubles backslashes and turns control characters and DEL into blanks, so
// a name with a line break still gives a one-line label.
QString DotLabelText(const QString& text) {
    QString safe = EscapeHTML(text);
    safe.replace(QChar('\\'), QStringLiteral("\\\\"));
    for (QChar& c : safe) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = ' ';
    }
    return safe;
}

DiagramDot::DiagramDot(const RelationshipGraph& graph, qint32 databaseID)
    : graph_(graph), databaseID_(databaseID) {}

// Elsewhere boxes are named "x" plus the table ID and all others "t" plus it, so table 12 is x12
// or t12. addEdge rebuilds the same name from the recorded box.
QString DiagramDot::NodeName(const Table& table, Box box) {
    return (box == Box::Elsewhere ? QStringLiteral("x") : QStringLiteral("t")) +
           QString::number(table.id);
}

void DiagramDot::addTable(const Table& table, Box box) {
    // The first call for a table fixes its box and later calls are ignored. Both callers add the
    // tables they want in full before any Elsewhere ones.
    if (drawn_.contains(&table)) return;
    Drawn& drawn = drawn_[&table];
    drawn.box = box;
    const QString name = DotLabelText(table.name);
    const QString link = "href=\"" + ObjectPageFileName(databaseID_, "_Table_", table.id) +
                         "\" target=\"_parent\" title=\"" + name + "\"";
    QString label;
    // An Elsewhere box is a dashed frame with the name alone and no rows, so its columnIDs stay
    // empty and arrows meet the box itself.
    if (box == Box::Elsewhere) {
        label = "<table border=\"1\" style=\"dashed\" cellborder=\"0\" cellpadding=\"2\" " + link +
                " color=\"#8090a0\"><tr><td><font point-size=\"8\" color=\"#5a6b80\">" + name +
                "</font></td></tr></table>";
    } else {
        label = "<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" cellpadding=\"3\" " + link +
                " bgcolor=\"white\" color=\"#5a6b80\"><tr><td bgcolor=\"" + HeaderColour(box) +
                "\"><b>" + name + "</b></td></tr>";
        // Name boxes stop at the header. Centre and KeyColumns boxes list, in column order, the
        // primary-key columns and the columns the table's own outgoing keys use.
        if (box != Box::Name) {
            QSet<qint32> foreignKeyColumns;
            for (const RelationshipEdge& edge : graph_.edgesOf(table)) {
                if (edge.from != &table) continue;
                for (const Column* column : edge.key->columns)
                    if (column != nullptr) foreignKeyColumns.insert(column->id);
            }
            for (const Column& column : table.columns) {
                const bool foreignKey = foreignKeyColumns.contains(column.id);
                if (!column.primaryKey && !foreignKey) continue;
                label += ColumnRow(column, foreignKey);
                drawn.columnIDs.insert(column.id);
            }
        }
        label += "</table>";
    }
    nodes_ += NodeName(table, box) + " [label=<" + label + ">];\n";
}

void DiagramDot::addEdge(const RelationshipEdge& edge) {
    const auto from = drawn_.constFind(edge.from);
    const auto to = drawn_.constFind(edge.to);
    // An edge touching a table that was never added is dropped, so neighbours left out by the
    // limits lose their arrows too.
    if (from == drawn_.cend() || to == drawn_.cend()) return;
    const auto end = [](const Table& table, const Drawn& drawn, const Column* column) {
        QString name = NodeName(table, drawn.box);
        if (column != nullptr && drawn.columnIDs.contains(column->id))
            name += ":c" + QString::number(column->id);
        return name;
    };
    const PageForeignKey& key = *edge.key;
    // Only each key's first columns choose the ports, so a key of several columns draws one arrow,
    // between the rows of those first columns when the rows are shown.
    const Column* fromColumn = key.columns.empty() ? nullptr : key.columns.front();
    const Column* toColumn =
        key.referencedColumns.empty() ? nullptr : key.referencedColumns.front();
    QString line = end(*edge.from, *from, fromColumn) + " -> " + end(*edge.to, *to, toColumn);
    if (from->box == Box::Elsewhere || to->box == Box::Elsewhere) line += " [style=dashed]";
    lines_.push_back(line);
}

QString DiagramDot::text() const {
    QString text = kGraphOpening;
    // Boxes of a name alone are a line high: closer rows keep a column of many of them (the
    // neighbours of a table with many) within a screen or so.
    qsizetype names = 0;
    for (const Drawn& drawn : drawn_)
        if (drawn.box == Box::Name || drawn.box == Box::Elsewhere) ++names;
    // When name-only and Elsewhere boxes are more than half, rows are packed closer: with 10 boxes
    // of which 6 are such, 12 > 10 and nodesep drops from 0.2 to 0.08.
    if (2 * names > drawn_.size()) text += QStringLiteral("graph [nodesep=0.08];\n");
    text += nodes_;
    for (const QString& line : lines_) text += line + ";\n";
    return text + "}\n";
}

// Draws the table as the centre, with its referenced and then its referencing neighbours. They all
// get key columns only when their number is within neighboursWithColumns; otherwise they get names
// alone.
NeighbourhoodDiagram NeighbourhoodDot(const RelationshipGraph& graph, qint32 databaseID,
                                      const Table& table, const DiagramLimits& limits) {
    const Neighbourhood neighbourhood = NeighbourhoodOf(graph, table);
    std::vector<const Table*> neighbours = neighbourhood.referenced;
    neighbours.insert(neighbours.end(), neighbourhood.referencing.begin(),
                      neighbourhood.referencing.end());
    const DiagramDot::Box box = neighbours.size() <= limits.neighboursWithColumns
                                    ? DiagramDot::Box::KeyColumns
                                    : DiagramDot::Box::Name;
    DiagramDot dot(graph, databaseID);
    dot.addTable(table, DiagramDot::Box::Centre);
    // At most drawnNeighbours are drawn, taken from the front of the list. The rest are returned
    // in notDrawn, sorted by name with ties kept in list order.
    const auto drawn =
        static_cast<std::ptrdiff_t>(std::min(neighbours.size(), limits.drawnNeighbours));
    for (auto n = neighbours.begin(); n != neighbours.begin() + drawn; ++n) dot.addTable(**n, box);
    // Only the centre's edges are offered, and addEdge drops those that reach an undrawn
    // neighbour.
    for (const RelationshipEdge& edge : graph.edgesOf(table)) dot.addEdge(edge);
    NeighbourhoodDiagram diagram{dot.text(), {neighbours.begin() + drawn, neighbours.end()}};
    std::stable_sort(diagram.notDrawn.begin(), diagram.notDrawn.end(),
                     [](const Table* a, const Table* b) {
                         return catalogue::CompareObjectNames(a->name, b->name) < 0;
                     });
    return diagram;
}

// Draws a set of tables in the given box, each table linked to them from outside the set as an
// Elsewhere box, and the keys joining them.
QString GroupDot(const RelationshipGraph& graph, qint32 databaseID,
                 const std::vector<const Table*>& part, DiagramDot::Box box) {
    DiagramDot dot(graph, databaseID);
    // Adding the whole part first keeps its tables from being turned into Elsewhere boxes by the
    // loop below.
    for (const Table* table : part) dot.addTable(*table, box);
    std::vector<const RelationshipEdge*> edges;
    for (const Table* table : part) {
        for (const RelationshipEdge& edge : graph.edgesOf(*table)) {
            // A key between two tables of the part is drawn from its holding table's side.
            if (edge.from == table) {
                dot.addTable(*edge.to, DiagramDot::Box::Elsewhere);
                edges.push_back(&edge);
            } else if (edge.to == table) {
                dot.addTable(*edge.from, DiagramDot::Box::Elsewhere);
                // A key from another table of the part is skipped here, because that table's own
                // pass adds it as an outgoing edge; so it is drawn once.
                if (std::find(part.begin(), part.end(), edge.from) == part.end())
                    edges.push_back(&edge);
            }
        }
    }
    // Edges go in after every box exists, since addEdge drops any edge whose ends were not yet
    // added.
    for (const RelationshipEdge* edge : edges) dot.addEdge(*edge);
    return dot.text();
}

}  // namespace quorvane
