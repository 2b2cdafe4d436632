/*
 * Compares two parses by first turning each into a tree of Node values: the parse, its databases,
 * their tables, views, routines and events, and those objects' parts. Each node carries its
 * compared values as named strings, taken from one ComparedField table per kind. CompareChildren
 * walks a pair of parents kind by kind, merges the siblings of each kind in name order into
 * removed, added and matched entries, and recurses into matched pairs. It keeps only the matches
 * that show field, position or child differences. Definitions are compared line by line through
 * SplitLines and DiffLines. Foreign keys are resolved to table and column names through a map of
 * column IDs built over the whole parse before any database node.
 */
#include "catalogue/parse_diff.h"

#include <QHash>
#include <algorithm>
#include <cstdint>

#include "catalogue/orders.h"

namespace quorvane::catalogue {

namespace {

// An object reduced to what the comparison looks at: its compared values, in a fixed order for
// its kind, and the objects inside it. Every kind of the model becomes one; the tables of
// fields below say what is compared, so a new field is one row, and a new kind one table, one
// line in its parent's builder and its place in KindRank.
struct Field {
    // The label reported in FieldChange::field, converted with fromLatin1, so it must be a Latin-1
    // literal.
    const char* name;
    QString value;
    bool isText = false;  // a definition: compared line by line
};

struct Node {
    QString kind;
    QString name;
    // When set, a matched sibling whose position among its kind changed gets a "position" change;
    // the builders set it only for columns and parameters.
    bool ordered = false;  // its position among its siblings of the same kind counts
    std::vector<Field> fields;
    std::vector<Node> children;
};

template <typename Object>
struct ComparedField {
    const char* name;
    // A captureless lambda or a plain function such as PrimaryKeyText converts to this pointer.
    QString (*value)(const Object&);
    bool isText = false;
};

QString YesNo(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }

QString YesNo(const std::optional<bool>& value) {
    // "unknown" when the value is absent, so an absent value differs from both yes and no.
    return value ? YesNo(*value) : QStringLiteral("unknown");
}

template <typename Object, std::size_t N>
Node MakeNode(const QString& kind, const QString& name, const Object& object,
              const ComparedField<Object> (&compared)[N], bool ordered = false) {
    Node node{kind, name, ordered, {}, {}};
    node.fields.reserve(N);
    // Fields follow the table's row order. CompareFields pairs fields by index, and both sides of
    // a kind are built from the same table, so the pairs line up.
    for (const ComparedField<Object>& entry : compared)
        node.fields.push_back({entry.name, entry.value(object), entry.isText});
    return node;
}

const ComparedField<Column> kColumnFields[] = {
    {"type", [](const Column& c) { return c.type; }},
    {"length", [](const Column& c) { return QString::number(c.length); }},
    {"nullable", [](const Column& c) { return YesNo(c.nullable); }},
    {"key", [](const Column& c) { return YesNo(c.primaryKey); }},
    {"identity", [](const Column& c) { return YesNo(c.identity); }},
    {"description", [](const Column& c) { return c.description; }},
    {"default", [](const Column& c) { return c.details.defaultText(); }},
    {"extra", [](const Column& c) { return c.details.extra; }},
    {"generated as", [](const Column& c) { return c.details.generationExpression; }},
    {"character set", [](const Column& c) { return c.details.characterSet; }},
    {"collation", [](const Column& c) { return c.details.collation; }},
};

const ComparedField<Index> kIndexFields[] = {
    {"columns",
     [](const Index& index) {
         QStringList names;
         for (const IndexColumn& column : index.columns) names.append(column.columnName);
         // The column names are joined in index order, so reordering the columns of an index
         // counts as a change.
         return names.join(", ");
     }},
    {"description", [](const Index& index) { return index.description; }},
};

// A foreign key gathered from its column pairs.
struct ForeignKey {
    QString name;
    QStringList columns;
    QString referencedTable;
    QStringList referencedColumns;
    QString deleteRule;
    QString updateRule;
};

const ComparedField<ForeignKey> kForeignKeyFields[] = {
    {"columns", [](const ForeignKey& key) { return key.columns.join(", "); }},
    {"references",
     [](const ForeignKey& key) {
         // For example, "orders (id, region)". The table part is empty when no referenced column
         // was found.
         return key.referencedTable + " (" + key.referencedColumns.join(", ") + ")";
     }},
    {"on delete", [](const ForeignKey& key) { return key.deleteRule; }},
    {"on update", [](const ForeignKey& key) { return key.updateRule; }},
};

const ComparedField<CheckConstraint> kCheckFields[] = {
    {"clause", [](const CheckConstraint& check) { return check.clause; }},
    {"level", [](const CheckConstraint& check) { return check.level; }},
};

const ComparedField<Trigger> kTriggerFields[] = {
    {"events",
     [](const Trigger& t) {
         QStringList events;
         // The events are listed in a fixed order, so the text depends only on the three flags.
         if (t.onInsert) events.append("INSERT");
         if (t.onUpdate) events.append("UPDATE");
         if (t.onDelete) events.append("DELETE");
         return events.join(", ");
     }},
    {"description", [](const Trigger& t) { return t.description; }},
    {"definition", [](const Trigger& t) { return t.text; }, true},
};

// The primary key as its name and its columns in key order.
QString PrimaryKeyText(const Table& table) {
    std::vector<const Column*> keyColumns;
    for (const Column& column : table.columns)
        if (column.primaryKey) keyColumns.push_back(&column);
    // A table with neither key columns nor a key name gives empty text, so two keyless tables
    // compare equal.
    if (keyColumns.empty() && table.primaryKeyName.isEmpty()) return {};
    // Example: key name "PK", with column b at sequence 1 and column a at sequence 2, gives "PK
    // (b, a)".
    std::stable_sort(keyColumns.begin(), keyColumns.end(), [](const Column* a, const Column* b) {
        return a->primaryKeySequence < b->primaryKeySequence;
    });
    QStringList names;
    for (const Column* column : keyColumns) names.append(column->name);
    return table.primaryKeyName + " (" + names.join(", ") + ")";
}

// The partitioning as lines: the methods, then each partition with its description and
// subpartitions.
QString PartitioningText(const Table& table) {
    const Partitioning& partitioning = table.partitioning;
    // No method and no partitions gives empty text, the same for every unpartitioned table.
    if (partitioning.method.isEmpty() && partitioning.partitions.empty()) return {};
    QStringList lines{partitioning.method + " (" + partitioning.expression + ")"};
    if (!partitioning.subpartitionMethod.isEmpty()) {
        lines << "subpartitions " + partitioning.subpartitionMethod + " (" +
                     partitioning.subpartitionExpression + ")";
    }
    for (const Partition& partition : partitioning.partitions) {
        QString line = partition.name + ": " + partition.description;
        if (!partition.subpartitions.empty()) {
            QStringList names(partition.subpartitions.begin(), partition.subpartitions.end());
            line += " [" + names.join(", ") + "]";
        }
        lines << line;
    }
    // The lines are joined with '\n' because this field is compared line by line: each partition
    // shows as its own removed or added line.
    return lines.join('\n');
}

const ComparedField<Table> kTableFields[] = {
    {"description", [](const Table& t) { return t.description; }},
    {"primary key", PrimaryKeyText},
    {"collation", [](const Table& t) { return t.collation; }},
    {"partitioning", PartitioningText, true},
};

const ComparedField<ViewColumn> kViewColumnFields[] = {
    {"type", [](const ViewColumn& c) { return c.type; }},
    {"length", [](const ViewColumn& c) { return QString::number(c.length); }},
    {"nullable", [](const ViewColumn& c) { return YesNo(c.nullable); }},
    {"key", [](const ViewColumn& c) { return YesNo(c.primaryKey); }},
};

const ComparedField<View> kViewFields[] = {
    {"description", [](const View& v) { return v.description; }},
    {"definition", [](const View& v) { return v.text; }, true},
};

const ComparedField<RoutineParameter> kParameterFields[] = {
    {"type", [](const RoutineParameter& p) { return p.type; }},
    {"direction", [](const RoutineParameter& p) { return p.direction; }},
    {"length", [](const RoutineParameter& p) { return QString::number(p.length); }},
    {"description", [](const RoutineParameter& p) { return p.description; }},
};

const ComparedField<Routine> kRoutineFields[] = {
    {"description", [](const Routine& r) { return r.description; }},
    {"definition", [](const Routine& r) { return r.text; }, true},
};

const ComparedField<Event> kEventFields[] = {
    {"schedule", [](const Event& e) { return e.schedule; }},
    {"status", [](const Event& e) { return e.status; }},
    {"on completion", [](const Event& e) { return e.onCompletion; }},
    {"comment", [](const Event& e) { return e.comment; }},
    {"definition", [](const Event& e) { return e.text; }, true},
};

// Where a column of the parse is: its table's name and its own.
using ColumnPlaces = QHash<qint32, std::pair<QString, QString>>;

// Relationship rows are grouped into keys by foreign-key name. The first row of a name supplies
// the delete and update rules, and every row appends one column pair in row order. A column ID
// missing from the map shows as "?".
std::vector<ForeignKey> ForeignKeys(const Table& table, const ColumnPlaces& places) {
    std::vector<ForeignKey> keys;
    for (const Relationship& pair : table.relationships) {
        auto key = std::find_if(keys.begin(), keys.end(),
                                [&](const ForeignKey& k) { return k.name == pair.foreignKeyName; });
        if (key == keys.end())
            key = keys.insert(
                keys.end(),
                ForeignKey{pair.foreignKeyName, {}, {}, {}, pair.deleteRule, pair.updateRule});
        const auto own = places.find(pair.foreignKeyColumnID);
        key->columns.append(own != places.end() ? own->second : QStringLiteral("?"));
        const auto referenced = places.find(pair.primaryKeyColumnID);
        if (referenced != places.end()) {
            // Each resolved row overwrites the referenced table, so the table comes from the key's
            // last resolved row.
            key->referencedTable = referenced->first;
            key->referencedColumns.append(referenced->second);
        } else {
            key->referencedColumns.append(QStringLiteral("?"));
        }
    }
    return keys;
}

Node TableNode(const Table& table, const ColumnPlaces& places) {
    // Children are added kind by kind in KindRank order. CompareChildren collects each kind once
    // per run, so it relies on this grouping.
    Node node = MakeNode(QStringLiteral("table"), table.name, table, kTableFields);
    for (const Column& column : table.columns)
        node.children.push_back(
            MakeNode(QStringLiteral("column"), column.name, column, kColumnFields, true));
    for (const Index& index : table.indexes)
        node.children.push_back(MakeNode(QStringLiteral("index"), index.name, index, kIndexFields));
    for (const ForeignKey& key : ForeignKeys(table, places))
        node.children.push_back(
            MakeNode(QStringLiteral("foreign key"), key.name, key, kForeignKeyFields));
    for (const CheckConstraint& check : table.checks)
        node.children.push_back(MakeNode(QStringLiteral("check"), check.name, check, kCheckFields));
    for (const Trigger& trigger : table.triggers)
        node.children.push_back(
            MakeNode(QStringLiteral("trigger"), trigger.name, trigger, kTriggerFields));
    return node;
}

Node ViewNode(const View& view) {
    Node node = MakeNode(QStringLiteral("view"), view.name, view, kViewFields);
    for (const ViewColumn& column : view.columns)
        node.children.push_back(
            MakeNode(QStringLiteral("column"), column.name, column, kViewColumnFields, true));
    return node;
}

Node RoutineNode(const Routine& routine) {
    const QString kind = routine.kind == Routine::Kind::Function ? QStringLiteral("function")
                                                                 : QStringLiteral("procedure");
    Node node = MakeNode(kind, routine.name, routine, kRoutineFields);
    for (const RoutineParameter& parameter : routine.parameters) {
        node.children.push_back(MakeNode(QStringLiteral("parameter"), parameter.name, parameter,
                                         kParameterFields, true));
    }
    return node;
}

Node DatabaseNode(const catalogue::Database& database, const ColumnPlaces& places) {
    Node node{QStringLiteral("database"), database.name, false, {}, {}};
    for (const Table& table : database.tables) node.children.push_back(TableNode(table, places));
    for (const View& view : database.views) node.children.push_back(ViewNode(view));
    // Procedures are listed before functions, each group in the database's routine order.
    for (const Routine::Kind kind : {Routine::Kind::Procedure, Routine::Kind::Function}) {
        for (const Routine& routine : database.routines)
            if (routine.kind == kind) node.children.push_back(RoutineNode(routine));
    }
    for (const Event& event : database.events)
        node.children.push_back(MakeNode(QStringLiteral("event"), event.name, event, kEventFields));
    return node;
}

Node ParseNode(const Parse& parse) {
    Node node{QStringLiteral("parse"), {}, false, {}, {}};
    // Row IDs differ from parse to parse: foreign keys are compared by the names they point to,
    // in whichever database of the parse those are.
    ColumnPlaces places;
    // The map covers every database before any DatabaseNode is built, so a foreign key resolves
    // even when it points into another database. If an ID repeats, the later insert replaces the
    // earlier one.
    for (const catalogue::Database& database : parse.databases) {
        for (const Table& table : database.tables)
            for (const Column& column : table.columns)
                places.insert(column.id, {table.name, column.name});
    }
    for (const catalogue::Database& database : parse.databases)
        node.children.push_back(DatabaseNode(database, places));
    return node;
}

// The order changes are listed in, kind by kind, whichever kinds each side holds.
qsizetype KindRank(const QString& kind) {
    static const QStringList kKinds = {"database",    "table", "view",    "procedure",
                                       "function",    "event", "column",  "index",
                                       "foreign key", "check", "trigger", "parameter"};
    const qsizetype rank = kKinds.indexOf(kind);
    // Kinds not in the list rank after all listed kinds. The stable sort in CompareChildren keeps
    // them in first-seen order.
    return rank < 0 ? kKinds.size() : rank;
}

// A child of one kind with what tells it from its siblings: its name and, for a name seen
// before among them (two parameters without a name), its occurrence.
struct Sibling {
    const Node* node;
    qsizetype position;  // 1-based, among the siblings of its kind
    // 1 for the first sibling with its name, 2 for the second, and so on.
    int occurrence;
};

int CompareSiblings(const Sibling& a, const Sibling& b) {
    const int byName = CompareObjectNames(a.node->name, b.node->name);
    // Names are compared first. Equal names fall back to occurrence, so the second unnamed
    // parameter on one side matches the second on the other.
    return byName != 0 ? byName : a.occurrence - b.occurrence;
}

// The children of one kind, by name.
std::vector<Sibling> Siblings(const Node& parent, const QString& kind) {
    std::vector<Sibling> siblings;
    for (const Node& child : parent.children)
        if (child.kind == kind) siblings.push_back({&child, qsizetype(siblings.size() + 1), 1});
    // The sort is stable, so same-named siblings keep their parent order. Example: parameters "",
    // "x", "" sort to "", "", "x" with occurrences 1, 2, 1.
    std::stable_sort(siblings.begin(), siblings.end(), [](const Sibling& a, const Sibling& b) {
        return CompareObjectNames(a.node->name, b.node->name) < 0;
    });
    for (size_t i = 1; i < siblings.size(); ++i) {
        if (siblings[i].node->name == siblings[i - 1].node->name)
            siblings[i].occurrence = siblings[i - 1].occurrence + 1;
    }
    return siblings;
}

std::vector<FieldChange> CompareFields(const Node& from, const Node& to) {
    std::vector<FieldChange> changes;
    // Both nodes come from the same field table, so their field counts match.
    for (size_t i = 0; i < from.fields.size() && i < to.fields.size(); ++i) {
        const Field& before = from.fields[i];
        const Field& after = to.fields[i];
        // Equal raw values skip the line split. Definitions that differ only in their line ends
        // are skipped after splitting.
        if (before.value == after.value) continue;
        if (!before.isText) {
            // A plain value reports before and after and leaves lines empty.
            changes.push_back({QString::fromLatin1(before.name), before.value, after.value, {}});
            continue;
        }
        const QStringList fromLines = SplitLines(before.value);
        const QStringList toLines = SplitLines(after.value);
        if (fromLines == toLines) continue;
        // A definition reports only its removed and added lines; before and after stay empty.
        FieldChange change{QString::fromLatin1(before.name), {}, {}, {}};
        for (DiffLine& line : DiffLines(fromLines, toLines))
            if (line.change != DiffLine::Change::Kept) change.lines.push_back(std::move(line));
        changes.push_back(std::move(change));
    }
    return changes;
}

// A sibling found on both sides.
struct Match {
    const Sibling* before;
    const Sibling* after;
    bool moved = false;
};

// Marks the matches whose order changed: those outside a longest run of matches that keep
// their order, found as the longest increasing run of new positions taken in old order.
void MarkMoved(std::vector<Match>& matches) {
    // Pointers to the matches, ordered by old position, so the old order is the sequence searched
    // below.
    std::vector<Match*> byOldPosition;
    for (Match& match : matches) byOldPosition.push_back(&match);
    std::sort(byOldPosition.begin(), byOldPosition.end(), [](const Match* a, const Match* b) {
        return a->before->position < b->before->position;
    });
    // tails[k]: index into byOldPosition ending the best run of length k + 1 found so far.
    std::vector<size_t> tails, previous(byOldPosition.size(), SIZE_MAX);
    auto newPosition = [&](size_t i) { return byOldPosition[i]->after->position; };
    for (size_t i = 0; i < byOldPosition.size(); ++i) {
        // lower_bound finds the first run whose last new position is not below this one; this is a
        // strictly increasing run. Positions are distinct on each side.
        const auto slot = std::lower_bound(
            tails.begin(), tails.end(), newPosition(i),
            [&](size_t tail, qsizetype position) { return newPosition(tail) < position; });
        if (slot != tails.begin()) previous[i] = *(slot - 1);
        if (slot == tails.end()) {
            tails.push_back(i);
        } else {
            *slot = i;
        }
    }
    // All matches are marked as moved, then the matches on the longest run are unmarked by
    // following the chain back from its last tail. Example: old order A, B, C with new positions
    // 2, 3, 1 gives tails [C, B]. The chain B then A is unmarked, and only C counts as moved.
    for (Match* match : byOldPosition) match->moved = true;
    for (size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = previous[i])
        byOldPosition[i]->moved = false;
}

// Declared ahead because CompareNodes and CompareChildren call each other.
void CompareChildren(const Node& from, const Node& to, std::vector<ObjectChange>& changes);

ObjectChange CompareNodes(const Node& from, const Node& to) {
    ObjectChange change{
        to.kind, to.name, ObjectChange::Status::Changed, CompareFields(from, to), {}};
    CompareChildren(from, to, change.children);
    return change;
}

void CompareChildren(const Node& from, const Node& to, std::vector<ObjectChange>& changes) {
    QStringList kinds;
    // The `to` side is scanned first, so kinds present only in `from` come later among kinds of
    // equal rank.
    for (const Node* parent : {&to, &from}) {
        for (const Node& child : parent->children) {
            // Builders list the children kind by kind: one look per run of a kind.
            if ((kinds.isEmpty() || kinds.last() != child.kind) && !kinds.contains(child.kind))
                kinds.append(child.kind);
        }
    }
    // A stable sort by rank. Kinds of equal rank, such as unlisted ones, keep their first-seen
    // order.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const QString& a, const QString& b) { return KindRank(a) < KindRank(b); });

    for (const QString& kind : kinds) {
        const std::vector<Sibling> before = Siblings(from, kind);
        const std::vector<Sibling> after = Siblings(to, kind);
        // Walks both sides in name order: each step takes a removed, an added or a matched
        // sibling; a matched one is compared once moves are known.
        enum class Step { Removed, Added, Matched };
        std::vector<std::pair<Step, size_t>> steps;
        std::vector<Match> matches;
        size_t i = 0, j = 0;
        while (i < before.size() || j < after.size()) {
            // Once one side is used up, every sibling left on the other side is removed or added.
            const int order = i == before.size()  ? 1
                              : j == after.size() ? -1
                                                  : CompareSiblings(before[i], after[j]);
            if (order < 0) {
                steps.push_back({Step::Removed, i++});
            } else if (order > 0) {
                steps.push_back({Step::Added, j++});
            } else {
                steps.push_back({Step::Matched, matches.size()});
                matches.push_back({&before[i++], &after[j++]});
            }
        }
        // A kind is listed only if one side has a child of that kind, so front() exists. Every
        // builder gives all nodes of a kind the same ordered flag.
        const bool ordered = (!after.empty() ? after : before).front().node->ordered;
        if (ordered) MarkMoved(matches);

        for (const auto& [step, index] : steps) {
            if (step == Step::Removed) {
                changes.push_back(
                    {kind, before[index].node->name, ObjectChange::Status::Removed, {}, {}});
            } else if (step == Step::Added) {
                changes.push_back(
                    {kind, after[index].node->name, ObjectChange::Status::Added, {}, {}});
            } else {
                const Match& match = matches[index];
                // Nodes are compared only after MarkMoved, so the moved flag is final here.
                ObjectChange change = CompareNodes(*match.before->node, *match.after->node);
                if (match.moved) {
                    // The position change follows the field changes and uses 1-based places. For
                    // example, a column that moves from third to first reports "3" to "1".
                    change.fields.push_back({"position",
                                             QString::number(match.before->position),
                                             QString::number(match.after->position),
                                             {}});
                }
                // A match with no field, position or child difference is dropped. This is what
                // makes ParseDiff::equal() true for identical parses.
                if (!change.fields.empty() || !change.children.empty())
                    changes.push_back(std::move(change));
            }
        }
    }
}

}  // namespace

ParseDiff CompareParses(const Parse& from, const Parse& to) {
    ParseDiff diff{from.id, from.date, to.id, to.date, {}};
    // The parse node has no fields, so only its database children are compared, and their changes
    // go straight into databases.
    CompareChildren(ParseNode(from), ParseNode(to), diff.databases);
    return diff;
}

}  // namespace quorvane::catalogue
