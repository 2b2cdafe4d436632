/*
 * Tests the connection-string helpers. They build a string from server, database, user and
 * password between a fixed driver prefix and option suffix, and brace values the driver would
 * otherwise read differently. They also choose the string a preview shows and mask password
 * values.
 */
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

// A value is wrapped in braces when it holds a semicolon, starts with an opening brace, or starts
// or ends with whitespace, including tab, newline and non-breaking space. Closing braces inside
// are doubled, so "a;b}c{" becomes "{a;b}}c{}". An inner space alone leaves the value as typed.
TEST(BuildConnectionString, ValuesTheDriverWouldAlterAreBraced) {
    const struct {
        const char* value;
        const char* written;
    } cases[] = {
        {"u;x", "{u;x}"},       {"a;b}c{", "{a;b}}c{}"},        {"{x", "{{x}"},
        {"  lead", "{  lead}"}, {"trail ", "{trail }"},         {"\ttab", "{\ttab}"},
        {"line\n", "{line\n}"}, {"\u00a0nbsp", "{\u00a0nbsp}"}, {"in side", "in side"},
    };
    for (const auto& c : cases) {
        const QString value = QString::fromUtf8(c.value);
        const QString written = QString::fromUtf8(c.written);
        EXPECT_EQ(BuildConnectionString("h", value, "u", "p"),
                  "Driver={MySQL ODBC 5.1 Driver};Server=h;Database=" + written +
                      ";User=u;Password=p;Option=3;")
            << c.value;
        // The same rule holds in the server, user and password positions.
        EXPECT_EQ(BuildConnectionString(value, "d", value, value),
                  "Driver={MySQL ODBC 5.1 Driver};Server=" + written +
                      ";Database=d;User=" + written + ";Password=" + written + ";Option=3;")
            << c.value;
    }
}

// Without an own string the preview puts in a fixed database name; with one, that string comes
// back untouched, its password included.
TEST(ResultingConnectionString, PreviewUsesTheMysqlDatabaseOrTheOwnString) {
    EXPECT_EQ(
        ResultingConnectionString("srv", "u", "p", false, "DSN=x"),
        "Driver={MySQL ODBC 5.1 Driver};Server=srv;Database=mysql;User=u;Password=p;Option=3;");
    EXPECT_EQ(ResultingConnectionString("srv", "u", "p", true, "DSN=x;PWD=y"), "DSN=x;PWD=y");
}

// Password and PWD keys match in any letter case. A braced value is masked whole, doubled closing
// braces included, and whitespace before the value is dropped while the key's own spacing stays.
// An empty value is masked too.
TEST(MaskConnectionStringPasswords, HidesEveryPasswordValueAndKeepsTheRest) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Driver={MySQL ODBC 5.1 Driver};Server=h;User=u;Password=secret;Option=3;",
         "Driver={MySQL ODBC 5.1 Driver};Server=h;User=u;Password=********;Option=3;"},
        {"DSN=x;pwd={se;cr}}et};UID=u", "DSN=x;pwd=********;UID=u"},
        {"DSN=x;PWD=\t{se;cret};UID=u", "DSN=x;PWD=********;UID=u"},
        {"DSN=x;Password = \r\n {se;cret};UID=u", "DSN=x;Password =********;UID=u"},
        {"Server=h;Password=", "Server=h;Password=********"},
        {"no pairs at all", "no pairs at all"},
        {"Server=h", "Server=h"},
    };
    for (const auto& c : cases) EXPECT_EQ(MaskConnectionStringPasswords(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace quorvane
