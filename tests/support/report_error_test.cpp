/*
 * Checks where ReportError sends a report. Before a run, it goes to a message box, the errors box
 * and Error.log. During a run, a short line goes to the errors box and the full block to the run
 * log. TestContext supplies the reporter, a recording display and a folder to read files back
 * from.
 */
#include "support/report_error.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

#include "common/test_context.h"
#include "support/log_file.h"

namespace quorvane {
namespace {

// These are the module, method, argument names, argument values and task, as the report's fields
// show; the empty task prints as Unspecified.
const ErrorContext kWhere{"FormMain", "ListProjects_Click", "Index As Integer", "3", ""};

TEST(ReportError, BeforeAnyRunShowsAMessageBoxAndAppendsToErrorLog) {
    testing::TestContext test;
    ReportError(test.reporter(), 3021, "No current record.", kWhere);
    ReportError(test.reporter(), 5, "Second.", kWhere);

    ASSERT_EQ(test.display().messages.size(), 2);
    const auto& box = test.display().messages.first();
    EXPECT_EQ(box.title, "Quorvane");
    EXPECT_EQ(box.icon, MessageIcon::Error);
    // The box text is a heading, "Error number: description in Module.Method()", then a tab and
    // the fields, joined by CRLF and a tab.
    EXPECT_EQ(
        box.text,
        "Error 3021: No current record. in FormMain.ListProjects_Click()\tError Number: 3021\r\n"
        "\tError Description: No current record.\r\n\tError Module: FormMain\r\n"
        "\tError Method: ListProjects_Click\r\n\tError Argument Names: Index As Integer\r\n"
        "\tError Argument Values: 3\r\n\tError Task: Unspecified");
    // Before a run, the errors box gets the same full text, followed by a blank line.
    EXPECT_TRUE(test.display().errorsBox.startsWith(box.text + "\r\n\r\n"));

    const QString errorLog = testing::ReadFileText(test.path("Error.log"));
    const QStringList lines = errorLog.split("\r\n");
    // Split on CRLF, a block reads: an empty line, the heading, date and time lines checked by
    // prefix only, then the seven fields.
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "QUORVANE APPLICATION ERROR:");
    EXPECT_TRUE(lines[2].startsWith("\tError Date: "));
    EXPECT_TRUE(lines[3].startsWith("\tError Time: "));
    EXPECT_EQ(lines.mid(4, 7),
              QStringList({"\tError Number: 3021", "\tError Description: No current record.",
                           "\tError Module: FormMain", "\tError Method: ListProjects_Click",
                           "\tError Argument Names: Index As Integer", "\tError Argument Values: 3",
                           "\tError Task: Unspecified"}));
    // Two reports give two blocks: the file is appended to, not replaced.
    EXPECT_EQ(errorLog.count("QUORVANE APPLICATION ERROR:"), 2) << "Error.log only grows";
    EXPECT_EQ(
        QFileInfo(test.path("Error.log")).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST(ReportError, DuringARunWritesTheBlockToTheRunLogWithoutAMessageBox) {
    testing::TestContext test;
    const QString log = test.startLog();
    ReportError(test.reporter(), 91, "Object variable not set",
                {"DocBuilderClass", "CreatePage", "", "", "Building HTML"});
    EXPECT_TRUE(test.display().messages.isEmpty());
    // During a run, the errors box gets only the heading and a pointer to the log.
    EXPECT_EQ(test.display().errorsBox,
              "Error 91: Object variable not set in DocBuilderClass.CreatePage()\r\n"
              "See log file for full details of this error.\r\n\r\n");
    const QString text = testing::ReadFileText(log);
    EXPECT_TRUE(text.contains("\r\nQUORVANE APPLICATION ERROR:\r\n"));
    EXPECT_TRUE(text.contains("\tError Task: Building HTML\r\n\r\n"));
    EXPECT_FALSE(QFileInfo::exists(test.path("Error.log")));
}

TEST(ReportError, AnUnwritableLogDoesNotComeBackIntoTheReporter) {
    testing::TestContext test;
    // The run log's folder does not exist, so the append to it fails.
    test.reporter().beginRun(test.path("no/such/folder/run.log"));
    AppendToCurrentLog(test.reporter(), "line\r\n");
    // One report for the failed append; writing its block fails too and is dropped.
    EXPECT_EQ(test.display().errorsBox.count("in ModuleQuorvane.AppendToLogFile()"), 1);
}

TEST(MakeLogFile, StartsTheRunLogWithItsHeadingAndReplacesTheLastRun) {
    testing::TestContext test;
    MakeLogFile(test.reporter(), "DataExtraction", "Sales", "Sales");
    AppendToCurrentLog(test.reporter(), "first run\r\n");
    MakeLogFile(test.reporter(), "DataExtraction", "Sales", "Sales");
    AppendToCurrentLog(test.reporter(), "second run\r\n");

    // The log is named from the project and the log kind, Sales and DataExtraction here, inside a
    // Logs folder.
    EXPECT_EQ(test.reporter().currentLogFile(), test.path("Logs/Sales_DataExtraction_Log.txt"));
    const QString text = testing::ReadFileText(test.reporter().currentLogFile());
    EXPECT_TRUE(text.startsWith("Documentation for project Sales generated "));
    // The pattern is anchored at both ends, so it allows only the heading, a blank line and the
    // second run's line: the second MakeLogFile emptied the first run's text.
    EXPECT_TRUE(text.contains(QRegularExpression(
        "^Documentation for project Sales generated \\d{1,2} \\w+ \\d{4} by Quorvane 1\\.0\r\n\r\n"
        "second run\r\n$")))
        << text.toStdString();
    // The Logs folder gives group no read access and others neither read nor entry.
    EXPECT_EQ(QFileInfo(test.path("Logs")).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
              0);
}

TEST(MakeLogFile, AProjectNameCannotLeaveTheLogsFolder) {
    testing::TestContext test;
    MakeLogFile(test.reporter(), "DocGeneration", "../../x", "../../x");
    // The ".." parts of the name do not move the log out of Logs, and the file is still made
    // there.
    EXPECT_EQ(QFileInfo(test.reporter().currentLogFile()).absolutePath(), test.path("Logs"));
    EXPECT_TRUE(QFileInfo::exists(test.reporter().currentLogFile()));
}

}  // namespace
}  // namespace quorvane
