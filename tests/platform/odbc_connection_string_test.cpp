/*
 * Checks the keys WithDriverOptions appends for a connect limit and a command limit.
 */
#include "platform/odbc_connection_string.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(WithDriverOptions, AppendsTheDriverKeysForTheLimitsGivenAndClientSidePrepare) {
    const struct {
        const char* connectionString;
        int connect;
        int command;
        const char* expected;
    } cases[] = {
        {"Driver={D};Server=s;", 5, 30,
         "Driver={D};Server=s;CONN_TIMEOUT=5;READ_TIMEOUT=40;NO_SSPS=1;"},
        {"Driver={D};Server=s", 15, 0, "Driver={D};Server=s;CONN_TIMEOUT=15;NO_SSPS=1;"},
        {"Driver={D};Server=s;", 0, 30, "Driver={D};Server=s;READ_TIMEOUT=40;NO_SSPS=1;"},
        {"DSN=x;", 0, 0, "DSN=x;NO_SSPS=1;"},
        {"DSN=x", -1, -1, "DSN=x;NO_SSPS=1;"},
        {"", 5, 0, "CONN_TIMEOUT=5;NO_SSPS=1;"},
    };
    // A missing final semicolon is added first, an empty string gets none, and a limit of zero or
    // less adds no key. READ_TIMEOUT is the command limit plus ten (30 gives 40), and NO_SSPS=1
    // always ends the string.
    for (const auto& c : cases) {
        EXPECT_EQ(WithDriverOptions(c.connectionString, c.connect, c.command), c.expected)
            << c.connectionString << " " << c.connect << " " << c.command;
    }
}

}  // namespace
}  // namespace quorvane
