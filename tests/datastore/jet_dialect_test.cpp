// The dialect translation and the statement shape lifted out in the same pass.
#include <gtest/gtest.h>

#include <QStringList>

#include "datastore/jet_dialect.h"

namespace quorvane {
namespace {

// Integers as written, text in single quotes (unescaped), so that 12 and '12' differ.
QString Describe(const std::vector<SqliteValue>& values) {
    // Any alternative other than qint64 is read as QString, and std::get throws if the value holds
    // neither.
    QStringList described;
    for (const SqliteValue& value : values) {
        if (const auto* number = std::get_if<qint64>(&value)) {
            described << QString::number(*number);
        } else {
            described << '\'' + std::get<QString>(value) + '\'';
        }
    }
    // The values 12, "it's" and "" give "12 | 'it's' | ''".
    return described.join(" | ");
}

// Yes and no, in any case, become 1 and 0 as bare words, but not inside single-quoted text, names
// in double quotes, brackets or backticks, qualified names like yes.x or x.no, number-like tokens
// such as 1.yes and 5yes, or longer words like yesno. In 1e+yes the word after the plus stands
// alone and becomes 1. An unclosed quote leaves the rest of the text as it is.
TEST(JetSqlTranslation, RewritesYesNoAndIdentityOutsideQuotesAndNames) {
    const struct {
        QString statement;
        QString translated;
    } cases[] = {
        {"yes", "1"},
        {"SELECT 'yes', \"no\", [yes], `no`, yes.x, x.no, YES, No FROM t",
         "SELECT 'yes', \"no\", [yes], `no`, yes.x, x.no, 1, 0 FROM t"},
        {"SELECT @@IDENTITY", "SELECT nullif(last_insert_rowid(), 0)"},
        {"SELECT 1.yes, 5yes, yesno, 1e+yes, .5, 'it''s no'",
         "SELECT 1.yes, 5yes, yesno, 1e+1, .5, 'it''s no'"},
        {"UPDATE t SET a = 'unclosed yes", "UPDATE t SET a = 'unclosed yes"},
    };
    // Both translations must give the same text for each statement.
    for (const auto& [statement, translated] : cases) {
        EXPECT_EQ(TranslateJetSql(statement), translated);
        EXPECT_EQ(TranslateJetSqlLiftingValues(statement).text, translated);
    }
}

// name labels the case in test output through PrintTo.
struct LiftCase {
    const char* name;
    QString statement;
    QString shape;   // empty: not lifted
    QString values;  // as Describe writes them
};

// GoogleTest prints a parameter through this overload, so a failure names the case instead of
// dumping the struct's bytes.
void PrintTo(const LiftCase& lift, std::ostream* os) { *os << lift.name; }

class LiftTest : public ::testing::TestWithParam<LiftCase> {};

// Lifting must never change the text that is run: the lifted text equals the plain translation.
TEST_P(LiftTest, GivesTheShapeAndValuesBesideTheUsualTranslation) {
    const TranslatedJetSql sql = TranslateJetSqlLiftingValues(GetParam().statement);
    EXPECT_EQ(sql.text, TranslateJetSql(GetParam().statement));
    EXPECT_EQ(sql.shape, GetParam().shape);
    EXPECT_EQ(Describe(sql.values), GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, LiftTest,
    ::testing::Values(
        LiftCase{"InsertValues", "INSERT INTO t (a, b, c) VALUES (12, 'it''s', '')",
                 "INSERT INTO t (a, b, c) VALUES (?, ?, ?)", "12 | 'it's' | ''"},
        LiftCase{"LowerCaseAfterBlanksAndReplace", "  replace into t values (1, 'x')",
                 "  replace into t values (?, ?)", "1 | 'x'"},
        LiftCase{"QuotedNamesHoldingQuotesStay",
                 "INSERT INTO \"we\"\"ird'\" ([a'b], `c'd`, \"e\") VALUES ('x', 2)",
                 "INSERT INTO \"we\"\"ird'\" ([a'b], `c'd`, \"e\") VALUES (?, ?)", "'x' | 2"},
        LiftCase{"NegativeNumberKeepsItsSign", "UPDATE t SET a = -5 WHERE b = 'x'",
                 "UPDATE t SET a = -? WHERE b = ?", "5 | 'x'"},
        LiftCase{"HexDecimalsAndExponentsStay",
                 "UPDATE t SET a = 0x10, b = 1e3, c = 1.5, d = .5, e = 1e+3, f = 5., g = 7",
                 "UPDATE t SET a = 0x10, b = 1e3, c = 1.5, d = .5, e = 1e+3, f = 5., g = ?", "7"},
        LiftCase{"IntegerBeyondQint64Stays",
                 "UPDATE t SET a = 9223372036854775808, b = 9223372036854775807",
                 "UPDATE t SET a = 9223372036854775808, b = ?", "9223372036854775807"},
        LiftCase{"YesAndNoAreIntegersButNotInAQualifiedName",
                 "UPDATE t SET flag = yes WHERE t.yes = no AND no.x = 1",
                 "UPDATE t SET flag = ? WHERE t.yes = ? AND no.x = ?", "1 | 0 | 1"},
        LiftCase{"StringHoldingAQuestionMark", "INSERT INTO t (a) VALUES ('why? yes')",
                 "INSERT INTO t (a) VALUES (?)", "'why? yes'"},
        LiftCase{"NullStays", "INSERT INTO t (a, b) VALUES (NULL, 3)",
                 "INSERT INTO t (a, b) VALUES (NULL, ?)", "3"},
        LiftCase{"BlobStays", "INSERT INTO t (a, b) VALUES (x'00', 'y')",
                 "INSERT INTO t (a, b) VALUES (x'00', ?)", "'y'"},
        LiftCase{"Identity", "UPDATE t SET parent = @@identity WHERE id = 4",
                 "UPDATE t SET parent = nullif(last_insert_rowid(), 0) WHERE id = ?", "4"},
        LiftCase{"NothingAfterOrderBy",
                 "DELETE FROM t WHERE b = 3 AND id IN (SELECT id FROM t ORDER BY 2 LIMIT 1) "
                 "AND c = 'x'",
                 "DELETE FROM t WHERE b = ? AND id IN (SELECT id FROM t ORDER BY 2 LIMIT 1) "
                 "AND c = 'x'",
                 "3"},
        LiftCase{"NothingAfterGroupBy",
                 "DELETE FROM t WHERE id IN (SELECT min(id) FROM t GROUP BY 2)",
                 "DELETE FROM t WHERE id IN (SELECT min(id) FROM t GROUP BY 2)", ""},
        LiftCase{"DeleteWithoutValues", "delete from t", "delete from t", ""},
        LiftCase{"InsertSelectIsNotLifted", "INSERT INTO t (a) SELECT 'x' FROM u WHERE b = 1", "",
                 ""},
        LiftCase{"SelectIsNotLifted", "SELECT a FROM t WHERE b = 'x' AND c = yes", "", ""},
        LiftCase{"DdlWithDefaultIsNotLifted", "ALTER TABLE t ADD COLUMN c VARCHAR(255) DEFAULT 'x'",
                 "", ""},
        LiftCase{"CreateIsNotLifted", "CREATE TABLE t (a INTEGER DEFAULT 5)", "", ""},
        LiftCase{"PragmaIsNotLifted", "PRAGMA user_version = 3", "", ""},
        LiftCase{"CallersOwnParameterIsNotLifted", "UPDATE t SET a = ? WHERE b = 'x'", "", ""},
        LiftCase{"NamedParameterIsNotLifted", "UPDATE t SET a = :a WHERE b = 'x'", "", ""},
        LiftCase{"DollarParameterIsNotLifted", "UPDATE t SET a = $a WHERE b = 'x'", "", ""},
        LiftCase{"AtParameterIsNotLifted", "UPDATE t SET a = @a WHERE b = 'x'", "", ""},
        LiftCase{"CommentIsNotLifted", "DELETE FROM t -- it's gone\nWHERE a = 1", "", ""},
        LiftCase{"BlockCommentIsNotLifted", "DELETE FROM t /* it's */ WHERE a = 1", "", ""},
        LiftCase{"UnclosedQuoteIsNotLifted", "UPDATE t SET a = 'x", "", ""},
        LiftCase{"NulIsNotLifted", QString("UPDATE t SET a = 'x") + QChar(u'\0') + "y'", "", ""}));

}  // namespace
}  // namespace quorvane
