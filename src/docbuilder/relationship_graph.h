#pragma once

#include <QHash>
#include <vector>

#include "catalogue/parse.h"
#include "docbuilder/table_page_details.h"

namespace quorvane {

// A foreign key as a line of a diagram: from the table holding it to the table it references
// (the same table for a self-reference). A key of several column pairs is one line.
struct RelationshipEdge {
    const PageForeignKey* key;
    const catalogue::Table* from;
    const catalogue::Table* to;
};

// The foreign-key graph of one database: its tables, joined by their foreign keys. Built once
// per database in time linear in its tables and keys; the database and its keys must outlive
// it. A key whose referenced table is no longer stored joins nothing.
class RelationshipGraph {
  public:
    RelationshipGraph(const catalogue::Database& database, const DatabaseForeignKeys& keys);

    // The database's tables by name.
    const std::vector<const catalogue::Table*>& tables() const { return tables_; }
    // The keys that the table holds or that reference it, each once.
    const std::vector<RelationshipEdge>& edgesOf(const catalogue::Table& table) const;
    // The other tables joined to the table by a key, either way, each once, by name.
    const std::vector<const catalogue::Table*>& neighboursOf(const catalogue::Table& table) const;
    // Whether any key joins the table, to itself included.
    bool related(const catalogue::Table& table) const { return !edgesOf(table).empty(); }

  private:
    struct Node {
        std::vector<RelationshipEdge> edges;
        std::vector<const catalogue::Table*> neighbours;
    };
    std::vector<const catalogue::Table*> tables_;
    QHash<const catalogue::Table*, Node> nodes_;
    const Node empty_{};
};

// A table page's picture: the tables the table references and the tables that reference it.
// A table at both ends is among the referenced ones only; the table itself is in neither list.
struct Neighbourhood {
    std::vector<const catalogue::Table*> referenced;   // by name
    std::vector<const catalogue::Table*> referencing;  // by name
};
Neighbourhood NeighbourhoodOf(const RelationshipGraph& graph, const catalogue::Table& table);

// The groups of tables that keys join, directly or through other tables, the largest first and
// groups of a size by the name of their first table. Each group lists its tables in
// breadth-first order from its first table by name, neighbours by name, so that a run of the
// list holds tables close to each other. Tables no key joins are in no group.
std::vector<std::vector<const catalogue::Table*>> ConnectedComponents(
    const RelationshipGraph& graph);

// The tables no key joins, by name.
std::vector<const catalogue::Table*> UnrelatedTables(const RelationshipGraph& graph);

// A group cut into parts of at most limit tables (limit > 0) that keep tables joined to each
// other together: taking the group's tables in order, each table not yet placed starts a piece
// that grows breadth-first over the tables not yet placed, up to the limit; then consecutive
// pieces share a part while they fit. So a part is one piece, or pieces hanging off the same
// tables of an earlier part (the leaves of a table with many, say), never a scatter of tables
// from across the group.
std::vector<std::vector<const catalogue::Table*>> SplitComponent(
    const RelationshipGraph& graph, const std::vector<const catalogue::Table*>& component,
    size_t limit);

}  // namespace quorvane
