/*
 * Builds the foreign-key graph of one database. Table IDs are mapped to tables, each key becomes
 * an edge stored at both of its tables, and each table gets a deduplicated neighbour list sorted
 * by name. The free functions read the graph only through tables, edgesOf, neighboursOf and
 * related, and from them derive a table's neighbourhood, the breadth-first groups, the unrelated
 * tables and groups split to a size limit. Edges hold pointers into the database's tables and the
 * keys, so neither may change while the graph is in use.
 */
#include "docbuilder/relationship_graph.h"

#include <QSet>
#include <algorithm>
#include <deque>

#include "catalogue/orders.h"

namespace quorvane {

using catalogue::Table;

namespace {

// The name order used for the neighbour lists; CompareObjectNames decides which of two names comes
// first.
bool ByTableName(const Table* a, const Table* b) {
    return catalogue::CompareObjectNames(a->name, b->name) < 0;
}

}  // namespace

RelationshipGraph::RelationshipGraph(const catalogue::Database& database,
                                     const DatabaseForeignKeys& keys)
    : tables_(catalogue::ByName(database.tables)) {
    // Keys name their tables by ID, so the IDs are resolved to tables first. If two tables share
    // an ID, the later one replaces the earlier in the map.
    QHash<qint32, const Table*> byID;
    for (const Table& table : database.tables) byID.insert(table.id, &table);
    for (const PageForeignKey& key : keys.all()) {
        const Table* from = byID.value(key.tableID);
        const Table* to = byID.value(key.referencedTableID);
        // A key with either end unresolved adds nothing, so it never makes a table related.
        if (from == nullptr || to == nullptr) continue;
        const RelationshipEdge edge{&key, from, to};
        nodes_[from].edges.push_back(edge);
        // A self-reference is stored once, at its table, and adds no neighbour. Such a table is
        // related but may have no neighbours.
        if (to != from) {
            nodes_[to].edges.push_back(edge);
            nodes_[from].neighbours.push_back(to);
            nodes_[to].neighbours.push_back(from);
        }
    }
    // Several keys joining the same pair of tables repeat a neighbour. Sorting by pointer brings
    // the repeats together so unique can drop them, and the stable name sort then gives the final
    // order.
    for (Node& node : nodes_) {
        std::vector<const Table*>& neighbours = node.neighbours;
        std::sort(neighbours.begin(), neighbours.end());
        neighbours.erase(std::unique(neighbours.begin(), neighbours.end()), neighbours.end());
        std::stable_sort(neighbours.begin(), neighbours.end(), ByTableName);
    }
}

const std::vector<RelationshipEdge>& RelationshipGraph::edgesOf(const Table& table) const {
    const auto node = nodes_.constFind(&table);
    // Returning empty_ gives tables without keys a valid reference rather than a reference to a
    // temporary.
    return node == nodes_.cend() ? empty_.edges : node->edges;
}

const std::vector<const Table*>& RelationshipGraph::neighboursOf(const Table& table) const {
    const auto node = nodes_.constFind(&table);
    return node == nodes_.cend() ? empty_.neighbours : node->neighbours;
}

Neighbourhood NeighbourhoodOf(const RelationshipGraph& graph, const Table& table) {
    QSet<const Table*> referenced;
    for (const RelationshipEdge& edge : graph.edgesOf(table))
        if (edge.from == &table && edge.to != &table) referenced.insert(edge.to);
    Neighbourhood neighbourhood;
    for (const Table* neighbour : graph.neighboursOf(table)) {
        (referenced.contains(neighbour) ? neighbourhood.referenced : neighbourhood.referencing)
            .push_back(neighbour);
    }
    return neighbourhood;
}

std::vector<std::vector<const Table*>> ConnectedComponents(const RelationshipGraph& graph) {
    std::vector<std::vector<const Table*>> components;
    QSet<const Table*> seen;
    for (const Table* first : graph.tables()) {
        // Unrelated tables start no group. A table joined only to itself forms a one-table group,
        // because it has no neighbours to add.
        if (seen.contains(first) || !graph.related(*first)) continue;
        // This reference is used only within the current iteration, before the next emplace_back
        // can move the vector's elements.
        std::vector<const Table*>& component = components.emplace_back();
        std::deque<const Table*> queue{first};
        // A table is marked when it is queued, not when it is taken off the queue, so each table
        // enters the queue and its group only once.
        seen.insert(first);
        while (!queue.empty()) {
            const Table* table = queue.front();
            queue.pop_front();
            component.push_back(table);
            for (const Table* neighbour : graph.neighboursOf(*table)) {
                if (seen.contains(neighbour)) continue;
                seen.insert(neighbour);
                queue.push_back(neighbour);
            }
        }
    }
    // Found in the order of their first tables by name, which breaks ties of size.
    std::stable_sort(components.begin(), components.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return components;
}

std::vector<const Table*> UnrelatedTables(const RelationshipGraph& graph) {
    std::vector<const Table*> unrelated;
    for (const Table* table : graph.tables())
        if (!graph.related(*table)) unrelated.push_back(table);
    return unrelated;
}

std::vector<std::vector<const Table*>> SplitComponent(const RelationshipGraph& graph,
                                                      const std::vector<const Table*>& component,
                                                      size_t limit) {
    // placed is shared by every piece, so each table of the group ends up in exactly one piece.
    QSet<const Table*> placed;
    std::vector<std::vector<const Table*>> parts;
    for (const Table* first : component) {
        if (placed.contains(first)) continue;
        std::vector<const Table*> piece{first};
        placed.insert(first);
        // The piece itself serves as the queue: next walks it while it grows, and both loops stop
        // at the limit. With limit 3 and A joined to B, C and D, the piece is A, B, C, and D later
        // starts a piece of its own.
        for (size_t next = 0; next < piece.size() && piece.size() < limit; ++next) {
            for (const Table* neighbour : graph.neighboursOf(*piece[next])) {
                if (piece.size() == limit) break;
                if (placed.contains(neighbour)) continue;
                placed.insert(neighbour);
                piece.push_back(neighbour);
            }
        }
        // Pieces are packed greedily in order. With limit 3, the pieces [A,B,C], [D] and [E] give
        // the parts [A,B,C] and [D,E]. An empty group gives no parts.
        if (parts.empty() || parts.back().size() + piece.size() > limit) parts.emplace_back();
        parts.back().insert(parts.back().end(), piece.begin(), piece.end());
    }
    return parts;
}

}  // namespace quorvane
