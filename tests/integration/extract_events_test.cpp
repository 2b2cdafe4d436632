// Scheduled events after "Extract Data" over the fixture databases, checked against what
// information_schema lists for the same databases.

#include <gtest/gtest.h>

#include "integration/fixture_extraction.h"
#include "integration/server_catalogue.h"

namespace quorvane {
namespace {

using testing::kFixtureDatabases;
using testing::QuoteText;
using testing::RowSet;
using testing::ServerCatalogue;

// All tests of this fixture read one shared extraction run through run_, so none of them may
// change what it stored.
class ExtractedEvents : public testing::SharedExtractionTest {};

TEST_F(ExtractedEvents, EveryEventTheServerListsIsStoredWithItsDefinition) {
    ServerCatalogue server(run_->server);
    int total = 0;
    for (const QString& db : kFixtureDatabases) {
        SCOPED_TRACE(db.toStdString());
        // These are the server's own rows for the database, in the same column order as the stored
        // query below, so the two sets can be compared directly.
        const RowSet listed = server.rowSet(
            "SELECT EVENT_NAME, DEFINER, STATUS, ON_COMPLETION, EVENT_COMMENT, EVENT_DEFINITION "
            "FROM information_schema.EVENTS WHERE " +
            testing::NamesDatabase("EVENT_SCHEMA", db));
        EXPECT_EQ(run_->project->storedRowSet(
                      "SELECT EventName, EventDefiner, EventStatus, EventOnCompletion, "
                      "EventComment, EventText FROM t_Events WHERE " +
                      run_->parseFilter(db)),
                  listed);
        total += static_cast<int>(listed.size());
    }
    // The fixture databases hold two events between them.
    EXPECT_EQ(total, 2);
    // Nothing stored outside the databases' own rows: qv_Case's event is not qv_case's.
    EXPECT_EQ(run_->project->rowCount("t_Events"), total);
}

TEST_F(ExtractedEvents, SchedulesReadAsTheyAreWritten) {
    struct Expected {
        const char* name;
        const char* schedule;
        const char* status;
        const char* onCompletion;
    };
    // These entries are in EventName order to match the ORDER BY below, so the two lists are
    // compared position by position.
    const Expected expected[] = {
        {"archive_orders", "AT '2030-06-01 12:00:00'", "DISABLED", "NOT PRESERVE"},
        {"tidy_labels", "EVERY 1 DAY STARTS '2030-01-01 03:00:00'", "ENABLED", "PRESERVE"},
    };
    const QList<QStringList> stored = run_->project->storedRows(
        "SELECT EventName, EventSchedule, EventStatus, EventOnCompletion FROM t_Events WHERE " +
        run_->parseFilter("qv_shop") + " ORDER BY EventName");
    // This is an ASSERT, not an EXPECT, because stored[i] is indexed below and must be in range.
    ASSERT_EQ(stored.size(), static_cast<qsizetype>(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(stored[i], (QStringList{expected[i].name, expected[i].schedule,
                                          expected[i].status, expected[i].onCompletion}));
    }
    // The comment must keep its quote, angle brackets, ampersand and non-ASCII text exactly, with
    // no escaping or loss.
    EXPECT_EQ(
        run_->project->storedRows("SELECT EventComment FROM t_Events WHERE EventName = "
                                  "'tidy_labels'"),
        QList<QStringList>{{QString::fromUtf8("Tidies labels: it's <nightly> & ünïcode 毎晩")}});
}

TEST_F(ExtractedEvents, OneStatementPerDatabaseEachEventLogged) {
    for (const QString& db : kFixtureDatabases) {
        SCOPED_TRACE(db.toStdString());
        // This is the exact text extraction must send. EVENT_SCHEMA is always compared to the
        // name. The BINARY comparison only decides the result when @@lower_case_table_names is 0,
        // that is, on a server that keeps the case of names.
        const QString statement =
            "SELECT EVENT_NAME, DEFINER, EVENT_TYPE, CAST(EXECUTE_AT AS CHAR) AS EXECUTE_AT, "
            "INTERVAL_VALUE, INTERVAL_FIELD, CAST(STARTS AS CHAR) AS STARTS, "
            "CAST(ENDS AS CHAR) AS ENDS, STATUS, ON_COMPLETION, EVENT_COMMENT, EVENT_DEFINITION "
            "FROM information_schema.EVENTS WHERE EVENT_SCHEMA = '" +
            db + "' AND (@@lower_case_table_names <> 0 OR BINARY EVENT_SCHEMA = '" + db +
            "') ORDER BY EVENT_NAME";
        // Each database is read with exactly one events statement, not one per event.
        EXPECT_EQ(testing::SentStatements(run_->log).count(statement), 1);
    }
    for (const char* name : {"tidy_labels", "archive_orders"}) {
        // Each event gets one "Found event" line in the log, indented by two tabs.
        EXPECT_EQ(run_->log.count(QString("\t\tFound event '") + name + "'\r\n"), 1) << name;
    }
}

// The counting pass does not read events; the bar's maximum grows by the events as they are
// read, and the bar ends full with every stored object counted once.
TEST(ExtractEventsProgress, TheBarEndsFullWithTheEventsCounted) {
    const auto login = testing::TestServer::fromEnvironment();
    ASSERT_TRUE(login) << testing::kNoTestServer;
    // This is a fresh extraction of qv_shop alone. It does not use the shared run, because the
    // display it checks belongs to this run.
    testing::ExtractionProject project(*login, {"qv_shop"}, testing::EverythingDocumented());
    ASSERT_TRUE(project.extract().succeeded());
    int stored = 0;
    for (const char* table : {"t_Tables", "t_Views", "t_StoredProcedures", "t_Events"})
        stored += project.rowCount(table);
    EXPECT_EQ(project.rowCount("t_Events"), 2);
    // The bar's maximum must equal the rows of the four object tables, events included.
    EXPECT_EQ(project.display().maximum, stored);
    EXPECT_EQ(project.display().value, stored);
}

// With the setting off, no statement asks for events and none is stored.
TEST(ExtractEventsProgress, NothingIsReadWhenTheProjectDoesNotDocumentEvents) {
    const auto login = testing::TestServer::fromEnvironment();
    ASSERT_TRUE(login) << testing::kNoTestServer;
    ProjectSettings settings = testing::EverythingDocumented();
    // Only events are turned off; everything else stays documented.
    settings.DocumentEvents = false;
    testing::ExtractionProject project(*login, {"qv_shop"}, settings);
    ASSERT_TRUE(project.extract().succeeded());
    EXPECT_EQ(project.rowCount("t_Events"), 0);
    // No statement, and no other log line, may name information_schema.EVENTS.
    EXPECT_FALSE(project.logText().contains("information_schema.EVENTS"));
}

}  // namespace
}  // namespace quorvane
