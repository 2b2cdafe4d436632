/*
 * Checks DiffLines on lines cut by SplitLines. Script turns each resulting line into a short text
 * so that whole scripts compare as string lists. Kept lines carry their 1-based line numbers in
 * both texts, and removed or added lines carry the number in the text they belong to. The last
 * test checks a long run of changed lines, where the result must stay a correct script.
 */
#include "catalogue/line_diff.h"

#include <gtest/gtest.h>

namespace quorvane::catalogue {
namespace {

// "=f/t text" for a kept line, "-f text" for a removed one, "+t text" for an added one.
QStringList Script(const QString& from, const QString& to) {
    QStringList script;
    // Both texts go through SplitLines, so the cases test line-end handling and the diff together.
    for (const DiffLine& line : DiffLines(SplitLines(from), SplitLines(to))) {
        switch (line.change) {
            case DiffLine::Change::Kept:
                script.append(
                    QString("=%1/%2 %3").arg(line.fromLine).arg(line.toLine).arg(line.text));
                break;
            case DiffLine::Change::Removed:
                script.append(QString("-%1 %2").arg(line.fromLine).arg(line.text));
                break;
            case DiffLine::Change::Added:
                script.append(QString("+%1 %2").arg(line.toLine).arg(line.text));
                break;
        }
    }
    return script;
}

TEST(LineDiff, GivesAShortestScriptWithLineNumbers) {
    struct Case {
        const char* name;
        QString from;
        QString to;
        QStringList script;
    };
    const Case cases[] = {
        {"both empty", "", "", {}},
        {"all added", "", "a\nb", {"+1 a", "+2 b"}},
        {"all removed", "a\nb", "", {"-1 a", "-2 b"}},
        {"identical", "a\nb", "a\nb", {"=1/1 a", "=2/2 b"}},
        {"insert", "a\nc", "a\nb\nc", {"=1/1 a", "+2 b", "=2/3 c"}},
        {"delete", "a\nb\nc", "a\nc", {"=1/1 a", "-2 b", "=3/2 c"}},
        {"replace: removed before added",
         "a\nb\nc",
         "a\nx\nc",
         {"=1/1 a", "-2 b", "+2 x", "=3/3 c"}},
        {"changes at both ends",
         "a\nb\nc\nd",
         "b\nd\ne",
         {"-1 a", "=2/1 b", "-3 c", "=4/2 d", "+3 e"}},
        {"empty lines are lines", "a\n\nb", "a\nb", {"=1/1 a", "-2 ", "=3/2 b"}},
        {"CR LF and LF end lines alike", "a\r\nb\r\n", "a\nb", {"=1/1 a", "=2/2 b"}},
        {"a lone CR ends a line", "a\rb", "a\nb", {"=1/1 a", "=2/2 b"}},
        {"a line end at the end makes no empty line", "a\n", "a\n\n", {"=1/1 a", "+2 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Script(c.from, c.to), c.script);
    }
}

// The table of common lines is skipped for a huge edited stretch: still a correct script.
TEST(LineDiff, AHugeEditedStretchIsRemovedAndAddedWhole) {
    // Both texts begin with the same "head" line, so the script must start with one kept line.
    QStringList from{"head"}, to{"head"};
    for (int i = 0; i < 3000; ++i) {
        from.append("old " + QString::number(i));
        to.append("new " + QString::number(i));
    }
    const std::vector<DiffLine> script = DiffLines(from, to);
    // One kept line, then 3000 removed lines and 3000 added lines, gives 6001.
    ASSERT_EQ(script.size(), 6001u);
    EXPECT_EQ(script.front().change, DiffLine::Change::Kept);
    EXPECT_EQ(script[1], (DiffLine{DiffLine::Change::Removed, 2, 0, "old 0"}));
    EXPECT_EQ(script[3001], (DiffLine{DiffLine::Change::Added, 0, 2, "new 0"}));
}

}  // namespace
}  // namespace quorvane::catalogue
