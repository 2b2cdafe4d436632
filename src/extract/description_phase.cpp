// Descriptions and schemas, asked of servers whose connections carry version 3 or 4.

#include "extract/extraction_run.h"
#include "support/text_functions.h"
#include "support/visible_text.h"

namespace quorvane {

// Runs the statement and returns the value of the last row whose name is MS_Description in any
// case, logging each such row between the given prefix and suffix; returns an empty text when no
// row matches.
QString LookUpDescription(ExtractionRun& run, const QString& statement, const QString& foundPrefix,
                          const QString& foundSuffix) {
    QString description;
    for (OdbcRecordSet rows = run.runStatement(statement, "\t"); !rows.eof(); rows.moveNext()) {
        if (rows.field("name").toText().toUpper() != "MS_DESCRIPTION") continue;
        description = rows.field("value").toText();
        run.log("\t\t" + foundPrefix + VisibleControlCharacters(description + foundSuffix) +
                "\r\n");
    }
    return description;
}

// Stores the database description when descriptions are documented, then inserts one t_Schemas row
// per schema the query returns.
void ExtractDatabaseDescriptionAndSchemas(ExtractionRun& run) {
    if (run.project().DocumentTableColumnDescriptions) {
        run.status("Extracting database description from database " + run.db);
        run.log("\tExtracting database description from database '" +
                VisibleControlCharacters(run.db) + "'\r\n");
        const QString description = LookUpDescription(
            run,
            "SELECT objtype, objname, name, value FROM fn_listextendedproperty(default, default, "
            "default, default, default, default, default);",
            "Found MS_Description extended property database description '",
            "' for database '" + run.db + "'");
        // An empty description leaves t_Databases unchanged.
        if (!description.isEmpty()) {
            run.store("UPDATE t_Databases SET DatabaseDescription = '" +
                      EscapeSQLText(description) +
                      "' WHERE DatabaseID = " + QString::number(run.databaseID) + " ");
        }
    }

    run.status("Extracting schemas from database " + run.db);
    run.log("\tExtracting schemas from database '" + VisibleControlCharacters(run.db) + "'\r\n");
    // The database name is bracketed with each ] doubled, so a]b becomes [a]]b], and it prefixes
    // every catalogue name in the query.
    QString bracketed = run.db;
    const QString d = "[" + bracketed.replace("]", "]]") + "]";
    // Schemas matching LIKE 'db_%' and the INFORMATION_SCHEMA, sys and guest schemas are left out;
    // the loop also ends as soon as the run stops.
    for (OdbcRecordSet rows = run.runStatement(
             "select " + d + ".sys.schemas.*, " + d + ".sys.extended_properties.value From " + d +
                 ".sys.schemas left outer join " + d + ".sys.extended_properties on " + d +
                 ".sys.schemas.schema_id = " + d + ".sys.extended_properties.major_id where " + d +
                 ".sys.schemas.name not like 'db_%' and " + d +
                 ".sys.schemas.name not in ('INFORMATION_SCHEMA', 'sys', 'guest') ",
             "\t");
         !rows.eof() && !run.stopped(); rows.moveNext()) {
        // Each row stores the schema name, its schema and principal ids, and the joined extended
        // property value as the description.
        run.storeReturningIdentity(
            "INSERT INTO t_Schemas ( fk_ParseID, fk_DatabaseID, SchemaName, SchemaDatabaseID, "
            "SchemaPrincipalID, SchemaDescription ) values (" +
            QString::number(run.parseID) + ", " + QString::number(run.databaseID) + ", '" +
            EscapeSQLText(rows.field("name").toText()) + "', " +
            QString::number(rows.field("schema_id").toInt()) + ", " +
            QString::number(rows.field("principal_id").toInt()) + ", '" +
            EscapeSQLText(rows.field("value").toText()) + "' )");
    }
}

}  // namespace quorvane
