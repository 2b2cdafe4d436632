#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace quorvane::catalogue {

// What the server says of a column beyond its type (t_TableColumnDetails).
struct ColumnDetails {
    enum class Default { None, Null, Value };
    Default defaultKind = Default::None;
    QString defaultValue{};  // as the server lists it: a literal quoted, an expression bare
    QString extra{};         // "on update current_timestamp()", "STORED GENERATED" ...
    QString generationExpression{};
    QString characterSet{};
    QString collation{};

    bool empty() const {
        return defaultKind == Default::None && extra.isEmpty() && generationExpression.isEmpty() &&
               characterSet.isEmpty() && collation.isEmpty();
    }

    // The default as a reader sees it: none empty, a Null default "NULL", a literal with the
    // server's quotes, so that the text 'NULL' stays apart from a Null default.
    QString defaultText() const {
        switch (defaultKind) {
            case Default::None:
                return {};
            case Default::Null:
                return QStringLiteral("NULL");
            case Default::Value:
                break;
        }
        return defaultValue;
    }
};

// A column of a table (t_TableColumns).
struct Column {
    qint32 id = 0;
    QString name{};
    QString type{};  // the full type text as the server lists it, "int(11) unsigned"
    qint32 length = 0;
    std::optional<bool> nullable{};  // none when the DataStore holds no value
    bool identity = false;
    bool primaryKey = false;
    qint32 primaryKeySequence = 0;  // position in the primary key
    QString description{};
    ColumnDetails details{};
};

// A trigger on a table (t_Triggers).
struct Trigger {
    qint32 id = 0;
    QString name{};
    bool onInsert = false;
    bool onUpdate = false;
    bool onDelete = false;
    QString description{};
    QString text{};  // the statement body
};

// One column pair of a foreign key, held by the referencing table (t_TableRelationships).
struct Relationship {
    QString foreignKeyName{};
    QString primaryKeyName{};
    qint32 foreignKeyColumnID = 0;  // a column of the table holding the relationship
    qint32 primaryKeyColumnID = 0;  // the referenced column
    qint32 primaryKeyTableID = 0;   // its table; 0 when that column no longer exists
    QString deleteRule{};           // ON DELETE; empty where the DataStore holds none
    QString updateRule{};           // ON UPDATE
};

// A column of an index, with the table the column belongs to.
struct IndexColumn {
    qint32 columnID = 0;
    qint32 tableID = 0;
    QString columnName{};
};

// An index of a table (t_TableIndexes and t_TableIndexColumns).
struct Index {
    qint32 id = 0;
    QString name{};
    QString description{};
    std::vector<IndexColumn> columns{};  // in the DataStore's order
};

// A check constraint (t_TableChecks).
struct CheckConstraint {
    QString name{};
    QString clause{};
    QString level{};  // "Column" or "Table" where the server says
};

// A partition of a table, with its subpartitions by name (t_TablePartitions).
struct Partition {
    QString name{};
    QString description{};  // the VALUES LESS THAN or VALUES IN text
    std::vector<QString> subpartitions{};
};

// How a table is partitioned; no method when it is not.
struct Partitioning {
    QString method{};
    QString expression{};
    QString subpartitionMethod{};
    QString subpartitionExpression{};
    std::vector<Partition> partitions{};  // in the server's order
};

// Adds one row of a partition listing (a partition, or one subpartition of it) to the table's
// partitioning; rows come in partition and subpartition order.
inline void AddPartitionRow(Partitioning& partitioning, const QString& name,
                            const QString& description, const QString& subpartition) {
    if (partitioning.partitions.empty() || partitioning.partitions.back().name != name)
        partitioning.partitions.push_back({name, description, {}});
    if (!subpartition.isEmpty())
        partitioning.partitions.back().subpartitions.push_back(subpartition);
}

// A table of a database in one parse (t_Tables) with everything that hangs off it. Every list
// is in the DataStore's order, the order extraction wrote the rows in.
struct Table {
    qint32 id = 0;
    QString name{};
    QString description{};
    QString primaryKeyName{};  // the key's columns are the columns flagged primaryKey
    QString collation{};       // the table's default collation
    std::vector<Column> columns{};
    std::vector<Trigger> triggers{};
    std::vector<Relationship> relationships{};
    std::vector<Index> indexes{};
    std::vector<CheckConstraint> checks{};
    Partitioning partitioning{};
};

}  // namespace quorvane::catalogue
