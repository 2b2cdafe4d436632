// Indexes, primary keys, comments, column details, checks and partitions of every table of the
// database, each kind read with one statement for the whole database: asked per table, the
// server would open every table of the database once for each table.

#include <QSet>

#include "extract/extraction_run.h"

namespace quorvane {

namespace {

// The fields of the catalogue views read here, as this server has them: servers differ (the
// expression of a key part, a column's generation expression, the check constraints view, its
// table name), and a statement naming a field the server lacks fails whole. Reading every field
// instead costs a second per 20,000 columns in the driver.
class CatalogueFields {
  public:
    explicit CatalogueFields(ExtractionRun& run) {
        for (OdbcRecordSet rows = run.runStatement(
                 "SELECT TABLE_NAME, COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_NAME "
                 "IN ('STATISTICS', 'COLUMNS', 'CHECK_CONSTRAINTS') AND TABLE_SCHEMA = "
                 "'information_schema'",
                 "\t\t");
             !rows.eof(); rows.moveNext()) {
            fields_[rows.field(0).toText().toUpper()].insert(rows.field(1).toText().toUpper());
        }
    }

    // The wanted fields of the view that the server has, for a select list.
    QString select(const QString& view, const QStringList& wanted) const {
        QStringList present;
        for (const QString& field : wanted)
            if (fields_.value(view).contains(field)) present << field;
        return present.join(QStringLiteral(", "));
    }

