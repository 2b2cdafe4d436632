// The table page's sections after its indexes: the foreign keys on both ends, column details,
// check constraints and partitions.

#include "docbuilder/table_page_details.h"

#include "docbuilder/doc_builder_class.h"
#include "docbuilder/markup_escaping.h"
#include "docbuilder/object_page_parts.h"
#include "docbuilder/output_names.h"
#include "support/cconcat.h"

namespace quorvane {

namespace {

using catalogue::Column;
using catalogue::ColumnDetails;
using catalogue::Table;

const QString kCrLf = QStringLiteral("\r\n");

// Links to the column's anchor, its id, on the page of table tableID; writeColumns in
// table_pages.cpp writes that anchor. A null column, left by a key pair whose column was not found
// in its database, shows "?".
QString ColumnLink(qint32 databaseID, qint32 tableID, const Column* column) {
    if (column == nullptr) return QStringLiteral("?");
    return "<a href=\"" + ObjectPageFileName(databaseID, "_Table_", tableID) + '#' +
           QString::number(column->id) + "\">" + EscapeHTML(column->name) + "</a>";
}

// Puts one column per line within a cell; an empty list gives an empty string.
QString ColumnLinks(qint32 databaseID, qint32 tableID, const std::vector<const Column*>& columns) {
    QStringList links;
    for (const Column* column : columns) links << ColumnLink(databaseID, tableID, column);
    return links.join(QStringLiteral(",<br>"));
}

QString TableLink(qint32 databaseID, qint32 tableID, const QString& name) {
    // A zero id means the referenced table was not found, so the name is shown without a link, and
    // as "?" when the name is empty too.
    if (tableID == 0) return EscapeHTML(name.isEmpty() ? QStringLiteral("?") : name);
    return "<a href=\"" + ObjectPageFileName(databaseID, "_Table_", tableID) + "\">" +
           EscapeHTML(name) + "</a>";
}

// Appends a table page's detail sections to the caller's page. It holds references, so it must not
// outlive the builder or the page. Each public method writes its heading and table only when it
// has rows.
class DetailWriter {
  public:
    DetailWriter(const DocBuilderClass& builder, qint32 databaseID, CConCat& page)
        : builder_(builder), databaseID_(databaseID), page_(page) {}

    void relationships(const Table& table, const DatabaseForeignKeys& keys) {
        // A key whose referenced table is its own table appears in both lists, once in each table.
        const std::vector<const PageForeignKey*> held = keys.heldBy(table.id);
        const std::vector<const PageForeignKey*> referencing = keys.referencing(table.id);
        if (held.empty() && referencing.empty()) return;
        page_.Cat("<h2>Relationships</h2>" + kCrLf);
        if (!held.empty()) {
            page_.Cat("<p>Foreign keys of this table:</p>" + kCrLf);
            open({"Foreign Key", "Columns", "References", "Referenced Columns", "On Delete",
                  "On Update"});
            for (const PageForeignKey* key : held) {
                // The key's own columns link into its holding table and its referenced columns
                // into the referenced table. TableLink falls back to plain text when that table is
                // unknown.
                row({EscapeHTML(key->name), ColumnLinks(databaseID_, key->tableID, key->columns),
                     TableLink(databaseID_, key->referencedTableID, key->referencedTableName),
                     ColumnLinks(databaseID_, key->referencedTableID, key->referencedColumns),
                     EscapeHTML(key->deleteRule), EscapeHTML(key->updateRule)});
            }
            page_.Cat(builder_.GetHTMLTableCloser());
        }
        if (!referencing.empty()) {
            page_.Cat("<p>Foreign keys that reference this table:</p>" + kCrLf);
            open({"Table", "Foreign Key", "Columns", "Referenced Columns", "On Delete",
                  "On Update"});
            for (const PageForeignKey* key : referencing) {
                row({TableLink(databaseID_, key->tableID, key->tableName), EscapeHTML(key->name),
                     ColumnLinks(databaseID_, key->tableID, key->columns),
                     ColumnLinks(databaseID_, key->referencedTableID, key->referencedColumns),
                     EscapeHTML(key->deleteRule), EscapeHTML(key->updateRule)});
            }
            page_.Cat(builder_.GetHTMLTableCloser());
        }
    }

