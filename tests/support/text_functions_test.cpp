#include "support/text_functions.h"

#include <gtest/gtest.h>

#include "support/cconcat.h"

namespace quorvane {
namespace {

TEST(CConCat, GrowsByTheIncrementOrThePieceWhicheverIsLarger) {
    CConCat empty;
    EXPECT_EQ(empty.Text(), "");
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_EQ(empty.Increment(), 50000);

    CConCat small;
    small.Cat("abc");
    EXPECT_EQ(small.Text(), "abc");
    EXPECT_EQ(small.Length(), 3);
    EXPECT_EQ(small.capacity(), 50000);
    small.Cat(QString(49996, 'x'));  // 49999 of 50000 used: still fits
    EXPECT_EQ(small.capacity(), 50000);
    small.Cat("y");  // reaches the end of the buffer: grows
    EXPECT_EQ(small.capacity(), 100000);
    EXPECT_EQ(small.Length(), 50000);
    EXPECT_TRUE(small.Text().endsWith("xxy"));

    CConCat large;
    const QString piece(60000, 'z');
    large.Cat(piece);
    EXPECT_EQ(large.capacity(), 60000);
    EXPECT_EQ(large.Text(), piece);

    CConCat first;
    first.Cat("");
    EXPECT_EQ(first.capacity(), 50000) << "an empty first piece still grows the buffer";
}

TEST(CConCat, TextWriteReplacesEverythingAndIncrementIgnoresNonPositive) {
    CConCat builder;
    builder.Cat("old");
    builder.setText("new text");
    EXPECT_EQ(builder.Text(), "new text");
    EXPECT_EQ(builder.Length(), 8);
    EXPECT_EQ(builder.capacity(), 8);
    builder.Cat("!");
    EXPECT_EQ(builder.Text(), "new text!");

    builder.setIncrement(0);
    builder.setIncrement(-5);
    EXPECT_EQ(builder.Increment(), 50000);
    builder.setIncrement(10);
    EXPECT_EQ(builder.Increment(), 10);
}

TEST(TextFunctions, EscapeSQLTextDoublesEveryApostrophe) {
    EXPECT_EQ(EscapeSQLText("O'Brien"), "O''Brien");
    EXPECT_EQ(EscapeSQLText("''"), "''''");
    EXPECT_EQ(EscapeSQLText("plain"), "plain");
    EXPECT_EQ(EscapeSQLText(""), "");
}

TEST(TextFunctions, RegularExpressions) {
    EXPECT_EQ(RegExpReplace("varchar(255)", "$1", R"(.+\((\d+)\).*)", true, true), "255");
    EXPECT_EQ(RegExpReplace("decimal(10,2) unsigned", "$1", R"(.+\((\d+)\).*)", true, true),
              "decimal(10,2) unsigned")
        << "no match leaves the text";
    EXPECT_EQ(RegExpReplace("a-b-c", "+", "-", false, true), "a+b+c");
    EXPECT_EQ(RegExpReplace("a-b-c", "+", "-", false, false), "a+b-c");
    EXPECT_EQ(RegExpReplace("Select x", "<b>$1</b>", "(select)", true, true), "<b>Select</b> x");
    EXPECT_EQ(RegExpReplace("Select x", "[$1]", "(select)", false, true), "Select x");
    EXPECT_EQ(RegExpReplace("ab", "$2$1$$", "(a)(b)", false, true), "ba$");
    EXPECT_EQ(RegExpReplace("abc", "x", "(", false, true), "") << "invalid pattern";

    EXPECT_TRUE(RegExpTest("int(11) unsigned", "unsigned", false, false));
    EXPECT_TRUE(RegExpTest("CREATE FUNCTION", "create\\s+function", true, false));
    EXPECT_FALSE(RegExpTest("CREATE FUNCTION", "create\\s+function", false, false));
    EXPECT_FALSE(RegExpTest("abc", "(", false, false));
}

TEST(TextFunctions, SafeFileNameGivesOneHarmlessPathComponent) {
    const struct {
        const char* name;
        const char* safe;
    } cases[] = {
        {"Sales", "Sales"},
        {"Sales 2024 (copy)", "Sales 2024 (copy)"},
        {"Πελάτες", "Πελάτες"},
        {"../x", "___x"},
        {"..", "__"},
        {".", "_"},
        {"a/b", "a_b"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {"tab\there", "tab_here"},
        {"trailing. ", "trailing"},
        {"", "_"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SafeFileName(QString::fromUtf8(c.name)), QString::fromUtf8(c.safe)) << c.name;
    }
}

}  // namespace
}  // namespace quorvane