  private:
    QHash<QString, QSet<QString>> fields_;
};

void ReadIndexes(ExtractionRun& run, const CatalogueFields& fields,
                 QHash<QString, TableCatalogue>& tables) {
    OdbcRecordSet rows = run.runStatement(
        "SELECT " +
            fields.select("STATISTICS",
                          {"TABLE_NAME", "INDEX_NAME", "NON_UNIQUE", "SEQ_IN_INDEX", "COLUMN_NAME",
                           "COLLATION", "SUB_PART", "INDEX_TYPE", "INDEX_COMMENT", "EXPRESSION"}) +
            " FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = " + MySqlText(run.db),
        "\t\t");
    const int tableField = rows.fieldIndex("TABLE_NAME");
    const int nameField = rows.fieldIndex("INDEX_NAME");
    const int nonUniqueField = rows.fieldIndex("NON_UNIQUE");
    const int sequenceField = rows.fieldIndex("SEQ_IN_INDEX");
    const int columnField = rows.fieldIndex("COLUMN_NAME");
    const int collationField = rows.fieldIndex("COLLATION");
    const int subPartField = rows.fieldIndex("SUB_PART");
    const int typeField = rows.fieldIndex("INDEX_TYPE");
    const int commentField = rows.fieldIndex("INDEX_COMMENT");
    const int expressionField = rows.fieldIndex("EXPRESSION");
    for (; !rows.eof(); rows.moveNext()) {
        IndexEntry index;
        index.name = rows.field(nameField).toText();
        index.unique = rows.field(nonUniqueField).toText() == QLatin1String("0");
        index.type = rows.field(typeField).toText();
        index.comment = rows.field(commentField).toText();
        IndexPart part;
        part.sequence = rows.field(sequenceField).toInt();
        part.column = rows.field(columnField).toText();
        part.expression = rows.field(expressionField).toText();
        part.prefixLength = rows.field(subPartField).toInt();
        part.descending = rows.field(collationField).toText() == QLatin1String("D");
        AddIndexPart(tables[rows.field(tableField).toText()].indexes, index, part);
    }
}

std::optional<QString> OptionalText(const OdbcRecordSet& rows, int field) {
    if (field < 0 || rows.field(field).isNull()) return std::nullopt;
    return rows.field(field).toText();
}

QString TextOf(const OdbcRecordSet& rows, int field) {
    return field < 0 ? QString() : rows.field(field).toText();
}

// Comments, collations and whether each table is partitioned, with one statement.
void ReadTables(ExtractionRun& run, QHash<QString, TableCatalogue>& tables) {
    for (OdbcRecordSet rows =
             run.runStatement("SELECT TABLE_NAME, TABLE_COMMENT, TABLE_COLLATION, CREATE_OPTIONS "
                              "FROM information_schema.TABLES WHERE TABLE_SCHEMA = " +
                                  MySqlText(run.db) + " AND TABLE_TYPE <> 'VIEW'",
                              "\t\t");
         !rows.eof(); rows.moveNext()) {
        TableCatalogue& table = tables[rows.field(0).toText()];
        table.comment = rows.field(1).toText();
        table.collation = rows.field(2).toText();
        table.partitioned = rows.field(3).toText().contains("partitioned", Qt::CaseInsensitive);
    }
}

// Comments and details of every column.
void ReadColumns(ExtractionRun& run, const CatalogueFields& fields,
                 QHash<QString, TableCatalogue>& tables) {
    OdbcRecordSet rows = run.runStatement(
        "SELECT " +
            fields.select("COLUMNS",
                          {"TABLE_NAME", "COLUMN_NAME", "COLUMN_COMMENT", "COLUMN_DEFAULT", "EXTRA",
                           "GENERATION_EXPRESSION", "CHARACTER_SET_NAME", "COLLATION_NAME"}) +
            " FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = " + MySqlText(run.db),
        "\t\t");
    const int tableField = rows.fieldIndex("TABLE_NAME");
    const int columnField = rows.fieldIndex("COLUMN_NAME");
    const int commentField = rows.fieldIndex("COLUMN_COMMENT");
    const int defaultField = rows.fieldIndex("COLUMN_DEFAULT");
    const int extraField = rows.fieldIndex("EXTRA");
    const int generationField = rows.fieldIndex("GENERATION_EXPRESSION");
    const int characterSetField = rows.fieldIndex("CHARACTER_SET_NAME");
    const int collationField = rows.fieldIndex("COLLATION_NAME");
    for (; !rows.eof(); rows.moveNext()) {
        const auto found = tables.find(TextOf(rows, tableField));
        if (found == tables.end()) continue;  // a view's column
        const QString column = TextOf(rows, columnField);
        if (const QString comment = TextOf(rows, commentField); !comment.isEmpty())
            found->columnComments.insert(column, comment);
        catalogue::ColumnDetails details =
            ColumnDetailsFrom(OptionalText(rows, defaultField), TextOf(rows, extraField),
                              TextOf(rows, generationField), TextOf(rows, characterSetField),
                              TextOf(rows, collationField));
        if (!details.empty()) found->columnDetails.insert(column, std::move(details));
    }
}

// MySQL before 8.0.16 and MariaDB before 10.2.22 have no check constraints view: asked there,
// the statement would count an error against every extraction. MySQL's view names no table,
// so its checks cannot be placed and none are read.
void ReadChecks(ExtractionRun& run, const CatalogueFields& fields,
                QHash<QString, TableCatalogue>& tables) {
    if (fields.select("CHECK_CONSTRAINTS", {"TABLE_NAME"}).isEmpty()) return;
    OdbcRecordSet rows = run.runStatement(
        "SELECT " +
            fields.select("CHECK_CONSTRAINTS",
                          {"TABLE_NAME", "CONSTRAINT_NAME", "CHECK_CLAUSE", "LEVEL"}) +
            " FROM information_schema.CHECK_CONSTRAINTS WHERE CONSTRAINT_SCHEMA = " +
            MySqlText(run.db),
        "\t\t");
    const int tableField = rows.fieldIndex("TABLE_NAME");
    const int nameField = rows.fieldIndex("CONSTRAINT_NAME");
    const int clauseField = rows.fieldIndex("CHECK_CLAUSE");
    const int levelField = rows.fieldIndex("LEVEL");
    for (; !rows.eof(); rows.moveNext()) {
        const auto found = tables.find(TextOf(rows, tableField));
        if (found == tables.end()) continue;
        found->checks.append(
            {TextOf(rows, nameField), TextOf(rows, clauseField), TextOf(rows, levelField)});
    }
}

// Asked only for the tables the table listing calls partitioned: the partition listing opens
// every table it covers.
void ReadPartitions(ExtractionRun& run, QHash<QString, TableCatalogue>& tables) {
    QStringList partitioned;
    for (auto table = tables.cbegin(); table != tables.cend(); ++table)
        if (table->partitioned) partitioned << MySqlText(table.key());
    if (partitioned.isEmpty()) return;
    partitioned.sort();
    for (OdbcRecordSet rows = run.runStatement(
             "SELECT TABLE_NAME, PARTITION_NAME, SUBPARTITION_NAME, PARTITION_METHOD, "
             "SUBPARTITION_METHOD, PARTITION_EXPRESSION, SUBPARTITION_EXPRESSION, "
             "PARTITION_DESCRIPTION FROM information_schema.PARTITIONS WHERE TABLE_SCHEMA = " +
                 MySqlText(run.db) + " AND TABLE_NAME IN (" + partitioned.join(", ") +
                 ") AND PARTITION_NAME IS NOT NULL ORDER BY TABLE_NAME, "
                 "PARTITION_ORDINAL_POSITION, SUBPARTITION_ORDINAL_POSITION",
             "\t\t");
         !rows.eof(); rows.moveNext()) {
        catalogue::Partitioning& partitioning = tables[rows.field(0).toText()].partitioning;
        partitioning.method = rows.field(3).toText();
        partitioning.subpartitionMethod = rows.field(4).toText();
        partitioning.expression = rows.field(5).toText();
        partitioning.subpartitionExpression = rows.field(6).toText();
        catalogue::AddPartitionRow(partitioning, rows.field(1).toText(), rows.field(7).toText(),
                                   rows.field(2).toText());
    }
}

}  // namespace

const TableCatalogue& TableCatalogueOf(ExtractionRun& run, const QString& table) {
    if (!run.tableCatalogues) {
        QHash<QString, TableCatalogue>& tables = run.tableCatalogues.emplace();
        const CatalogueFields fields(run);
        ReadTables(run, tables);
        ReadColumns(run, fields, tables);
        ReadIndexes(run, fields, tables);
        ReadChecks(run, fields, tables);
        ReadPartitions(run, tables);
    }
    static const TableCatalogue kNothingListed;
    const auto found = run.tableCatalogues->constFind(table);
    return found == run.tableCatalogues->constEnd() ? kNothingListed : *found;
}

}  // namespace quorvane