    void columnDetails(const Table& table) {
        // The heading and table are opened lazily at the first column worth showing, so a table
        // whose columns have nothing to show gets no section.
        bool opened = false;
        for (const Column& column : table.columns) {
            const ColumnDetails& details = column.details;
            // A collation is worth a mention only where it is not the table's own.
            const bool ownCollation =
                !details.collation.isEmpty() && details.collation != table.collation;
            // A column is skipped only when it has no default, no extra, no generation expression
            // and no collation of its own.
            if (details.defaultKind == ColumnDetails::Default::None && details.extra.isEmpty() &&
                details.generationExpression.isEmpty() && !ownCollation) {
                continue;
            }
            if (!opened) {
                page_.Cat("<h2>Column details</h2>" + kCrLf);
                open({"Column Name", "Default", "Extra", "Generated As", "Character Set",
                      "Collation"});
                opened = true;
            }
            // The character set is shown only alongside a collation of the column's own.
            row({ColumnLink(databaseID_, table.id, &column), EscapeHTML(details.defaultText()),
                 EscapeHTML(details.extra), EscapeHTML(details.generationExpression),
                 ownCollation ? EscapeHTML(details.characterSet) : QString(),
                 ownCollation ? EscapeHTML(details.collation) : QString()});
        }
        // Closes the table only if one was opened.
        if (opened) page_.Cat(builder_.GetHTMLTableCloser());
    }

    void checks(const Table& table) {
        if (table.checks.empty()) return;
        page_.Cat("<h2>Check constraints</h2>" + kCrLf);
        open({"Check Name", "Level", "Expression"});
        for (const catalogue::CheckConstraint& check : table.checks) {
            row({EscapeHTML(check.name), EscapeHTML(check.level),
                 DisplayedSource(builder_, check.clause)});
        }
        page_.Cat(builder_.GetHTMLTableCloser());
    }

    void partitions(const Table& table) {
        const catalogue::Partitioning& partitioning = table.partitioning;
        if (partitioning.partitions.empty()) return;
        page_.Cat("<h2>Partitions</h2>" + kCrLf);
        // For example, method RANGE with expression year gives "Partitioned by RANGE (year)".
        QString by = "<p>Partitioned by " + EscapeHTML(partitioning.method) + " (" +
                     EscapeHTML(partitioning.expression) + ")";
        if (!partitioning.subpartitionMethod.isEmpty()) {
            by += ", subpartitioned by " + EscapeHTML(partitioning.subpartitionMethod) + " (" +
                  EscapeHTML(partitioning.subpartitionExpression) + ")";
        }
        page_.Cat(by + ".</p>" + kCrLf);
        open({"Partition", "Values", "Subpartitions"});
        for (const catalogue::Partition& partition : partitioning.partitions) {
            QStringList subpartitions;
            // Subpartition names are listed one per line in the partition's row.
            for (const QString& name : partition.subpartitions) subpartitions << EscapeHTML(name);
            row({EscapeHTML(partition.name),
                 EscapeHTML(ValuesText(partitioning.method, partition.description)),
                 subpartitions.join(QStringLiteral(",<br>"))});
        }
        page_.Cat(builder_.GetHTMLTableCloser());
    }

  private:
    // The partition's bound as its definition writes it; the listing holds the values alone.
    static QString ValuesText(const QString& method, const QString& description) {
        // An empty bound gives an empty cell. With a RANGE method, "100" gives "VALUES LESS THAN
        // (100)" and "maxvalue" gives "VALUES LESS THAN maxvalue" without brackets. LIST with
        // "1,2" gives "VALUES IN (1,2)". Any other method returns the text unchanged. Because
        // startsWith is used, "RANGE COLUMNS" and "LIST COLUMNS" count as RANGE and LIST.
        if (description.isEmpty()) return {};
        if (method.startsWith(QLatin1String("RANGE"), Qt::CaseInsensitive)) {
            return description.compare(QLatin1String("MAXVALUE"), Qt::CaseInsensitive) == 0
                       ? "VALUES LESS THAN " + description
                       : "VALUES LESS THAN (" + description + ")";
        }
        if (method.startsWith(QLatin1String("LIST"), Qt::CaseInsensitive))
            return "VALUES IN (" + description + ")";
        return description;
    }

