// What the ODBC layer reports without any server: failures before a driver is reached.

#include "platform/odbc_connection.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// unixODBC takes a driver name it does not know for the path of a driver library.
TEST(OdbcConnection, UnknownDriverFailsWithTheDriverManagersDiagnostic) {
    OdbcConnection connection;
    EXPECT_FALSE(connection.open("Driver={Quorvane No Such Driver};Server=127.0.0.1;", 5, 30));
    EXPECT_FALSE(connection.isOpen());
    ASSERT_EQ(connection.errors().size(), 1);
    const OdbcError& error = connection.errors().first();
    EXPECT_EQ(error.state.toStdString(), "01000");
    EXPECT_EQ(
        error.message.toStdString(),
        "[unixODBC][Driver Manager]Can't open lib 'Quorvane No Such Driver' : file not found");
}

TEST(OdbcConnection, ExecuteBeforeOpenGivesAClosedSetAndAnError) {
    OdbcConnection connection;
    OdbcRecordSet rows = connection.execute("SELECT 1");
    EXPECT_FALSE(rows.isOpen());
    EXPECT_TRUE(rows.eof());
    EXPECT_TRUE(rows.field(0).isNull());
    ASSERT_EQ(connection.errors().size(), 1);
    EXPECT_EQ(connection.errors().first().state.toStdString(), "08003");
}

}  // namespace
}  // namespace quorvane
