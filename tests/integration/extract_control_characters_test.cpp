// Names that carry line ends and other control characters (fixture database qv_forged): they
// are stored exactly, and every log line of the extraction and of the documentation keeps them
// inside itself.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "commands/document_project.h"
#include "integration/extraction_project.h"

namespace quorvane {
namespace {

using testing::TestServer;

const QString kTable = QStringLiteral("t\nERROR: forged table");
const QString kColumn = QStringLiteral("c\r\nERROR: forged column");
const QString kTrigger = QStringLiteral("g\nERROR: forged trigger");
const QString kView = QStringLiteral("v\t\x1b[31m\nERROR: forged view");
const QString kProcedure = QStringLiteral("p\nERROR: forged procedure");
const QString kMissingDatabase = QStringLiteral("qv\nERROR: forged database");

bool HoldsControlCharacter(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f)) return true;
    }
    return false;
}

// Fails for a log line that a name broke or ended.
void ExpectEveryNameKeptInItsLine(const QString& log) {
    ASSERT_FALSE(log.isEmpty());
    // However a viewer breaks lines, none starts with the forged text.
    for (const QString& line : log.split(QRegularExpression("[\r\n\u0085\u2028\u2029]"))) {
        QString text = line;
        while (text.startsWith('\t')) text.remove(0, 1);
        EXPECT_FALSE(text.startsWith("ERROR: forged")) << line.toStdString();
    }
    // Between its indent and its CR LF, a line holds no control character at all.
    for (const QString& line : log.split("\r\n")) {
        qsizetype indent = 0;
        while (indent < line.size() && line[indent] == '\t') ++indent;
        EXPECT_FALSE(HoldsControlCharacter(line.mid(indent))) << line.toStdString();
    }
}

TEST(ExtractControlCharacters, NamesAreStoredExactlyAndCannotForgeLinesOfTheRunLogs) {
    const auto login = TestServer::fromEnvironment();
    ASSERT_TRUE(login) << testing::kNoTestServer;
    ProjectSettings settings = testing::EverythingDocumented();
    settings.HTMLHelpOutput = false;  // pages and reports suffice; the compiler only adds time
    // The second database does not exist: its name comes back in the server's error text.
    testing::ExtractionProject project(*login, {"qv_forged", kMissingDatabase}, settings);
    ASSERT_TRUE(project.dataStore().enhancedLogging()) << "the DataStore's lines are checked too";
    const qint32 parseID = project.extract().parseID;
    ASSERT_GT(parseID, 0);
    const QString parse = QString::number(parseID);

    EXPECT_EQ(project.storedRowSet("SELECT TableName FROM t_Tables WHERE fk_ParseID = " + parse),
              testing::RowSet({"plain", kTable.toStdString()}));
    EXPECT_EQ(project.storedRowSet("SELECT c.ColumnName FROM t_TableColumns c INNER JOIN t_Tables "
                                   "t ON c.fk_TableID = t.TableID WHERE t.TableName = " +
                                   testing::QuoteText(kTable)),
              testing::RowSet({"id", kColumn.toStdString()}));
    EXPECT_EQ(project.storedRowSet("SELECT TriggerName FROM t_Triggers"),
              testing::RowSet({kTrigger.toStdString()}));
    EXPECT_EQ(project.storedRowSet("SELECT ViewName FROM t_Views WHERE fk_ParseID = " + parse),
              testing::RowSet({kView.toStdString()}));
    EXPECT_EQ(project.storedRowSet("SELECT StoredProcedureName FROM t_StoredProcedures WHERE "
                                   "fk_ParseID = " +
                                   parse),
              testing::RowSet({kProcedure.toStdString()}));

    const QString log = project.logText();
    ExpectEveryNameKeptInItsLine(log);
    // The names are still there to read, their control characters written out.
    for (const char* shown : {"\t\tFound table 't\\nERROR: forged table'\r\n",
                              "\t\t\tFound table column 'c\\r\\nERROR: forged column'\r\n",
                              "\t\tFound view 'v\\t\\x1b[31m\\nERROR: forged view'\r\n",
                              "\t\tRetrieving text of stored procedure 'p\\nERROR: forged "
                              "procedure'\r\n",
                              "Executing SQL statement: SHOW FIELDS FROM "
                              "`qv_forged`.`t\\nERROR: forged table`\r\n",
                              "\tDATASTORE: ExecuteSQLReturnIdentity(\"INSERT INTO t_Tables",
                              "Extracting data from database 'qv\\nERROR: forged database'\r\n",
                              "ERROR: Cannot open the SQL Server database qv\\nERROR: forged "
                              "database\r\n"}) {
        EXPECT_TRUE(log.contains(QString::fromUtf8(shown))) << shown;
    }

    ASSERT_FALSE(DocumentProject(project.session(), {project.projectName(), settings, parseID})
                     .outputFolder.isEmpty());
    const QString documentationLog = project.logText();
    EXPECT_TRUE(documentationLog.contains("Creating file ")) << "the pages were written";
    ExpectEveryNameKeptInItsLine(documentationLog);
}

}  // namespace
}  // namespace quorvane
