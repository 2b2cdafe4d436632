#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "catalogue/table.h"

namespace quorvane {

// One key part of an index: a column, or, where the server indexes an expression, no column.
struct IndexPart {
    qint32 sequence = 0;  // position in the index, from 1
    QString column;       // empty for an expression
    QString expression;
    qint32 prefixLength = 0;  // 0: the whole column
    bool descending = false;
};

struct IndexEntry {
    QString name;
    bool unique = false;
    QString type;  // BTREE, HASH, FULLTEXT, SPATIAL ... as the server lists it
    QString comment;
    QList<IndexPart> parts;  // in key order
};

// What the server's catalogue tables tell about one table beyond its column listing.
struct TableCatalogue {
    QString comment;
    QString collation;  // the table's default collation
    bool partitioned = false;
    QHash<QString, QString> columnComments;  // by column name; only non-empty comments
    QHash<QString, catalogue::ColumnDetails> columnDetails;  // by column name; none empty
    QList<IndexEntry> indexes;                               // in the server's order
    QList<catalogue::CheckConstraint> checks;
    catalogue::Partitioning partitioning;
};

// A column's default as the server's column listing gives it. A Null field is no default; the
// text NULL is a Null default, for the server quotes a literal (a text 'NULL' comes quoted).
catalogue::ColumnDetails ColumnDetailsFrom(const std::optional<QString>& listedDefault,
                                           const QString& extra,
                                           const QString& generationExpression,
                                           const QString& characterSet, const QString& collation);

inline const QString kPrimaryIndexName = QStringLiteral("PRIMARY");

// The table's primary key, or null when it has none.
const IndexEntry* PrimaryKeyOf(const TableCatalogue& table);

// A reader's summary of an index: its kind, then any prefix length, descending part or
// expression, then its comment ("Unique index; name: prefix length 10; comment: ...").
QString DescribeIndex(const IndexEntry& index);

// Adds one row of the server's index listing to the tables it belongs to: rows come one per
// key part, an index's parts grouped or not; parts are kept in key order.
void AddIndexPart(QList<IndexEntry>& indexes, const IndexEntry& index, const IndexPart& part);

}  // namespace quorvane
