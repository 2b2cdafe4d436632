#include "support/connection_string.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(BuildConnectionString, OrdinaryValuesGoInAsTyped) {
    EXPECT_EQ(BuildConnectionString("db.example", "shop", "doc", "p'w \"d"),
              "Driver={MySQL ODBC 5.1 Driver};Server=db.example;Database=shop;User=doc;"
              "Password=p'w \"d;Option=3;");
    EXPECT_EQ(BuildConnectionString("", "", "", ""),
              "Driver={MySQL ODBC 5.1 Driver};Server=;Database=;User=;Password=;Option=3;");
}

TEST(BuildConnectionString, ValuesWithSemicolonsOrBracesAreBraced) {
    EXPECT_EQ(BuildConnectionString("h", "d", "u;x", "a;b}c{"),
              "Driver={MySQL ODBC 5.1 Driver};Server=h;Database=d;User={u;x};"
              "Password={a;b}}c{};Option=3;");
}

TEST(ResultingConnectionString, PreviewUsesTheMysqlDatabaseOrTheOwnString) {
    EXPECT_EQ(
        ResultingConnectionString("srv", "u", "p", false, "DSN=x"),
        "Driver={MySQL ODBC 5.1 Driver};Server=srv;Database=mysql;User=u;Password=p;Option=3;");
    EXPECT_EQ(ResultingConnectionString("srv", "u", "p", true, "DSN=x;PWD=y"), "DSN=x;PWD=y");
}

TEST(MaskConnectionStringPasswords, HidesEveryPasswordValueAndKeepsTheRest) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Driver={MySQL ODBC 5.1 Driver};Server=h;User=u;Password=secret;Option=3;",
         "Driver={MySQL ODBC 5.1 Driver};Server=h;User=u;Password=********;Option=3;"},
        {"DSN=x;pwd={se;cr}}et};UID=u", "DSN=x;pwd=********;UID=u"},
        {"Server=h;Password=", "Server=h;Password=********"},
        {"no pairs at all", "no pairs at all"},
        {"Server=h", "Server=h"},
    };
    for (const auto& c : cases) EXPECT_EQ(MaskConnectionStringPasswords(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace quorvane
