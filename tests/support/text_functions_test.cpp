/*
 * Checks the text helpers: CConCat's buffer growth, apostrophe doubling for SQL, and the
 * regular-expression wrappers. It also checks SafeFileName, which turns any name into one path
 * component and marks each changed name with a hash of the original, so no two names meet.
 */
#include "support/text_functions.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QMap>
#include <QSet>

#include "support/cconcat.h"

namespace quorvane {
namespace {

// Traced: a first Cat, even of nothing, allocates the larger of the increment and the piece ("abc"
// gives 50000, 60000 characters give 60000). Later, 49999 characters still fit, but reaching 50000
// grows the buffer by one increment to 100000.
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
    // setText makes the capacity exactly the new length, 8, so the next Cat must grow it.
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
    // After the pattern come ignore-case, then replace-every-match rather than only the first, as
    // the pairs below show.
    EXPECT_EQ(RegExpReplace("varchar(255)", "$1", R"(.+\((\d+)\).*)", true, true), "255");
    EXPECT_EQ(RegExpReplace("decimal(10,2) unsigned", "$1", R"(.+\((\d+)\).*)", true, true),
              "decimal(10,2) unsigned")
        << "no match leaves the text";
    EXPECT_EQ(RegExpReplace("a-b-c", "+", "-", false, true), "a+b+c");
    EXPECT_EQ(RegExpReplace("a-b-c", "+", "-", false, false), "a+b-c");
    EXPECT_EQ(RegExpReplace("Select x", "<b>$1</b>", "(select)", true, true), "<b>Select</b> x");
    EXPECT_EQ(RegExpReplace("Select x", "[$1]", "(select)", false, true), "Select x");
    // $1 and $2 name groups, and $$ gives one dollar sign.
    EXPECT_EQ(RegExpReplace("ab", "$2$1$$", "(a)(b)", false, true), "ba$");
    // An invalid pattern gives an empty string, and RegExpTest returns false for it.
    EXPECT_EQ(RegExpReplace("abc", "x", "(", false, true), "") << "invalid pattern";

    EXPECT_TRUE(RegExpTest("int(11) unsigned", "unsigned", false, false));
    EXPECT_TRUE(RegExpTest("CREATE FUNCTION", "create\\s+function", true, false));
    EXPECT_FALSE(RegExpTest("CREATE FUNCTION", "create\\s+function", false, false));
    EXPECT_FALSE(RegExpTest("abc", "(", false, false));
}

// The ending a changed name gets: "~" and the first 8 hex digits of the SHA-256 of the original
// name's UTF-8 bytes, the same on every run and machine.
QString ExpectedSuffix(const QString& name) {
    return '~' +
           QString::fromLatin1(
               QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(8));
}

// What every made-safe name must be: one path component a file system keeps as it is.
void ExpectOneHarmlessComponent(const QString& safe) {
    EXPECT_FALSE(safe.isEmpty());
    EXPECT_FALSE(safe.contains('/')) << safe.toStdString();
    EXPECT_FALSE(safe.startsWith('.')) << safe.toStdString();
    EXPECT_FALSE(safe.endsWith(' ')) << safe.toStdString();
    EXPECT_LE(safe.toUtf8().size(), kSafeFileNameMaxBytes) << safe.toStdString();
    // A round trip through UTF-8 turns a lone surrogate into the replacement character, so
    // equality shows no emoji was cut between its two halves.
    EXPECT_EQ(QString::fromUtf8(safe.toUtf8()), safe) << "a character was split";
    for (const QChar c : safe) EXPECT_NE(c.category(), QChar::Other_Control) << safe.toStdString();
}

TEST(TextFunctions, SafeFileNameKeepsSafeNamesAndMarksChangedOnes) {
    const struct {
        const char* name;
        const char* safe;  // before the suffix of changed names
        bool changed;
    } cases[] = {
        {"Sales", "Sales", false},
        {"Sales 2024 (copy)", "Sales 2024 (copy)", false},
        {"Πελάτες", "Πελάτες", false},
        {"Shop & Co_o'reilly_logs", "Shop & Co_o'reilly_logs", false},
        {"Trail", "Trail", false},
        {"Trail.", "Trail", true},
        {"Trail ", "Trail", true},
        {"Trail. ", "Trail", true},
        {"qc/x", "qc_x", true},
        {"qc\\x", "qc_x", true},
        {"qc_x", "qc_x", false},
        {"../x", "___x", true},
        {"..", "__", true},
        {".", "_", true},
        {"_", "_", false},
        {"", "_", true},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i", true},
        {"tab\there", "tab_here", true},
        {"c1\u0085control", "c1_control", true},
        // A name that already ends like a suffix cannot take the place of a suffixed one.
        {"qc_x~0123abcd", "qc_x~0123abcd", true},
        {"qc_x~0123abcg", "qc_x~0123abcg", false},
    };
    QMap<QString, QString> originalOf;
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const QString safe = SafeFileName(name);
        const QString expected =
            QString::fromUtf8(c.safe) + (c.changed ? ExpectedSuffix(name) : "");
        EXPECT_EQ(safe, expected) << c.name;
        ExpectOneHarmlessComponent(safe);
        // No two rows may share a safe name. "qc/x" and "qc\x" both become qc_x but differ by the
        // suffix of their own text. "qc_x~0123abcd", which already ends like a suffix, is changed,
        // so it cannot pose as a suffixed name.
        EXPECT_FALSE(originalOf.contains(safe))
            << c.name << " and " << originalOf.value(safe).toStdString() << " share "
            << safe.toStdString();
        originalOf.insert(safe, name);
    }
}

TEST(TextFunctions, SafeFileNameShortensLongNamesOnACharacterBoundary) {
    const QString cjk = QString::fromUtf8("数据库文档项目名称测试");  // 3 bytes a character
    const QString emoji = QString::fromUtf8("\U0001F600");            // 4 bytes, two UTF-16 units
    // Exactly at the limit in one-byte characters, so one more character in the names below goes
    // over it.
    const QString atLimit(kSafeFileNameMaxBytes, 'a');
    // Ninety CJK characters make 270 bytes of UTF-8.
    const QString ninetyCjk = cjk.repeated(9).left(90);
    const QStringList names = {
        ninetyCjk,
        ninetyCjk.left(89) + QString::fromUtf8("档"),
        QString("b") + emoji.repeated(60),
        emoji.repeated(60),
        atLimit + 'a',
        atLimit + 'b',
        atLimit + '.',
    };
    EXPECT_EQ(SafeFileName(atLimit), atLimit) << "a name within the limit stays as it is";
    // Seeded with the unchanged name, so no shortened one may equal it.
    QSet<QString> seen{atLimit};
    for (const QString& name : names) {
        const QString safe = SafeFileName(name);
        ExpectOneHarmlessComponent(safe);
        EXPECT_TRUE(safe.endsWith(ExpectedSuffix(name))) << safe.toStdString();
        // kept is what remains before the suffix, and it must be a start of the original name.
        const QString kept = safe.chopped(ExpectedSuffix(name).size());
        EXPECT_TRUE(name.startsWith(kept)) << safe.toStdString();
        // Shortened no more than a character needs.
        EXPECT_GT(kept.toUtf8().size() + ExpectedSuffix(name).size(), kSafeFileNameMaxBytes - 4);
        EXPECT_FALSE(seen.contains(safe)) << safe.toStdString();
        seen.insert(safe);
    }
}

}  // namespace
}  // namespace quorvane
