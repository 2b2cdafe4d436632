// Every statement form the tool sends to its DataStore, run against a fresh file.
#include <gtest/gtest.h>

#include <QDateTime>

#include "common/test_context.h"
#include "datastore/datastore_class.h"

namespace quorvane {
namespace {

// One parameter for AnswersAsTheToolExpects. The setup statements run in order on a fresh data
// store, then query is read through ExecuteSQLReturnSingleValue for column and compared as text
// with expected.
struct StatementForm {
    const char* name;
    std::vector<const char*> setup;  // each must succeed
    const char* query;
    const char* column;
    const char* expected;
};

// gtest finds this PrintTo by argument-dependent lookup, so a failing parameter is shown by its
// name instead of as raw bytes.
void PrintTo(const StatementForm& form, std::ostream* os) { *os << form.name; }

class StatementFormTest : public ::testing::TestWithParam<StatementForm> {};

// Each instantiation gets its own TestContext, so cases share no rows and identities start again
// at 1.
TEST_P(StatementFormTest, AnswersAsTheToolExpects) {
    testing::TestContext test;
    // The DataStoreClass needs its connection string set before the first ExecuteSQL.
    DataStoreClass dataStore(test.dataStore());
    dataStore.SetConnectionString(test.dataStore().connectionString());
    for (const char* statement : GetParam().setup) {
        // Stops at the first setup statement that fails and prints the errors box with it, since
        // the query would then be checking the wrong data.
        ASSERT_TRUE(dataStore.ExecuteSQL(statement)) << statement << "\n"
                                                     << test.display().errorsBox.toStdString();
    }
    // fromUtf8 is needed because expected can hold non-ASCII text, as in UnicodeTextRoundTrips.
    EXPECT_EQ(dataStore.ExecuteSQLReturnSingleValue(GetParam().query, GetParam().column),
              QString::fromUtf8(GetParam().expected));
    // A matching value is not enough: nothing may have been reported to the errors box along the
    // way.
    EXPECT_TRUE(test.display().errorsBox.isEmpty()) << test.display().errorsBox.toStdString();
}

// Stores the literals True and False into two flag columns. BooleanTrue and BooleanFalse read back
// one column each.
const char* const kProject =
    "INSERT INTO t_Projects (ProjectName, HTMLOutput, HTMLHelpOutput) VALUES ('Sales', True, "
    "False)";

// The expected values show that the value read comes from the last row of the result. In
// OrderByDescAndCaseInsensitiveNames the rows come as ParseID 2 then 1, and 1 is expected. In
// YesNoLiterals 'f' (yes) sorts before 'p' (no), and False is expected. Other cases pin the rules:
// a flag holding 5 reads True, IsPrimaryKey = True matches the row storing 1, and '12' compares
// equal to the stored 12. In InSubQueriesThreeDeep 'kept' survives because job 2 has no t_Jobs
// row. The last argument names each test after the case's name field.
INSTANTIATE_TEST_SUITE_P(
    Forms, StatementFormTest,
    ::testing::Values(
        StatementForm{"BooleanTrue", {kProject}, "SELECT * FROM t_Projects", "HTMLOutput", "True"},
        StatementForm{
            "BooleanFalse", {kProject}, "SELECT * FROM t_Projects", "HTMLHelpOutput", "False"},
        StatementForm{"YesNoLiterals",
                      {"INSERT INTO t_StoredProcedures (StoredProcedureName, "
                       "StoredProcedureIsFunction) VALUES ('f', yes)",
                       "INSERT INTO t_StoredProcedures (StoredProcedureName, "
                       "StoredProcedureIsFunction) VALUES ('p', no)"},
                      "SELECT StoredProcedureIsFunction FROM t_StoredProcedures ORDER BY "
                      "StoredProcedureName",
                      "StoredProcedureIsFunction",
                      "False"},
        StatementForm{"YesInsideQuotesStaysText",
                      {"INSERT INTO t_Tables (TableName) VALUES ('yes, no ''yes''')"},
                      "SELECT TableName FROM t_Tables",
                      "TableName",
                      "yes, no 'yes'"},
        StatementForm{"OneMatchesEqualsTrue",
                      {"INSERT INTO t_TableColumns (fk_TableID, ColumnName, IsPrimaryKey, "
                       "PrimaryKeySequence) VALUES (7, 'id', 1, 0)",
                       "INSERT INTO t_TableColumns (fk_TableID, ColumnName, IsPrimaryKey, "
                       "PrimaryKeySequence) VALUES (7, 'name', 0, 0)"},
                      "SELECT Count(ColumnID) as NumberOfColumns FROM t_TableColumns WHERE "
                      "fk_TableID = 7 AND IsPrimaryKey = True ",
                      "NumberOfColumns",
                      "1"},
        StatementForm{"NonZeroReadsTrue",
                      {"INSERT INTO t_Triggers (TriggerName, IsInsert) VALUES ('t', 5)"},
                      "SELECT IsInsert FROM t_Triggers",
                      "IsInsert",
                      "True"},
        StatementForm{"QuotedNumberAssignedAndCompared",
                      {"INSERT INTO t_Databases (DatabaseName, fk_ConnectionID) VALUES ('db', "
                       "'12')"},
                      "SELECT DatabaseName FROM t_Databases WHERE fk_ConnectionID = '12' ",
                      "DatabaseName",
                      "db"},
        StatementForm{
            "NestedParenthesisedJoins",
            {"INSERT INTO t_Connections (DatabaseServer, UseConnectionString) VALUES ('srv', 0)",
             "INSERT INTO t_Projects (ProjectName) VALUES ('P')",
             "INSERT INTO t_Databases (DatabaseName, fk_ProjectID, fk_ConnectionID) VALUES "
             "('shop', 1, 1)",
             "INSERT INTO t_Parses (fk_ProjectID) VALUES (1)"},
            "SELECT t_Databases.DatabaseName, t_Connections.DatabaseServer FROM (t_Parses "
            "INNER JOIN t_Databases on t_Parses.fk_ProjectID = t_Databases.fk_ProjectID) "
            "INNER JOIN t_Connections on t_Databases.fk_ConnectionID = "
            "t_Connections.ConnectionID WHERE t_Parses.ParseID = 1",
            "DatabaseServer",
            "srv"},
        StatementForm{"QualifiedStarsReadByPlainName",
                      {"INSERT INTO t_Tables (fk_ParseID, TableName) VALUES (1, 'orders')",
                       "INSERT INTO t_Triggers (fk_TableID, TriggerName, IsUpdate) VALUES (1, "
                       "'audit', 1)"},
                      "SELECT t_Triggers.*, t_Tables.* FROM t_Triggers INNER JOIN t_Tables ON "
                      "t_Triggers.fk_TableID = t_Tables.TableID ORDER BY TriggerName",
                      "tablename",
                      "orders"},
        StatementForm{
            "InSubQueriesThreeDeep",
            {"INSERT INTO t_Parses (fk_ProjectID) VALUES (3)",
             "INSERT INTO t_Jobs (fk_ParseID, JobName) VALUES (1, 'j')",
             "INSERT INTO t_JobSchedules (fk_JobID, JobScheduleName) VALUES (1, 's')",
             "INSERT INTO t_JobSchedules (fk_JobID, JobScheduleName) VALUES (2, 'kept')",
             "delete from t_JobSchedules where fk_JobID in (select JobID from t_Jobs "
             "where fk_ParseID in (select ParseID from t_Parses where fk_ProjectID = 3))"},
            "SELECT JobScheduleName FROM t_JobSchedules",
            "JobScheduleName",
            "kept"},
        StatementForm{"DeleteWithoutWhereAndChildrenBeforeParents",
                      {"INSERT INTO t_StoredProcedures (StoredProcedureName) VALUES ('p')",
                       "INSERT INTO t_StoredProcedureColumns (fk_StoredProcedureID) VALUES (1)",
                       "delete from t_StoredProcedures", "delete from t_StoredProcedureColumns"},
                      "SELECT Count(*) AS Remaining FROM t_StoredProcedureColumns",
                      "Remaining",
                      "0"},
        StatementForm{"OrderByDescAndCaseInsensitiveNames",
                      {"INSERT INTO t_Parses (fk_ProjectID) VALUES (1)",
                       "INSERT INTO t_Parses (fk_ProjectID) VALUES (1)"},
                      "select parseid from T_PARSES order by ParseID DESC",
                      "ParseID",
                      "1"},
        StatementForm{"ProjectListSortsAsPeopleRead",
                      {"INSERT INTO t_Projects (ProjectName) VALUES ('beta')",
                       "INSERT INTO t_Projects (ProjectName) VALUES ('Alpha')"},
                      "SELECT * FROM t_Projects ORDER BY ProjectName DESC",
                      "ProjectName",
                      "Alpha"},
        StatementForm{"ServerObjectNamesCompareExactly",
                      {"INSERT INTO t_Tables (TableName) VALUES ('Orders')",
                       "INSERT INTO t_Tables (TableName) VALUES ('orders')"},
                      "SELECT TableID FROM t_Tables WHERE TableName = 'orders'",
                      "TableID",
                      "2"},
        StatementForm{"UnicodeTextRoundTrips",
                      {"INSERT INTO t_Tables (TableName) VALUES ('Πελάτες_顧客')"},
                      "SELECT TableName FROM t_Tables",
                      "TableName",
                      "Πελάτες_顧客"},
        StatementForm{"ConnectionTrustedFlagDefaultsFalse",
                      {"INSERT INTO t_Connections (DatabaseServer) VALUES ('s')"},
                      "SELECT UseTrustedConnection FROM t_Connections",
                      "UseTrustedConnection",
                      "False"},
        StatementForm{"FractionalParameterLength",
                      {"INSERT INTO t_StoredProcedureColumns (StoredProcedureColumnLength) "
                       "VALUES (10.5)"},
                      "SELECT StoredProcedureColumnLength FROM t_StoredProcedureColumns",
                      "StoredProcedureColumnLength",
                      "10.5"}),
    [](const ::testing::TestParamInfo<StatementForm>& info) { return info.param.name; });

// An identity of 0 is the result when no row was inserted.
TEST(DataStoreIdentity, SelectIdentityAnswersTheLastInsertOfTheSameOperation) {
    testing::TestContext test;
    DataStoreClass dataStore(test.dataStore());
    dataStore.SetConnectionString(test.dataStore().connectionString());
    // This is the first insert into a fresh t_Parses, so its identity is 1, and the next is 2.
    EXPECT_EQ(dataStore.ExecuteSQLReturnIdentity("INSERT INTO t_Parses (fk_ProjectID) values (4)"),
              1);
    EXPECT_EQ(dataStore.ExecuteSQLReturnIdentity("INSERT INTO t_Parses (fk_ProjectID) values (4)"),
              2);
    // Another table keeps its own numbering; an identity is never reused after a delete.
    EXPECT_EQ(dataStore.ExecuteSQLReturnIdentity("INSERT INTO t_Tables (TableName) VALUES ('a')"),
              1);
    // Deleting every parse row does not reset numbering: after ids 1 and 2 the next insert gets 3,
    // not 1.
    ASSERT_TRUE(dataStore.ExecuteSQL("delete from t_Parses"));
    EXPECT_EQ(dataStore.ExecuteSQLReturnIdentity("INSERT INTO t_Parses (fk_ProjectID) values (4)"),
              3);
    // An update assigns no identity, and neither does a statement that fails.
    EXPECT_EQ(dataStore.ExecuteSQLReturnIdentity("UPDATE t_Parses SET fk_ProjectID = 5"), 0);
    // t_Nothing is not a table, so the insert fails and ExecuteSQLReturnIdentity answers 0. The
    // errors box is not checked here. A later select @@identity, run on its own, returns an empty
    // string.
    EXPECT_EQ(dataStore.ExecuteSQLReturnIdentity("INSERT INTO t_Nothing (x) VALUES (1)"), 0);
    // A plain select @@identity in an operation of its own sees no insert.
    EXPECT_EQ(dataStore.ExecuteSQLReturnSingleValue("select @@identity", "x"), QString());
}

// ParseDate is never written by the insert, yet it must come back as a valid time between the
// moments taken before and after it.
TEST(DataStoreParseDate, IsFilledWithTheTimeOfTheInsert) {
    testing::TestContext test;
    DataStoreClass dataStore(test.dataStore());
    dataStore.SetConnectionString(test.dataStore().connectionString());
    // The one-second margins on both sides absorb clock granularity between this process and the
    // stored time.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const qint32 id =
        dataStore.ExecuteSQLReturnIdentity("INSERT INTO t_Parses ( fk_ProjectID) values (9)");
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    // The row is read back by the identity the insert returned, so a wrong identity shows up as
    // eof.
    RecordSet rows = dataStore.GetRecordSet("SELECT t_Parses.* FROM t_Parses WHERE ParseID = " +
                                            QString::number(id));
    ASSERT_FALSE(rows.eof());
    const QDateTime parseDate = rows.field("ParseDate").toDateTime();
    // If the date does not parse, the raw stored text is printed to show what was written.
    ASSERT_TRUE(parseDate.isValid()) << rows.field("ParseDate").toText().toStdString();
    // Drops the milliseconds from before, so a ParseDate stored to whole seconds is not judged
    // earlier than the lower bound.
    EXPECT_GE(parseDate, before.addMSecs(-before.time().msec()));
    EXPECT_LE(parseDate, after);
    EXPECT_EQ(rows.field("fk_ProjectID").toInt(), 9);
}

}  // namespace
}  // namespace quorvane
