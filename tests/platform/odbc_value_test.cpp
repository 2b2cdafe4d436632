/*
 * Checks how OdbcValue reads null and turns text into a whole number.
 */
#include "platform/odbc_value.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(OdbcValue, NullReadsAsEmptyTextAndZero) {
    const OdbcValue null;
    EXPECT_TRUE(null.isNull());
    EXPECT_EQ(null.toText(), "");
    EXPECT_EQ(null.toInt(), 0);
    EXPECT_FALSE(OdbcValue("").isNull());
}

// Blanks are trimmed, fractions round to the nearest whole number (-2.6 gives -3), and exponent
// form is read. Text with no number, or a value beyond qint32, gives 0.
TEST(OdbcValue, ToIntReadsTheNumberTheTextHolds) {
    const struct {
        const char* text;
        qint32 expected;
    } cases[] = {
        {"42", 42}, {" 7 ", 7}, {"-3", -3},    {"2.6", 3},         {"-2.6", -3},
        {"abc", 0}, {"", 0},    {"1e3", 1000}, {"99999999999", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OdbcValue(c.text).toInt(), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace quorvane
