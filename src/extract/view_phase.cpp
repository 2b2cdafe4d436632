// A view of the listing with its creation statement and columns.

#include "extract/extraction_run.h"
#include "support/display.h"
#include "support/text_functions.h"
#include "support/visible_text.h"

namespace quorvane {

namespace {

QString ViewDescription(ExtractionRun& run, const QString& name) {
    // Empty unless the run describes objects and the project asks for descriptions; otherwise the
    // lookup statement carries the view name escaped.
    if (!run.describes() || !run.project().DocumentTableColumnDescriptions) return {};
    return LookUpDescription(
        run,
        "SELECT * FROM fn_listextendedproperty (NULL, 'schema', 'owner', 'view', '" +
            EscapeSQLText(name) + "', default, default);",
        "Found MS_Description extended property view description '", "' for view '" + name + "'");
}

}  // namespace

void ExtractView(ExtractionRun& run, const QString& name) {
    const QString lower = name.toLower();
    // Compared in lower case, so these names are skipped in any case and never counted.
    if (lower == "dtproperties" || lower == "sysconstraints" || lower == "syssegments") return;
    // The counting pass only tallies views, before any statement is sent.
    if (run.counting) {
        ++run.viewsCounted;
        return;
    }
    DataStoreBatch batch(run.dataStore);
    const QString logName = VisibleControlCharacters(name);
    run.log("\t\tFound view '" + logName + "'\r\n");
    const QString description = ViewDescription(run, name);
    // The quoted, qualified name is built once for both statements.
    const QString qualified = MySqlName(run.db) + "." + MySqlName(name);

    run.log("\t\tRetrieving text of view '" + logName + "'\r\n");
    QString text;
    for (OdbcRecordSet rows = run.runStatement("SHOW CREATE VIEW " + qualified, "\t\t");
         !rows.eof(); rows.moveNext()) {
        // The text joins the Create View field of every returned row; no row leaves it empty.
        text += rows.field("Create View").toText();
    }
    run.item(run.db + ".." + name);
    // The returned identity ties each view column row to this view.
    const qint32 viewID = run.storeReturningIdentity(
        "INSERT INTO t_Views ( fk_ParseID, fk_DatabaseID, ViewName, ViewOwner, ViewText, "
        "ViewDescription ) values (" +
        QString::number(run.parseID) + ", " + QString::number(run.databaseID) + ", '" +
        EscapeSQLText(name) + "', 'owner', '" + EscapeSQLText(text) + "','" +
        EscapeSQLText(description) + "')");
    // A stop here stores no columns and counts no progress.
    if (run.stopped()) return;

    run.log("\t\tExtracting view columns from database '" + VisibleControlCharacters(run.db) +
            "' view '" + logName + "'\r\n");
    // Declared outside the loop, so a row lacking Field or Type keeps the previous row's value.
    QString columnName, typeText;
    for (OdbcRecordSet rows = run.runStatement("SHOW FULL COLUMNS FROM " + qualified, "\t\t");
         !rows.eof() && !run.stopped(); rows.moveNext()) {
        if (rows.fieldIndex("Field") >= 0) columnName = rows.field("Field").toText();
        if (rows.fieldIndex("Type") >= 0) typeText = rows.field("Type").toText();
        // A listing without a Null field marks every column nullable.
        const bool nullable =
            rows.fieldIndex("Null") < 0 || rows.field("Null").toText().toUpper() == "YES";
        const bool identity = typeText.toUpper().contains("IDENTITY");
        run.log("\t\t\tFound view column '" + VisibleControlCharacters(columnName) + "'\r\n");
        // Items are named database..view.column.
        run.item(run.db + ".." + name + "." + columnName);
        run.store(
            "INSERT INTO t_ViewColumns ( fk_ViewID, IsNullable, IsPrimaryKey, Length, TypeName, "
            "ColumnName ) values (" +
            QString::number(viewID) + ", " + SqlFlag(nullable) + ", " + SqlFlag(identity) + ", " +
            QString::number(ColumnLength(typeText)) + ", '" + EscapeSQLText(typeText) + "', '" +
            EscapeSQLText(columnName) + "')");
    }
    // Ends the column section of the log.
    run.log("\r\n");
    // Counted once its rows are safely in the DataStore.
    if (batch.commit()) IncrementProgress(run.reporter.display(), 1);
}

}  // namespace quorvane