    // Opens a table and writes its heading row; the caller closes the table with
    // GetHTMLTableCloser after its rows.
    void open(std::initializer_list<const char*> headings) {
        page_.Cat(builder_.GetHTMLTableOpener());
        page_.Cat(builder_.GetHTMLTableRowOpener());
        for (const char* heading : headings)
            page_.Cat(builder_.GetHTMLTableHeaderCell(heading, false));
        page_.Cat(builder_.GetHTMLTableRowCloser());
    }

    // Each cell passes through CellHTML. Every caller in this class passes as many cells as its
    // matching open passed headings.
    void row(std::initializer_list<QString> cells) {
        page_.Cat(builder_.GetHTMLTableRowOpener());
        for (const QString& cell : cells)
            page_.Cat(builder_.GetHTMLTableBodyCell(CellHTML(cell), false));
        page_.Cat(builder_.GetHTMLTableRowCloser());
    }

    const DocBuilderClass& builder_;
    const qint32 databaseID_;
    CConCat& page_;
};

}  // namespace

// First maps every column id of the database to its table and column. Then it folds each table's
// relationship rows, one per column pair, into keys grouped by name.
DatabaseForeignKeys::DatabaseForeignKeys(const catalogue::Database& database) {
    struct Place {
        const Table* table;
        const Column* column;
    };
    QHash<qint32, Place> places;
    for (const Table& table : database.tables)
        for (const Column& column : table.columns) places.insert(column.id, {&table, &column});

    for (const Table& table : database.tables) {
        // Keys are searched only from this table's first key on, so keys with the same name in
        // different tables stay apart.
        const size_t first = keys_.size();
        for (const catalogue::Relationship& pair : table.relationships) {
            auto key = std::find_if(
                keys_.begin() + static_cast<std::ptrdiff_t>(first), keys_.end(),
                [&](const PageForeignKey& known) { return known.name == pair.foreignKeyName; });
            if (key == keys_.end()) {
                // A new key takes its delete and update rules from its first pair; later pairs of
                // the same key do not change them.
                key = keys_.insert(keys_.end(), PageForeignKey{});
                key->name = pair.foreignKeyName;
                key->tableID = table.id;
                key->tableName = table.name;
                key->deleteRule = pair.deleteRule;
                key->updateRule = pair.updateRule;
            }
            // An own column id that is not found adds a null column, which ColumnLink shows as
            // "?".
            const Place own = places.value(pair.foreignKeyColumnID, {&table, nullptr});
            key->columns.push_back(own.column);
            // A referenced column that is not found adds a null and leaves the referenced table as
            // it was: 0 with no name unless another pair of the key found it.
            const Place referenced = places.value(pair.primaryKeyColumnID, {nullptr, nullptr});
            if (referenced.table != nullptr) {
                key->referencedTableID = referenced.table->id;
                key->referencedTableName = referenced.table->name;
            }
            key->referencedColumns.push_back(referenced.column);
        }
    }
    // Pointers are taken once the list no longer grows.
    for (const PageForeignKey& key : keys_) {
        // Keyed by the holding table; heldBy returns an empty list for a table with no keys.
        held_[key.tableID].push_back(&key);
        // Keys whose referenced table was never found are left out of the referencing lists.
        if (key.referencedTableID != 0) referencing_[key.referencedTableID].push_back(&key);
    }
}

// The sections always come in this order; the result is empty when none of them has anything to
// show.
QString TableDetailSections(const DocBuilderClass& builder, qint32 databaseID,
                            const catalogue::Table& table, const DatabaseForeignKeys& keys) {
    CConCat page;
    DetailWriter writer(builder, databaseID, page);
    writer.relationships(table, keys);
    writer.columnDetails(table);
    writer.checks(table);
    writer.partitions(table);
    return page.Text();
}

}  // namespace quorvane
