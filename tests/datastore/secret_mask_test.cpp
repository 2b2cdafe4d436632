/*
 * Checks that a SecretMask replaces secret values with eight asterisks in any text passed to
 * apply. A mask learns password values from the statement given to its constructor, both plain
 * password values and the PWD or Password part of a connection string. It also learns them from
 * values reported through addReadValue. Other columns, and statements that write or compare no
 * value, pass through unchanged.
 */
#include "datastore/secret_mask.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Each case gives the statement and the text expected after masking. The first password 'p''w,
// "d)' holds a doubled quote, a comma, a double quote and a closing parenthesis, so the value has
// to be found by SQL quoting rather than by splitting on commas. In the second case, PWD={a;b}};c}
// is masked whole up to ;Option, braces and doubled }} included.
TEST(SecretMask, MasksThePasswordsAStatementWritesOrCompares) {
    const struct {
        const char* what;
        QString statement;
        QString shown;
    } cases[] = {
        {"insert of a login",
         "INSERT INTO t_Connections ( DatabaseServer, DatabaseUserName, DatabasePassword, "
         "fk_ConnectionVersionID, UseConnectionString, ConnectionString ) VALUES ( 'db', 'doc', "
         "'p''w, \"d)', 0, 0, '' ) ",
         "INSERT INTO t_Connections ( DatabaseServer, DatabaseUserName, DatabasePassword, "
         "fk_ConnectionVersionID, UseConnectionString, ConnectionString ) VALUES ( 'db', 'doc', "
         "'********', 0, 0, '' ) "},
        {"insert of an own connection string",
         "INSERT INTO t_Connections ( DatabaseServer, DatabasePassword, ConnectionString ) "
         "VALUES ( 'db', '', 'DSN=x;UID=o''neil;PWD={a;b}};c};Option=3;' ) ",
         "INSERT INTO t_Connections ( DatabaseServer, DatabasePassword, ConnectionString ) "
         "VALUES ( 'db', '', 'DSN=x;UID=o''neil;PWD=********;Option=3;' ) "},
        {"several rows",
         "insert into t_Connections (DatabasePassword, DatabaseServer) values ('one', 'a'), "
         "('two', 'b')",
         "insert into t_Connections (DatabasePassword, DatabaseServer) values ('********', 'a'), "
         "('********', 'b')"},
        {"update",
         "UPDATE t_Connections SET DatabaseServer = 'db', DatabasePassword = 'secret', "
         "UseConnectionString = 1, ConnectionString = 'Server=x;Password=hidden;', "
         "fk_ConnectionVersionID = 0 WHERE ConnectionID = 3",
         "UPDATE t_Connections SET DatabaseServer = 'db', DatabasePassword = '********', "
         "UseConnectionString = 1, ConnectionString = 'Server=x;Password=********;', "
         "fk_ConnectionVersionID = 0 WHERE ConnectionID = 3"},
        {"condition, qualified and either way round",
         "SELECT ConnectionID FROM t_Connections WHERE t_Connections.DatabasePassword = 'abc' "
         "OR 'xyz' = [DatabasePassword]",
         "SELECT ConnectionID FROM t_Connections WHERE t_Connections.DatabasePassword = "
         "'********' OR '********' = [DatabasePassword]"},
        {"other columns stay", "INSERT INTO t_Tables (TableName) VALUES ('secret')",
         "INSERT INTO t_Tables (TableName) VALUES ('secret')"},
        {"a read names no value",
         "SELECT DatabasePassword FROM t_Connections WHERE ConnectionID = 1",
         "SELECT DatabasePassword FROM t_Connections WHERE ConnectionID = 1"},
    };
    // Each case is checked twice: the statement on its own, and the statement behind a log error
    // prefix. This shows the mask replaces the values it learned wherever they appear, not only in
    // text that is exactly the statement.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SecretMask mask(c.statement);
        EXPECT_EQ(mask.apply(c.statement).toStdString(), c.shown.toStdString());
        EXPECT_EQ(mask.apply("\tERROR: Problem executing the SQL statement: " + c.statement),
                  "\tERROR: Problem executing the SQL statement: " + c.shown)
            << "every text about the statement is masked alike";
    }
}

// The statement here names no value, so only the addReadValue calls give this mask anything to
// hide.
TEST(SecretMask, MasksTheSecretsAReadReturns) {
    SecretMask mask("SELECT * FROM t_Connections");
    mask.addReadValue("DatabasePassword", "s3cret");
    mask.addReadValue("ConnectionString", "Driver={x};PWD=hush;");
    // This server value begins with the password text but is left whole in the expected output.
    // DatabaseServer values are not masked, and a match on the password does not cut into a longer
    // quoted value.
    mask.addReadValue("DatabaseServer", "s3cret.example");
    EXPECT_EQ(mask.apply("(RETURNED \"s3cret\") (RETURNED \"Driver={x};PWD=hush;\") (RETURNED "
                         "\"s3cret.example\")"),
              "(RETURNED \"********\") (RETURNED \"Driver={x};PWD=********;\") (RETURNED "
              "\"s3cret.example\")");

    // This mask is default-constructed. Registering an empty password must leave every "" as it
    // is, or each empty quoted value in a log would be starred.
    SecretMask empty;
    empty.addReadValue("DatabasePassword", "");
    EXPECT_EQ(empty.apply("(RETURNED \"\")"), "(RETURNED \"\")")
        << "an empty password hides nothing";
}

}  // namespace
}  // namespace quorvane
