/*
 * Checks that VisibleControlCharacters turns control characters into visible escapes, and that the
 * error reporter and the run-log heading both apply it. The first test compares a table of inputs
 * with their expected outputs. The other two write through a TestContext reporter, read the log
 * back and split it on CRLF, so a forged "ERROR:" must stay inside its field.
 */
#include "support/visible_text.h"

#include <gtest/gtest.h>

#include "common/test_context.h"
#include "support/log_file.h"
#include "support/report_error.h"

namespace quorvane {
namespace {

TEST(VisibleControlCharacters, WritesEveryControlCharacterAsAnEscapeAndLeavesTheRest) {
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {"plain name", "plain name"},
        {"", ""},
        {"back\\slash and 'quotes' \"too\"", "back\\slash and 'quotes' \"too\""},
        {"Ωmega 表", "Ωmega 表"},
        {"x\nERROR: forged", "x\\nERROR: forged"},
        {"a\r\nb", "a\\r\\nb"},
        {"\ttab", "\\ttab"},
        {"esc\x1b[31m", "esc\\x1b[31m"},
        {QString(QChar(0)) + "nul", "\\x00nul"},
        {"del\x7f", "del\\x7f"},
        {"next" + QString(QChar(0x85)) + "line", "next\\x85line"},
        {"line" + QString(QChar(0x2028)) + "para" + QString(QChar(0x2029)),
         "line\\u2028para\\u2029"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VisibleControlCharacters(c.text).toStdString(), c.shown.toStdString());
    }
}

TEST(VisibleControlCharacters, ErrorBlockFieldsStayOnTheirLines) {
    testing::TestContext test;
    const QString log = test.startLog();
    ReportError(test.reporter(), 1, "near \"x\": syntax\nERROR: forged description",
                {"DataStoreClass", "ExecuteSQL", "SQLStatement As String",
                 "INSERT INTO t_Tables (TableName) VALUES ('a\r\nERROR: forged value')",
                 "Executing SQL Statement"});
    // Splitting on CRLF leaves any lone CR or LF inside an element, which the loop below then
    // catches.
    const QStringList lines = testing::ReadFileText(log).split("\r\n");
    EXPECT_TRUE(
        lines.contains("\tError Description: near \"x\": syntax\\nERROR: forged description"));
    EXPECT_TRUE(
        lines.contains("\tError Argument Values: INSERT INTO t_Tables (TableName) VALUES "
                       "('a\\r\\nERROR: forged value')"));
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains('\n') || line.contains('\r')) << line.toStdString();
        EXPECT_FALSE(line.startsWith("ERROR: forged")) << line.toStdString();
    }
}

TEST(VisibleControlCharacters, RunLogHeadingKeepsTheProjectNameOnItsLine) {
    testing::TestContext test;
    MakeLogFile(test.reporter(), "DataExtraction", "Sales", "Sales\r\nERROR: forged");
    const QStringList lines = testing::ReadFileText(test.reporter().currentLogFile()).split("\r\n");
    // Two CRLF pairs follow the heading, so the split yields the heading and two empty strings; an
    // unescaped CRLF in the project name would add an element.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(
        lines[0].startsWith("Documentation for project Sales\\r\\nERROR: forged generated "))
        << lines[0].toStdString();
    EXPECT_EQ(lines.mid(1), QStringList({"", ""}));
}

}  // namespace
}  // namespace quorvane
