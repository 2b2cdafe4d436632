// Stored procedures, functions and their parameters after "Extract Data" over the fixture
// databases, checked against what the server lists for the same databases.

#include <gtest/gtest.h>

#include <map>

#include "integration/fixture_extraction.h"
#include "integration/server_catalogue.h"

namespace quorvane {
namespace {

using testing::BackquoteName;
using testing::FixtureExtraction;
using testing::JoinRow;
using testing::kFixtureDatabases;
using testing::QuoteText;
using testing::RowSet;
using testing::ServerCatalogue;

// The routines of a project database: those the server lists under its name (in any case
// only where the server folds the case of database names), less the dt_ ones. schema and name
// are the columns that hold them.
QString SelectedRoutines(const QString& db, const QString& schema = "ROUTINE_SCHEMA",
                         const QString& name = "ROUTINE_NAME") {
    return testing::NamesDatabase(schema, db) + " AND LEFT(LOWER(" + name + "), 3) <> 'dt_'";
}

// Whether a procedure's creation statement makes it count as a function.
bool MentionsCreateFunction(QString text) {
    return text.toUpper().remove(u' ').remove(u'\t').contains("CREATEFUNCTION");
}

class ExtractedRoutines : public testing::SharedExtractionTest {};

TEST_F(ExtractedRoutines, EveryRoutineOfTheDatabaseIsStored) {
    ServerCatalogue server(run_->server);
    size_t total = 0;
    for (const QString& db : kFixtureDatabases) {
        SCOPED_TRACE(db.toStdString());
        RowSet kinds;
        // Routines listed under another spelling of the name (on a server that folds the case
        // of database names) are read through the project database's connection: only their
        // selection and kind are checked.
        std::map<QString, QString> ownTexts;
        for (const QStringList& routine :
             server.rows("SELECT ROUTINE_SCHEMA, ROUTINE_NAME, ROUTINE_TYPE FROM "
                         "information_schema.ROUTINES WHERE " +
                         SelectedRoutines(db))) {
            const QString& schema = routine[0];
            const QString& name = routine[1];
            const bool function = routine[2] == "FUNCTION";
            const QString text =
                server
                    .column(QStringLiteral("SHOW CREATE %1 %2.%3")
                                .arg(routine[2], BackquoteName(schema), BackquoteName(name)),
                            function ? "Create Function" : "Create Procedure")
                    .join(QString());
            const bool isFunction = function || MentionsCreateFunction(text);
            kinds.insert(JoinRow({name, isFunction ? "True" : "False", "owner"}));
            if (schema == db) ownTexts[name] = text;
        }
        EXPECT_EQ(
            run_->project->storedRowSet("SELECT StoredProcedureName, StoredProcedureIsFunction, "
                                        "StoredProcedureOwner FROM t_StoredProcedures WHERE " +
                                        run_->parseFilter(db)),
            kinds);
        RowSet texts;
        for (const auto& [name, text] : ownTexts) texts.insert(JoinRow({name, text}));
        RowSet storedTexts;
        for (const QStringList& row : run_->project->storedRows(
                 "SELECT StoredProcedureName, StoredProcedureText FROM t_StoredProcedures "
                 "WHERE " +
                 run_->parseFilter(db))) {
            if (ownTexts.count(row[0])) storedTexts.insert(JoinRow(row));
        }
        EXPECT_EQ(storedTexts, texts);
        total += kinds.size();
    }
    EXPECT_EQ(run_->project->rowCount("t_StoredProcedures"), static_cast<int>(total));
}

TEST_F(ExtractedRoutines, SelectionFollowsTheDatabaseAndTheNamePrefix) {
    const QString stored = "SELECT StoredProcedureName FROM t_StoredProcedures WHERE ";
    // The test server keeps the case of database names (it holds both qv_case and qv_Case):
    // qv_case selects only its own routines, and what is listed under qv_Case is passed over.
    EXPECT_EQ(run_->project->storedRowSet(stored + run_->parseFilter("qv_case")),
              RowSet({"lower_proc"}));
    EXPECT_TRUE(run_->log.contains("\t\tIgnoring system stored procedure 'upper_proc'\r\n\r\n"));
    const RowSet shop = run_->project->storedRowSet(stored + run_->parseFilter("qv_shop"));
    for (const char* absent : {"dt_verstamp", "other_proc", "other_func", "upper_proc"}) {
        EXPECT_EQ(shop.count(absent), 0u) << absent;
    }
    // A dt_ routine is skipped without being read.
    EXPECT_FALSE(run_->log.contains("dt_verstamp`"));
    EXPECT_FALSE(run_->log.contains("text of stored procedure 'dt_verstamp'"));
    // Routines of other databases are named as they are passed over.
    EXPECT_TRUE(run_->log.contains("\t\tIgnoring system stored procedure 'other_proc'\r\n\r\n"));
    EXPECT_TRUE(run_->log.contains("\t\tIgnoring function 'other_func'\r\n\r\n"));
}

TEST_F(ExtractedRoutines, AProcedureIsAFunctionWhenCreateFunctionStandsOnOneLine) {
    const struct {
        const char* name;
        const char* isFunction;
    } cases[] = {{"generator_one_line", "True"},
                 {"generator_two_lines", "False"},
                 {"add_order", "False"},
                 {"greeting", "True"}};
    for (const auto& c : cases) {
        EXPECT_EQ(run_->project->storedRowSet(
                      "SELECT StoredProcedureIsFunction FROM t_StoredProcedures WHERE "
                      "StoredProcedureName = " +
                      QuoteText(c.name) + " AND " + run_->parseFilter("qv_shop")),
                  RowSet({c.isFunction}))
            << c.name;
    }
    EXPECT_TRUE(run_->log.contains(
        "\t\tStored procedure 'generator_one_line' has been identified as a Function\r\n\r\n"));
}

// information_schema's parameter mode as the word stored for it; a function's return value has
// none.
QString ColumnTypeWord(const QString& mode) {
    if (mode == "IN") return "Input";
    if (mode == "INOUT") return "Output";
    if (mode == "OUT") return "Parameter Output";
    return "Return Value";
}

TEST_F(ExtractedRoutines, ParametersCarryTheirTypeWordTypeAndLength) {
    ServerCatalogue server(run_->server);
    size_t total = 0;
    for (const QString& db : kFixtureDatabases) {
        SCOPED_TRACE(db.toStdString());
        RowSet expected;
        for (const QStringList& p :
             server.rows("SELECT SPECIFIC_NAME, PARAMETER_NAME, PARAMETER_MODE, DATA_TYPE, "
                         "CHARACTER_MAXIMUM_LENGTH FROM information_schema.PARAMETERS WHERE " +
                         SelectedRoutines(db, "SPECIFIC_SCHEMA", "SPECIFIC_NAME"))) {
            const QString word = ColumnTypeWord(p[2]);
            // Only character types have a length; MySQL has no national variants of its own.
            const bool sized = QStringList({"varchar", "char", "varbinary"}).contains(p[3]);
            expected.insert(JoinRow({p[0], word == "Return Value" ? "<return>" : p[1], word, p[3],
                                     sized ? p[4] : "0"}));
        }
        RowSet stored;
        for (QStringList row : run_->project->storedRows(
                 "SELECT s.StoredProcedureName, c.StoredProcedureColumnName, "
                 "c.StoredProcedureColumnColumnType, c.StoredProcedureColumnTypeName, "
                 "CAST(c.StoredProcedureColumnLength AS INTEGER) "
                 "FROM t_StoredProcedureColumns c INNER JOIN t_StoredProcedures s "
                 "ON s.StoredProcedureID = c.fk_StoredProcedureID WHERE " +
                 run_->parseFilter(db, "s."))) {
            if (row[2] == "Return Value") row[1] = "<return>";  // its name is the reader's own
            stored.insert(JoinRow(row));
        }
        EXPECT_EQ(stored, expected);
        total += expected.size();

        // Each routine's rows are stored in parameter order, its result first.
        const auto byRoutine = [](const QList<QStringList>& rows) {
            std::map<QString, QStringList> names;
            for (const QStringList& row : rows) names[row[0]] << row[1];
            return names;
        };
        EXPECT_EQ(byRoutine(run_->project->storedRows(
                      "SELECT s.StoredProcedureName, c.StoredProcedureColumnName "
                      "FROM t_StoredProcedureColumns c INNER JOIN t_StoredProcedures s "
                      "ON s.StoredProcedureID = c.fk_StoredProcedureID WHERE " +
                      run_->parseFilter(db, "s.") + " ORDER BY c.rowid")),
                  byRoutine(server.rows("SELECT SPECIFIC_NAME, "
                                        "COALESCE(PARAMETER_NAME, 'RETURN_VALUE') "
                                        "FROM information_schema.PARAMETERS WHERE " +
                                        SelectedRoutines(db, "SPECIFIC_SCHEMA", "SPECIFIC_NAME") +
                                        " ORDER BY ORDINAL_POSITION")));
    }
    EXPECT_EQ(run_->project->rowCount("t_StoredProcedureColumns"), static_cast<int>(total));

    // The fixture holds every kind of parameter.
    const QString words =
        "SELECT DISTINCT StoredProcedureColumnColumnType FROM t_StoredProcedureColumns";
    EXPECT_EQ(run_->project->storedRowSet(words),
              RowSet({"Input", "Output", "Parameter Output", "Return Value"}));
}

}  // namespace
}  // namespace quorvane
