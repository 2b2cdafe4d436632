// Stored procedures and functions with their creation statements and parameters.

#include <algorithm>

#include "extract/extraction_run.h"
#include "support/display.h"
#include "support/text_functions.h"
#include "support/visible_text.h"

namespace quorvane {

namespace {

// The texts that differ between the procedure and function phases; StoreRoutine tells the phases
// apart by the address of kFunctions, so a Phase passed in must be one of the two constants below.
struct Phase {
    const char* countingStatus;
    const char* extractingStatus;
    const char* listing;
    const char* kind;  // the listing's "Type" of the routines this phase selects
    // Log prefix for a routine this phase does not select; the routine's name and "'\r\n\r\n"
    // follow it.
    const char* ignoredLine;
    // Followed by the backquoted database and routine name, e.g. "SHOW CREATE PROCEDURE `db`.`p`".
    const char* showCreate;
    // The column of the SHOW CREATE result whose text, over all rows, becomes the stored routine
    // text.
    const char* createField;
};

constexpr Phase kProcedures{"Counting stored procedures in database ",
                            "Extracting stored procedures from database ",
                            "SHOW PROCEDURE STATUS",
                            "PROCEDURE",
                            "\t\tIgnoring system stored procedure '",
                            "SHOW CREATE PROCEDURE ",
                            "Create Procedure"};
constexpr Phase kFunctions{"Counting functions in database ",
                           "Extracting functions from database ",
                           "SHOW FUNCTION STATUS",
                           "FUNCTION",
                           "\t\tIgnoring function '",
                           "SHOW CREATE FUNCTION ",
                           "Create Function"};

// One row of the server-wide listing, copied out so the listing is finished before any per-routine
// statement is sent.
struct Routine {
    QString db;  // the database as the server lists it
    QString name;
    // True when the row's type matches the phase and its database is the run's, and also for every
    // row of a listing without Type or Db columns.
    bool selected;
    QString comment;  // as the listing gives it
};

// Spaces and tabs are removed and the text upper-cased, so "create  function" and
// "CREATE\tFUNCTION" both match; a line break between the two words is kept and does not match.
bool DeclaresFunction(const QString& text) {
    QString squeezed = text.toUpper();
    squeezed.remove(' ').remove('\t');
    return squeezed.contains("CREATEFUNCTION");
}

// Maps the COLUMN_TYPE codes that ParametersOf computes (5 result, 1 IN, 2 INOUT, 4 OUT, 0
// otherwise) to stored words, e.g. "4" gives "Parameter Output"; a non-numeric code or one outside
// 0 to 5 gives "Unknown".
QString ColumnTypeWord(const QString& columnType) {
    static const char* const kWords[] = {
        "Unknown", "Input", "Output", "Result Column", "Parameter Output", "Return Value"};
    bool isNumber = false;
    const int code = columnType.toInt(&isNumber);
    return isNumber && code >= 0 && code <= 5 ? kWords[code] : "Unknown";
}

// The result goes into the INSERT unquoted, so it is always a number: nchar or nvarchar halve a
// positive length ("20" gives "10", "7" gives "3.5"), char, varchar and varbinary keep it ("255"),
// and a non-numeric length or any other type gives 0.
QString ParameterLength(const QString& typeName, const QString& listed) {
    const QString type = typeName.toLower();
    if (type == "nchar" || type == "nvarchar") {
        const double length = listed.toDouble();
        return length > 0 ? QString::number(length / 2) : QString::number(length);
    }
    if (type == "varchar" || type == "char" || type == "varbinary") {
        return QString::number(listed.toDouble());
    }
    return QStringLiteral("0");
}

// Builds the call only up to the routine name, leaving that name's closing apostrophe and the
// remaining arguments to the caller, e.g. a procedure "p" ends in "'procedure', 'p".
QString RoutineDescriptionStatement(const QString& name, bool isFunction) {
    return "SELECT * FROM fn_listextendedproperty (NULL, 'schema', 'owner" +
           QString(isFunction ? "', 'function', '" : "', 'procedure', '") + EscapeSQLText(name);
}

// The key ParametersOf files rows under, e.g. "FUNCTION\nsum"; the line break keeps the type word
// apart from the name.
QString RoutineKey(bool isFunction, const QString& name) {
    return (isFunction ? QStringLiteral("FUNCTION\n") : QStringLiteral("PROCEDURE\n")) + name;
}

// One statement for the parameters of every routine of the database: asked per routine, and
// sorted on the server, the same rows cost a round trip and a sort of the whole catalogue view
// each. The rows are put in parameter order here.
const QList<ParameterRow>& ParametersOf(ExtractionRun& run, const Routine& routine,
                                        bool isFunction) {
    // Filled once per run, for the schema of the first routine asked about; a rejected statement
    // still leaves an empty map, so it is not sent again and every routine then has no parameters.
    if (!run.parametersByRoutine) {
        QHash<QString, QList<ParameterRow>>& byRoutine = run.parametersByRoutine.emplace();
        // A function's result is the parameter at position 0, without a name.
        for (OdbcRecordSet rows = run.runStatement(
                 "SELECT SPECIFIC_NAME, ROUTINE_TYPE, ORDINAL_POSITION, "
                 "COALESCE(PARAMETER_NAME, 'RETURN_VALUE') AS COLUMN_NAME, "
                 "CASE WHEN ORDINAL_POSITION = 0 THEN 5 WHEN PARAMETER_MODE = 'IN' THEN 1 "
                 "WHEN PARAMETER_MODE = 'INOUT' THEN 2 WHEN PARAMETER_MODE = 'OUT' THEN 4 ELSE 0 "
                 "END AS COLUMN_TYPE, DATA_TYPE AS TYPE_NAME, "
                 "COALESCE(CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, 0) AS LENGTH "
                 "FROM information_schema.PARAMETERS WHERE SPECIFIC_SCHEMA = " +
                     MySqlText(routine.db),
                 "\t\t");
             !rows.eof(); rows.moveNext()) {
            // Any routine type other than FUNCTION, in any case, is filed under PROCEDURE,
            // matching the two keys RoutineKey can build.
            const bool function = rows.field("ROUTINE_TYPE").toText().toUpper() == "FUNCTION";
            byRoutine[RoutineKey(function, rows.field("SPECIFIC_NAME").toText())].append(
                {rows.field("ORDINAL_POSITION").toText().toInt(),
                 rows.field("COLUMN_NAME").toText(), rows.field("COLUMN_TYPE").toText(),
                 rows.field("TYPE_NAME").toText(), rows.field("LENGTH").toText()});
        }
        // Stable, so rows with equal positions keep the server's order; a function's result at
        // position 0 sorts first.
        for (QList<ParameterRow>& parameters : byRoutine) {
            std::stable_sort(parameters.begin(), parameters.end(),
                             [](const ParameterRow& a, const ParameterRow& b) {
                                 return a.position < b.position;
                             });
        }
    }
    // A static empty list, so the returned reference stays valid for a routine with no parameters
    // rows.
    static const QList<ParameterRow> kNone;
    // Looked up with isFunction as StoreRoutine decided it, so a procedure-phase routine whose
    // text declares a function is looked up under the FUNCTION key.
    const auto found = run.parametersByRoutine->constFind(RoutineKey(isFunction, routine.name));
    return found == run.parametersByRoutine->constEnd() ? kNone : *found;
}

// Writes one t_StoredProcedureColumns row per parameter under procedureID, stopping before the
// next parameter once the run has stopped.
void StoreParameters(ExtractionRun& run, const Routine& routine, bool isFunction,
                     qint32 procedureID) {
    run.log("\t\tExtracting stored procedure columns from database '" +
            VisibleControlCharacters(run.db) + "' stored procedure '" +
            VisibleControlCharacters(routine.name) + "'\r\n");
    for (const ParameterRow& parameter : ParametersOf(run, routine, isFunction)) {
        if (run.stopped()) return;
        const QString& columnName = parameter.name;
        const QString& typeName = parameter.typeName;
        run.log("\t\t\tFound stored procedure column '" + VisibleControlCharacters(columnName) +
                "'\r\n");
        QString description;
        // A description is asked for only on connection versions 3 or 4 and when the project
        // documents column descriptions; otherwise it stays empty.
        if (run.describes() && run.project().DocumentTableColumnDescriptions) {
            description = LookUpDescription(
                run,
                RoutineDescriptionStatement(routine.name, isFunction) + "', 'parameter', '" +
                    EscapeSQLText(columnName) + "');",
                "Found MS_Description extended property stored procedure column description '",
                "' for stored procedure column '" + columnName + "' of stored procedure '" +
                    routine.name + "'");
        }
        // The result is not checked here: a failed write makes run.stopped() true, which ends the
        // loop at the next parameter; the type word is one of ColumnTypeWord's fixed texts and is
        // therefore not escaped.
        run.store(
            "INSERT INTO t_StoredProcedureColumns ( fk_StoredProcedureID, "
            "StoredProcedureColumnName, StoredProcedureColumnTypeName, "
            "StoredProcedureColumnColumnType, StoredProcedureColumnLength, "
            "StoredProcedureColumnDescription ) values (" +
            QString::number(procedureID) + ", '" + EscapeSQLText(columnName) + "', '" +
            EscapeSQLText(typeName) + "', '" + ColumnTypeWord(parameter.columnType) + "', " +
            ParameterLength(typeName, parameter.length) + ", '" + EscapeSQLText(description) +
            "')");
    }
}

// Reads the creation text, decides whether the routine is a function, finds its description, then
// inserts the routine row and its parameters inside one DataStore batch.
void StoreRoutine(ExtractionRun& run, const Phase& phase, const Routine& routine) {
    DataStoreBatch batch(run.dataStore);
    const QString logName = VisibleControlCharacters(routine.name);
    run.log("\t\tRetrieving text of stored procedure '" + logName + "'\r\n");
    // The phase is told by identity, so only kFunctions itself counts as the function phase.
    const bool functionPhase = &phase == &kFunctions;
    QString text;
    bool isFunction = false;
    // Qualified with the database the server lists it under, which may differ from the
    // project's spelling in case.
    OdbcRecordSet rows = run.runStatement(
        phase.showCreate + MySqlName(routine.db) + "." + MySqlName(routine.name), "\t\t");
    // In the function phase the routine counts as a function only when SHOW CREATE succeeded,
    // since a rejected statement gives a closed result set.
    if (functionPhase) isFunction = rows.isOpen();
    for (; !rows.eof(); rows.moveNext()) {
        text += rows.field(phase.createField).toText();
        // In the procedure phase the growing text is checked after each row, so the flag is set
        // and logged at most once.
        if (!functionPhase && !isFunction && DeclaresFunction(text)) {
            isFunction = true;
            run.log("\t\tStored procedure '" + logName +
                    "' has been identified as a Function\r\n\r\n");
        }
    }
    // Closed before the description lookup sends its own statement on the same connection.
    rows.close();

    QString description;
    if (run.describes() && run.project().DocumentTableColumnDescriptions) {
        description = LookUpDescription(
            run, RoutineDescriptionStatement(routine.name, isFunction) + "', default, default);",
            "Found MS_Description extended property stored procedure description '",
            "' for stored procedure '" + routine.name + "'");
    }
    // The listing's Comment is the fallback when no extended-property description was found, again
    // only when the project documents descriptions.
    if (description.isEmpty() && run.project().DocumentTableColumnDescriptions) {
        description = routine.comment;
    }
    run.item(run.db + ".." + routine.name);
    // Gives 0 once a DataStore write has failed; the function flag is written as an unquoted yes
    // or no.
    const qint32 procedureID = run.storeReturningIdentity(
        "INSERT INTO t_StoredProcedures ( fk_ParseID, fk_DatabaseID, StoredProcedureName, "
        "StoredProcedureOwner, StoredProcedureIsFunction, StoredProcedureText,"
        "StoredProcedureDescription) values (" +
        QString::number(run.parseID) + ", " + QString::number(run.databaseID) + ", '" +
        EscapeSQLText(routine.name) + "', 'owner', " + (isFunction ? "yes, " : "no, ") + "'" +
        EscapeSQLText(text) + "', '" + EscapeSQLText(description) + "')");
    // After a failed insert the parameters are skipped and the batch is left uncommitted, so the
    // progress bar does not move.
    if (run.stopped()) return;
    StoreParameters(run, routine, isFunction, procedureID);
    run.log("\r\n");
    // Counted once its rows are safely in the DataStore.
    if (batch.commit()) IncrementProgress(run.reporter.display(), 1);
}

// A server with lower_case_table_names 0 keeps database names as written, so qv_a and QV_A are
// two databases; any other setting (or a server that does not say) folds them into one.
bool DatabaseNamesKeepCase(ExtractionRun& run) {
    // Asked once per run; a rejected statement or an empty result counts as folding case, and only
    // a trimmed "0" keeps it.
    if (!run.databaseNamesKeepCase) {
        const OdbcRecordSet rows = run.runStatement("SELECT @@lower_case_table_names", "\t\t");
        run.databaseNamesKeepCase = !rows.eof() && rows.field(0).toText().trimmed() == "0";
    }
    return *run.databaseNamesKeepCase;
}

}  // namespace

// In the counting pass only counts the selected routines; otherwise stores each one through
// StoreRoutine, returning as soon as the run stops.
void ExtractRoutines(ExtractionRun& run, RoutineKind kind) {
    const Phase& phase = kind == RoutineKind::Procedure ? kProcedures : kFunctions;
    // A reference to the run's own count for this kind, so the counting pass adds to it directly.
    qint32& counter = kind == RoutineKind::Procedure ? run.proceduresCounted : run.functionsCounted;
    if (run.counting) {
        run.status(phase.countingStatus + run.db);
        run.log("\tCounting stored procedures and functions in database '" +
                VisibleControlCharacters(run.db) + "'\r\n");
    } else {
        run.status(phase.extractingStatus + run.db);
        run.log("\tExtracting stored procedures and functions from database '" +
                VisibleControlCharacters(run.db) + "'\r\n");
    }

    // The listing covers every database of the server; it is read whole before the routines'
    // own statements go out.
    QList<Routine> routines;
    // E.g. run.db "Sales" and a listed "SALES" match when case is folded but not when the server
    // keeps case.
    const bool keepCase = DatabaseNamesKeepCase(run);
    const QString wanted = run.db.toUpper();
    const auto isWanted = [&](const QString& listed) {
        return keepCase ? listed == run.db : listed.toUpper() == wanted;
    };
    for (OdbcRecordSet rows = run.runStatement(phase.listing, "\t\t"); !rows.eof();
         rows.moveNext()) {
        // Without both Type and Db columns a row cannot be filtered, so it is selected and takes
        // the run's database name.
        const bool readable = rows.fieldIndex("Type") >= 0 && rows.fieldIndex("Db") >= 0;
        routines.append({readable ? rows.field("Db").toText() : run.db, rows.field("Name").toText(),
                         !readable || (rows.field("Type").toText().toUpper() == phase.kind &&
                                       isWanted(rows.field("Db").toText())),
                         rows.field("Comment").toText()});
    }

    for (const Routine& routine : routines) {
        if (run.stopped()) return;
        if (!routine.selected) {
            if (!run.counting) {
                run.log(phase.ignoredLine + VisibleControlCharacters(routine.name) + "'\r\n\r\n");
            }
            continue;
        }
        // Names starting with dt_ in any case are skipped silently in both passes and never
        // counted; unselected ones were already logged above.
        if (routine.name.toLower().startsWith("dt_")) continue;
        // The counting pass sends no SHOW CREATE and writes nothing to the DataStore.
        if (run.counting) {
            ++counter;
            continue;
        }
        StoreRoutine(run, phase, routine);
    }
}

}  // namespace quorvane
