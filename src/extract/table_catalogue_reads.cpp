// Indexes, primary keys and comments of every table of the database, each kind read with one
// statement for the whole database: asked per table, the server would open every table of the
// database once for each table.

#include "extract/extraction_run.h"

namespace quorvane {

namespace {

void ReadIndexes(ExtractionRun& run, QHash<QString, TableCatalogue>& tables) {
    // Every field: the expression of a key part is a field only some servers have.
    OdbcRecordSet rows = run.runStatement(
        "SELECT * FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = " + MySqlText(run.db),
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

void ReadComments(ExtractionRun& run, QHash<QString, TableCatalogue>& tables) {
    const QString schema = MySqlText(run.db);
    for (OdbcRecordSet rows =
             run.runStatement("SELECT TABLE_NAME, TABLE_COMMENT FROM information_schema.TABLES "
                              "WHERE TABLE_SCHEMA = " +
                                  schema + " AND TABLE_TYPE <> 'VIEW' AND TABLE_COMMENT <> ''",
                              "\t\t");
         !rows.eof(); rows.moveNext()) {
        tables[rows.field(0).toText()].comment = rows.field(1).toText();
    }
    for (OdbcRecordSet rows = run.runStatement(
             "SELECT TABLE_NAME, COLUMN_NAME, COLUMN_COMMENT FROM information_schema.COLUMNS "
             "WHERE TABLE_SCHEMA = " +
                 schema + " AND COLUMN_COMMENT <> ''",
             "\t\t");
         !rows.eof(); rows.moveNext()) {
        tables[rows.field(0).toText()].columnComments.insert(rows.field(1).toText(),
                                                             rows.field(2).toText());
    }
}

}  // namespace

const TableCatalogue& TableCatalogueOf(ExtractionRun& run, const QString& table) {
    if (!run.tableCatalogues) {
        QHash<QString, TableCatalogue>& tables = run.tableCatalogues.emplace();
        ReadIndexes(run, tables);
        if (run.project().DocumentTableColumnDescriptions) ReadComments(run, tables);
    }
    static const TableCatalogue kNothingListed;
    const auto found = run.tableCatalogues->constFind(table);
    return found == run.tableCatalogues->constEnd() ? kNothingListed : *found;
}

}  // namespace quorvane
