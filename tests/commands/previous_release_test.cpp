// A DataStore written by the previous release, holding a real parse, is upgraded when opened
// and its parse documents as before, with nothing it held lost.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "commands/document_project.h"
#include "commands/projects.h"
#include "commands/session.h"
#include "common/recording_display.h"
#include "common/test_context.h"
#include "datastore/datastore_file.h"
#include "docbuilder/output_names.h"
#include "platform/sqlite_connection.h"

namespace quorvane::testing {
namespace {

// The number of rows of each table the previous release wrote, in the given DataStore.
QStringList RowCounts(const QString& path) {
    SqliteError error;
    std::shared_ptr<SqliteConnection> connection =
        SqliteConnection::open(path, SqliteConnection::OpenMode::ExistingOnly, error);
    if (!connection) return {"cannot open: " + error.description};
    QStringList counts;
    for (const char* table :
         {"t_Connections", "t_Projects", "t_Databases", "t_Parses", "t_Tables", "t_TableColumns",
          "t_Triggers", "t_TableRelationships", "t_Views", "t_ViewColumns", "t_StoredProcedures",
          "t_StoredProcedureColumns", "t_TableIndexes", "t_TableIndexColumns"}) {
        auto statement = SqliteStatement::prepare(
            connection, QStringLiteral("SELECT COUNT(*) FROM ") + table, error);
        const bool read = statement && statement->step() == SqliteStatement::Step::Row;
        counts << QString(table) + ' ' + (read ? statement->value(0).toString() : "unreadable");
    }
    return counts;
}

TEST(PreviousRelease, ItsDataStoreIsUpgradedKeepsEveryRowAndItsParseDocuments) {
    QTemporaryDir folder;
    const QString path = folder.filePath(kDataStoreFileName);
    {
        QFile dump(
            QStringLiteral(QUORVANE_TEST_SOURCE_DIR "/datastore/previous_release_datastore.sql"));
        ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
        SqliteError error;
        auto connection =
            SqliteConnection::open(path, SqliteConnection::OpenMode::CreateIfMissing, error);
        ASSERT_NE(connection, nullptr);
        ASSERT_FALSE(connection->execute(QString::fromUtf8(dump.readAll())));
    }
    const QStringList stored = RowCounts(path);
    ASSERT_TRUE(stored.contains("t_Tables 14")) << stored.join(", ").toStdString();

    ASSERT_FALSE(EnsureDataStoreFile(path));
    EXPECT_EQ(RowCounts(path), stored);

    RecordingDisplay display;
    Session session(folder.path(), display);
    const auto project = LoadProjectByName(session, "Shop");
    ASSERT_TRUE(project);
    // Its project never chose about events or diagrams: it has both, as a new project does.
    EXPECT_TRUE(project->settings.DocumentEvents);
    EXPECT_TRUE(project->settings.DocumentDiagrams);
    ProjectSettings settings = project->settings;
    settings.HTMLHelpOutput = false;  // the help file has tests of its own
    const RunOutcome outcome = DocumentProject(session, {"Shop", settings, 1});
    EXPECT_TRUE(outcome.errors.isEmpty()) << outcome.errors.join('\n').toStdString();

    // The orders table of the shop, with the columns and indexes the parse holds.
    QString ordersPage;
    for (qint32 table = 1; table <= 40 && ordersPage.isEmpty(); ++table) {
        const QString page =
            ReadFileText(outcome.outputFolder + '/' + ObjectPageFileName(1, "_Table_", table));
        if (page.contains("<title>Table qv_shop..orders</title>")) ordersPage = page;
    }
    ASSERT_FALSE(ordersPage.isEmpty());
    EXPECT_TRUE(ordersPage.contains("Indexes on this table"));
    EXPECT_TRUE(ordersPage.contains(">customer_id<"));
    // Its foreign key, stored before rules were, still shows, with no rule to tell.
    EXPECT_TRUE(ordersPage.contains("<h2>Relationships</h2>"));
    EXPECT_TRUE(ordersPage.contains(">fk_orders_customer<"));
}

}  // namespace
}  // namespace quorvane::testing
