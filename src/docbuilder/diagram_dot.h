#pragma once

#include <QSet>
#include <QString>

#include "catalogue/table.h"
#include "docbuilder/relationship_graph.h"

namespace quorvane {

// Text made safe inside a label of the dot language's HTML-like form, and in its attribute
// values: & < > " ' become XML references, and a backslash is doubled, as Graphviz expands
// escapes such as \N in labels after reading the references. Control characters, which XML
// does not allow, become blanks. Every other character, in any script, stays as it is.
QString DotLabelText(const QString& text);

// The dot text of one relationship diagram, drawn left to right, each table a box linking to
// its page. A table's node is "t{TableID}", so that a drawing can be read back by table.
class DiagramDot {
  public:
    // How much of a table its box shows.
    enum class Box {
        KeyColumns,  // its name over its primary key and foreign key columns
        Name,        // its name alone
        Centre,      // as KeyColumns, marked as the table the diagram is about
        Elsewhere,   // a small dashed box: a table drawn in another diagram
    };

    // The graph must outlive this object.
    DiagramDot(const RelationshipGraph& graph, qint32 databaseID);

    // Adds the table's box; a table is added once.
    void addTable(const catalogue::Table& table, Box box);
    // Adds the key's line between two boxes already added. It leaves the holding table's box at
    // the row of the key's first column and ends at the row of the first referenced column
    // where the boxes show them.
    void addEdge(const RelationshipEdge& edge);

    // The graph.
    QString text() const;

    // The node name of a table; a table drawn elsewhere is named "x{TableID}".
    static QString NodeName(const catalogue::Table& table, Box box);

  private:
    struct Drawn {
        Box box;
        QSet<qint32> columnIDs;  // the columns its box shows a row for
    };

    const RelationshipGraph& graph_;
    qint32 databaseID_;
    QHash<const catalogue::Table*, Drawn> drawn_;
    QString nodes_;
    std::vector<QString> lines_;  // "a -> b" with its attributes
};

// How much the diagrams draw, so that each stays readable.
struct DiagramLimits {
    // A table page draws its neighbours with their key columns up to this many neighbours, and
    // with their names alone beyond.
    size_t neighboursWithColumns = 12;
    // A table page draws at most this many neighbours (the tables it references first); the
    // rest are listed below the picture.
    size_t drawnNeighbours = 30;
    // A group of tables of up to this many is drawn with key columns, a larger one with names.
    size_t groupWithColumns = 12;
    // A larger group is cut into diagrams of this many tables.
    size_t tablesPerDiagram = 40;
    // A database with more diagrams than this shows them on pages of this many, listed on its
    // Diagrams page: a browser takes minutes over a page of a thousand drawings.
    size_t diagramsPerPage = 20;
};

// A table page's diagram: the table, the tables it references and the tables that reference it,
// with the keys between the table and them; and the neighbours left out, by name.
struct NeighbourhoodDiagram {
    QString dot;
    std::vector<const catalogue::Table*> notDrawn;
};
NeighbourhoodDiagram NeighbourhoodDot(const RelationshipGraph& graph, qint32 databaseID,
                                      const catalogue::Table& table,
                                      const DiagramLimits& limits = {});

// A diagram of a group of tables, or of a part of a large group: the tables of part, the keys
// between them, and each key to a table outside the part as a dashed line to a small box for it.
QString GroupDot(const RelationshipGraph& graph, qint32 databaseID,
                 const std::vector<const catalogue::Table*>& part, DiagramDot::Box box);

}  // namespace quorvane
