/*
 * Helpers over one table's catalogue entry: finding its primary key, describing an index as one
 * line of text, building column details from listed values, and assembling index entries row by
 * row with their parts in sequence order.
 */
#include "extract/table_catalogue.h"

#include <QStringList>
#include <algorithm>

namespace quorvane {

// Returns the first index named kPrimaryIndexName, or null when the table has none.
const IndexEntry* PrimaryKeyOf(const TableCatalogue& table) {
    for (const IndexEntry& index : table.indexes)
        if (index.name == kPrimaryIndexName) return &index;
    return nullptr;
}

// The name check comes before the type, so the primary key is never called fulltext or spatial;
// e.g. a unique index with a part "name" of prefix 10 gives "Unique index; name: prefix length
// 10".
QString DescribeIndex(const IndexEntry& index) {
    QStringList pieces;
    const QString type = index.type.toUpper();
    if (index.name == kPrimaryIndexName) {
        pieces << QStringLiteral("Primary key");
    } else if (type == QLatin1String("FULLTEXT")) {
        pieces << QStringLiteral("Fulltext index");
    } else if (type == QLatin1String("SPATIAL")) {
        pieces << QStringLiteral("Spatial index");
    } else {
        pieces << (index.unique ? QStringLiteral("Unique index") : QStringLiteral("Index"));
    }
    for (const IndexPart& part : index.parts) {
        QStringList details;
        if (part.prefixLength > 0)
            details << QStringLiteral("prefix length ") + QString::number(part.prefixLength);
        if (part.descending) details << QStringLiteral("descending");
        // An expression part always adds a piece, while a column part adds one only when it has a
        // prefix length or is descending.
        if (part.column.isEmpty()) {
            // A part without a column indexes an expression; say so even when the server does
            // not show it.
            details.prepend(part.expression.isEmpty() ? QStringLiteral("expression")
                                                      : "expression " + part.expression);
            pieces << details.join(QStringLiteral(", "));
        } else if (!details.isEmpty()) {
            pieces << part.column + ": " + details.join(QStringLiteral(", "));
        }
    }
    if (!index.comment.isEmpty()) pieces << "comment: " + index.comment;
    return pieces.join(QStringLiteral("; "));
}

catalogue::ColumnDetails ColumnDetailsFrom(const std::optional<QString>& listedDefault,
                                           const QString& extra,
                                           const QString& generationExpression,
                                           const QString& characterSet, const QString& collation) {
    using Default = catalogue::ColumnDetails::Default;
    catalogue::ColumnDetails details;
    // A generated column is listed with a Null default it cannot have.
    if (listedDefault && generationExpression.isEmpty()) {
        if (listedDefault->compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
            details.defaultKind = Default::Null;
        } else {
            details.defaultKind = Default::Value;
            details.defaultValue = *listedDefault;
        }
    }
    details.extra = extra.trimmed();
    details.generationExpression = generationExpression;
    details.characterSet = characterSet;
    details.collation = collation;
    return details;
}

// The first row of an index copies its entry with the parts cleared; upper_bound keeps parts
// ordered by sequence, placing a part after any of equal sequence, e.g. parts 1 and 3 plus 2 give
// 1, 2, 3.
void AddIndexPart(QList<IndexEntry>& indexes, const IndexEntry& index, const IndexPart& part) {
    // The rows of one index usually follow each other: look from the end.
    auto found = std::find_if(indexes.rbegin(), indexes.rend(),
                              [&](const IndexEntry& known) { return known.name == index.name; });
    IndexEntry* entry = nullptr;
    if (found == indexes.rend()) {
        indexes.append(index);
        entry = &indexes.last();
        entry->parts.clear();
    } else {
        entry = &*found;
    }
    const auto place = std::upper_bound(
        entry->parts.begin(), entry->parts.end(), part.sequence,
        [](qint32 sequence, const IndexPart& known) { return sequence < known.sequence; });
    entry->parts.insert(place, part);
}

}  // namespace quorvane
