// A server that stops in the middle of "Extract Data": the run goes on to its end, reports what
// failed, and the parse keeps what was stored before.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "commands/extract_project.h"
#include "integration/extraction_project.h"
#include "integration/scratch_server.h"
#include "integration/watching_display.h"

namespace quorvane {
namespace {

using testing::WatchingDisplay;

// Address of this test's own server: the shared one is on 127.0.0.2, 127.0.0.3 stays closed for
// the tests of a refused connection, the demo takes 127.0.0.4 and the bench 127.0.0.5.
const QString kScratchAddress = "127.0.0.6";
constexpr int kTables = 30;
constexpr int kStopAt = 12;  // the table whose storing the server does not survive

QString TableName(int n) { return QStringLiteral("t%1").arg(n, 2, 10, QChar('0')); }

TEST(ExtractServerStop, RunCompletesAndTheParseKeepsWhatWasStored) {
    testing::ScratchServer server(kScratchAddress);
    QString why;
    ASSERT_TRUE(server.start(why)) << why.toStdString();
    QString schema = "CREATE DATABASE qv_stop; CREATE DATABASE qv_stop_next; USE qv_stop;\n";
    for (int n = 1; n <= kTables; ++n) {
        schema += "CREATE TABLE " + TableName(n) +
                  " (id int(11) NOT NULL PRIMARY KEY, name varchar(30), born date);\n";
    }
    ASSERT_TRUE(server.run(schema, why)) << why.toStdString();

    // The extraction pass reaches qv_stop_next after the stop: nothing answers any more.
    testing::ExtractionProject project(server.login(), {"qv_stop", "qv_stop_next"},
                                       testing::EverythingDocumented());
    WatchingDisplay display;
    project.session().reporter().setDisplay(display);
    const QString stopItem = "qv_stop.." + TableName(kStopAt);
    display.onItem = [&](const QString& item) {
        if (item == stopItem) server.kill();
    };
    const RunOutcome outcome = project.extract();
    const qint32 parseID = outcome.parseID;
    ASSERT_GT(parseID, 0);

    // Every table before the stop is stored with its three columns; the stopped one and any
    // stored after it have none.
    const QString filter = QStringLiteral("fk_ParseID = %1 AND fk_DatabaseID = %2")
                               .arg(parseID)
                               .arg(project.databaseID("qv_stop"));
    const auto rows = project.storedRows(
        "SELECT TableName, (SELECT Count(*) FROM t_TableColumns c WHERE c.fk_TableID = "
        "t_Tables.TableID) FROM t_Tables WHERE " +
        filter + " ORDER BY TableID");
    ASSERT_GE(rows.size(), kStopAt);
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i][0].toStdString());
        EXPECT_EQ(rows[i][0], TableName(i + 1));
        EXPECT_EQ(rows[i][1].toInt(), i + 1 < kStopAt ? 3 : 0);
    }

    const QString log = project.logText();
    // The column listing of the table being stored when the server went is the first to fail.
    const QRegularExpression failed(
        "ERROR: Problem executing the SQL statement: SHOW FIELDS "
        "FROM [^\\r\\n]*`" +
        TableName(kStopAt) + "`");
    const QRegularExpressionMatch match = failed.match(log);
    ASSERT_TRUE(match.hasMatch()) << log.toStdString();
    EXPECT_EQ(log.indexOf("ERROR: "), match.capturedStart()) << log.toStdString();
    EXPECT_TRUE(log.contains("**Data extraction completed for database 'qv_stop'**"));
    EXPECT_TRUE(log.contains("ERROR: Cannot open the SQL Server database qv_stop_next"));
    EXPECT_TRUE(log.contains("**Data extraction completed for database 'qv_stop_next'**"));
    EXPECT_TRUE(display.statuses.contains("Cannot open the SQL Server database qv_stop_next"));
    // The run counts what failed: the column listing that broke and the database it could not
    // open afterwards, each with the driver's reason; the parse records it, and so does the
    // last status.
    ASSERT_GE(outcome.errorCount(), 2) << outcome.errors.join("\n").toStdString();
    EXPECT_TRUE(outcome.errors.first().startsWith(
        "Problem executing the SQL statement: SHOW FIELDS FROM "));
    EXPECT_TRUE(
        outcome.errors.last().startsWith("Cannot open the SQL Server database qv_stop_next: "));
    EXPECT_GT(outcome.errors.last().size(),
              QStringLiteral("Cannot open the SQL Server database qv_stop_next: ").size());
    EXPECT_EQ(project.storedRows("SELECT ExtractionErrorCount FROM t_Parses WHERE ParseID = " +
                                 QString::number(parseID)),
              QList<QStringList>{{QString::number(outcome.errorCount())}});
    EXPECT_EQ(display.statuses.last(), "Extraction finished with " +
                                           QString::number(outcome.errorCount()) +
                                           " errors; see the log");
    // The first pass, while the server still answered, counted every table.
    EXPECT_EQ(display.maximum, kTables);
}

}  // namespace
}  // namespace quorvane
