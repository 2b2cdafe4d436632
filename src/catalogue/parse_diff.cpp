#include "catalogue/parse_diff.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "catalogue/orders.h"

namespace quorvane::catalogue {

namespace {

// An object reduced to what the comparison looks at: its compared values, in a fixed order for
// its kind, and the objects inside it. Every kind of the model becomes one; the tables of
// fields below say what is compared, so a new field is one row, and a new kind one table, one
// line in its parent's builder and its place in KindRank.
struct Field {
    QString name;
    QString value;
    bool isText = false;  // a definition: compared line by line
};

struct Node {
    QString kind;
    QString name;
    bool ordered = false;  // its position among its siblings of the same kind counts
    std::vector<Field> fields;
    std::vector<Node> children;
};

template <typename Object>
struct FieldSpec {
    const char* name;
    QString (*value)(const Object&);
    bool isText = false;
};

QString YesNo(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }

QString YesNo(const std::optional<bool>& value) {
    return value ? YesNo(*value) : QStringLiteral("unknown");
}

template <typename Object, std::size_t N>
Node MakeNode(const QString& kind, const QString& name, const Object& object,
              const FieldSpec<Object> (&specs)[N], bool ordered = false) {
    Node node{kind, name, ordered, {}, {}};
    node.fields.reserve(N);
    for (const FieldSpec<Object>& spec : specs)
        node.fields.push_back({QString::fromLatin1(spec.name), spec.value(object), spec.isText});
    return node;
}

const FieldSpec<Column> kColumnFields[] = {
    {"type", [](const Column& c) { return c.type; }},
    {"length", [](const Column& c) { return QString::number(c.length); }},
    {"nullable", [](const Column& c) { return YesNo(c.nullable); }},
    {"key", [](const Column& c) { return YesNo(c.primaryKey); }},
    {"identity", [](const Column& c) { return YesNo(c.identity); }},
    {"description", [](const Column& c) { return c.description; }},
};

const FieldSpec<Index> kIndexFields[] = {
    {"columns",
     [](const Index& index) {
         QStringList names;
         for (const IndexColumn& column : index.columns) names.append(column.columnName);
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
};

const FieldSpec<ForeignKey> kForeignKeyFields[] = {
    {"columns", [](const ForeignKey& key) { return key.columns.join(", "); }},
    {"references",
     [](const ForeignKey& key) {
         return key.referencedTable + " (" + key.referencedColumns.join(", ") + ")";
     }},
};

const FieldSpec<CheckConstraint> kCheckFields[] = {
    {"clause", [](const CheckConstraint& check) { return check.clause; }},
};

const FieldSpec<Trigger> kTriggerFields[] = {
    {"events",
     [](const Trigger& t) {
         QStringList events;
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
    if (keyColumns.empty() && table.primaryKeyName.isEmpty()) return {};
    std::stable_sort(keyColumns.begin(), keyColumns.end(), [](const Column* a, const Column* b) {
        return a->primaryKeySequence < b->primaryKeySequence;
    });
    QStringList names;
    for (const Column* column : keyColumns) names.append(column->name);
    return table.primaryKeyName + " (" + names.join(", ") + ")";
}

const FieldSpec<Table> kTableFields[] = {
    {"description", [](const Table& t) { return t.description; }},
    {"primary key", PrimaryKeyText},
};

const FieldSpec<ViewColumn> kViewColumnFields[] = {
    {"type", [](const ViewColumn& c) { return c.type; }},
    {"length", [](const ViewColumn& c) { return QString::number(c.length); }},
    {"nullable", [](const ViewColumn& c) { return YesNo(c.nullable); }},
    {"key", [](const ViewColumn& c) { return YesNo(c.primaryKey); }},
};

const FieldSpec<View> kViewFields[] = {
    {"description", [](const View& v) { return v.description; }},
    {"definition", [](const View& v) { return v.text; }, true},
};

const FieldSpec<RoutineParameter> kParameterFields[] = {
    {"type", [](const RoutineParameter& p) { return p.type; }},
    {"direction", [](const RoutineParameter& p) { return p.direction; }},
    {"length", [](const RoutineParameter& p) { return QString::number(p.length); }},
    {"description", [](const RoutineParameter& p) { return p.description; }},
};

const FieldSpec<Routine> kRoutineFields[] = {
    {"description", [](const Routine& r) { return r.description; }},
    {"definition", [](const Routine& r) { return r.text; }, true},
};

// Where a column of the database is: its table's name and its own.
using ColumnPlaces = QHash<qint32, std::pair<QString, QString>>;

std::vector<ForeignKey> ForeignKeys(const Table& table, const ColumnPlaces& places) {
    std::vector<ForeignKey> keys;
    for (const Relationship& pair : table.relationships) {
        auto key = std::find_if(keys.begin(), keys.end(),
                                [&](const ForeignKey& k) { return k.name == pair.foreignKeyName; });
        if (key == keys.end())
            key = keys.insert(keys.end(), ForeignKey{pair.foreignKeyName, {}, {}, {}});
        const auto own = places.find(pair.foreignKeyColumnID);
        key->columns.append(own != places.end() ? own->second : QStringLiteral("?"));
        const auto referenced = places.find(pair.primaryKeyColumnID);
        if (referenced != places.end()) {
            key->referencedTable = referenced->first;
            key->referencedColumns.append(referenced->second);
        } else {
            key->referencedColumns.append(QStringLiteral("?"));
        }
    }
    return keys;
}

Node TableNode(const Table& table, const ColumnPlaces& places) {
    Node node = MakeNode("table", table.name, table, kTableFields);
    for (const Column& column : table.columns)
        node.children.push_back(MakeNode("column", column.name, column, kColumnFields, true));
    for (const Index& index : table.indexes)
        node.children.push_back(MakeNode("index", index.name, index, kIndexFields));
    for (const ForeignKey& key : ForeignKeys(table, places))
        node.children.push_back(MakeNode("foreign key", key.name, key, kForeignKeyFields));
    for (const CheckConstraint& check : table.checks)
        node.children.push_back(MakeNode("check", check.name, check, kCheckFields));
    for (const Trigger& trigger : table.triggers)
        node.children.push_back(MakeNode("trigger", trigger.name, trigger, kTriggerFields));
    return node;
}

Node ViewNode(const View& view) {
    Node node = MakeNode("view", view.name, view, kViewFields);
    for (const ViewColumn& column : view.columns)
        node.children.push_back(MakeNode("column", column.name, column, kViewColumnFields, true));
    return node;
}

Node RoutineNode(const Routine& routine) {
    const QString kind = routine.kind == Routine::Kind::Function ? "function" : "procedure";
    Node node = MakeNode(kind, routine.name, routine, kRoutineFields);
    for (const RoutineParameter& parameter : routine.parameters) {
        node.children.push_back(
            MakeNode("parameter", parameter.name, parameter, kParameterFields, true));
    }
    return node;
}

Node DatabaseNode(const catalogue::Database& database) {
    Node node{"database", database.name, false, {}, {}};
    ColumnPlaces places;
    for (const Table& table : database.tables)
        for (const Column& column : table.columns)
            places.insert(column.id, {table.name, column.name});
    for (const Table& table : database.tables) node.children.push_back(TableNode(table, places));
    for (const View& view : database.views) node.children.push_back(ViewNode(view));
    for (const Routine::Kind kind : {Routine::Kind::Procedure, Routine::Kind::Function}) {
        for (const Routine& routine : database.routines)
            if (routine.kind == kind) node.children.push_back(RoutineNode(routine));
    }
    return node;
}

Node ParseNode(const Parse& parse) {
    Node node{"parse", {}, false, {}, {}};
    for (const catalogue::Database& database : parse.databases)
        node.children.push_back(DatabaseNode(database));
    return node;
}

// The order changes are listed in, kind by kind, whichever kinds each side holds.
qsizetype KindRank(const QString& kind) {
    static const QStringList kKinds = {"database", "table",   "view",     "procedure",
                                       "function", "column",  "index",    "foreign key",
                                       "check",    "trigger", "parameter"};
    const qsizetype rank = kKinds.indexOf(kind);
    return rank < 0 ? kKinds.size() : rank;
}

// The children of one kind, each under a key unique among them: its name, or for a name seen
// before (two parameters without a name) the name with its occurrence, "#2".
struct Sibling {
    QString key;
    const Node* node;
    qsizetype position;  // 1-based, among the siblings of its kind
};

std::vector<Sibling> Siblings(const Node& parent, const QString& kind) {
    std::vector<Sibling> siblings;
    QHash<QString, int> seen;
    for (const Node& child : parent.children) {
        if (child.kind != kind) continue;
        const int occurrence = ++seen[child.name];
        const QString key =
            occurrence == 1 ? child.name : child.name + "#" + QString::number(occurrence);
        siblings.push_back({key, &child, qsizetype(siblings.size() + 1)});
    }
    return siblings;
}

std::vector<FieldChange> CompareFields(const Node& from, const Node& to) {
    std::vector<FieldChange> changes;
    for (size_t i = 0; i < from.fields.size() && i < to.fields.size(); ++i) {
        const Field& before = from.fields[i];
        const Field& after = to.fields[i];
        if (before.value == after.value) continue;
        if (!before.isText) {
            changes.push_back({before.name, before.value, after.value, {}});
            continue;
        }
        const QStringList fromLines = SplitLines(before.value);
        const QStringList toLines = SplitLines(after.value);
        if (fromLines == toLines) continue;
        FieldChange change{before.name, {}, {}, {}};
        for (DiffLine& line : DiffLines(fromLines, toLines))
            if (line.change != DiffLine::Change::Kept) change.lines.push_back(std::move(line));
        changes.push_back(std::move(change));
    }
    return changes;
}

// The keys of the siblings found on both sides whose order changed: those outside a longest
// run of common siblings kept in order.
QSet<QString> MovedKeys(const std::vector<Sibling>& from, const std::vector<Sibling>& to,
                        const QHash<QString, const Sibling*>& fromByKey,
                        const QHash<QString, const Sibling*>& toByKey) {
    QStringList fromOrder, toOrder;
    for (const Sibling& s : from)
        if (toByKey.contains(s.key)) fromOrder.append(s.key);
    for (const Sibling& s : to)
        if (fromByKey.contains(s.key)) toOrder.append(s.key);
    QSet<QString> moved;
    if (fromOrder == toOrder) return moved;
    for (const DiffLine& line : DiffLines(fromOrder, toOrder))
        if (line.change == DiffLine::Change::Added) moved.insert(line.text);
    return moved;
}

void CompareChildren(const Node& from, const Node& to, std::vector<ObjectChange>& changes);

ObjectChange CompareNodes(const Node& from, const Node& to) {
    ObjectChange change{
        to.kind, to.name, ObjectChange::Status::Changed, CompareFields(from, to), {}};
    CompareChildren(from, to, change.children);
    return change;
}

void CompareChildren(const Node& from, const Node& to, std::vector<ObjectChange>& changes) {
    QStringList kinds;
    for (const Node* parent : {&to, &from})
        for (const Node& child : parent->children)
            if (!kinds.contains(child.kind)) kinds.append(child.kind);
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const QString& a, const QString& b) { return KindRank(a) < KindRank(b); });

    for (const QString& kind : kinds) {
        const std::vector<Sibling> fromSiblings = Siblings(from, kind);
        const std::vector<Sibling> toSiblings = Siblings(to, kind);
        QHash<QString, const Sibling*> fromByKey, toByKey;
        for (const Sibling& s : fromSiblings) fromByKey.insert(s.key, &s);
        for (const Sibling& s : toSiblings) toByKey.insert(s.key, &s);
        const bool ordered = !toSiblings.empty() ? toSiblings.front().node->ordered
                                                 : fromSiblings.front().node->ordered;
        const QSet<QString> moved =
            ordered ? MovedKeys(fromSiblings, toSiblings, fromByKey, toByKey) : QSet<QString>{};

        QStringList keys = fromByKey.keys() + toByKey.keys();
        std::sort(keys.begin(), keys.end(),
                  [](const QString& a, const QString& b) { return CompareObjectNames(a, b) < 0; });
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

        for (const QString& key : keys) {
            const Sibling* before = fromByKey.value(key);
            const Sibling* after = toByKey.value(key);
            if (!before) {
                changes.push_back({kind, after->node->name, ObjectChange::Status::Added, {}, {}});
            } else if (!after) {
                changes.push_back(
                    {kind, before->node->name, ObjectChange::Status::Removed, {}, {}});
            } else {
                ObjectChange change = CompareNodes(*before->node, *after->node);
                if (moved.contains(key)) {
                    change.fields.push_back({"position",
                                             QString::number(before->position),
                                             QString::number(after->position),
                                             {}});
                }
                if (!change.fields.empty() || !change.children.empty())
                    changes.push_back(std::move(change));
            }
        }
    }
}

}  // namespace

ParseDiff CompareParses(const Parse& from, const Parse& to) {
    ParseDiff diff{from.id, from.date, to.id, to.date, {}};
    CompareChildren(ParseNode(from), ParseNode(to), diff.databases);
    return diff;
}

}  // namespace quorvane::catalogue
