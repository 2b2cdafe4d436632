#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace quorvane::catalogue {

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

// A check constraint. The DataStore keeps none yet: room for a reader that finds them.
struct CheckConstraint {
    QString name{};
    QString clause{};
};

// A table of a database in one parse (t_Tables) with everything that hangs off it. Every list
// is in the DataStore's order, the order extraction wrote the rows in.
struct Table {
    qint32 id = 0;
    QString name{};
    QString description{};
    QString primaryKeyName{};  // the key's columns are the columns flagged primaryKey
    std::vector<Column> columns{};
    std::vector<Trigger> triggers{};
    std::vector<Relationship> relationships{};
    std::vector<Index> indexes{};
    std::vector<CheckConstraint> checks{};
};

}  // namespace quorvane::catalogue
