// The database's scheduled events, read with one statement for the whole database.

#include "extract/event_schedule.h"
#include "extract/extraction_run.h"
#include "support/display.h"
#include "support/text_functions.h"
#include "support/visible_text.h"

namespace quorvane {

namespace {

struct EventRow {
    QString name;
    QString definer;
    QString schedule;
    QString status;
    QString onCompletion;
    QString comment;
    QString body;
};

QList<EventRow> ListEvents(ExtractionRun& run) {
    QList<EventRow> events;
    // Times as text, so that they read as the server writes them whatever the driver makes of
    // a timestamp. information_schema compares schema names without regard to case; a server
    // that keeps their case (lower_case_table_names 0) has qv_a and QV_A as two databases.
    const QString schema = MySqlText(run.db);
    OdbcRecordSet rows = run.runStatement(
        "SELECT EVENT_NAME, DEFINER, EVENT_TYPE, CAST(EXECUTE_AT AS CHAR) AS EXECUTE_AT, "
        "INTERVAL_VALUE, INTERVAL_FIELD, CAST(STARTS AS CHAR) AS STARTS, "
        "CAST(ENDS AS CHAR) AS ENDS, STATUS, ON_COMPLETION, EVENT_COMMENT, EVENT_DEFINITION "
        "FROM information_schema.EVENTS WHERE EVENT_SCHEMA = " +
            schema + " AND (@@lower_case_table_names <> 0 OR BINARY EVENT_SCHEMA = " + schema +
            ") ORDER BY EVENT_NAME",
        "\t\t");
    for (; !rows.eof(); rows.moveNext()) {
        const auto text = [&](const char* field) { return rows.field(field).toText(); };
        events.append(
            {text("EVENT_NAME"), text("DEFINER"),
             EventScheduleText({text("EVENT_TYPE"), text("EXECUTE_AT"), text("INTERVAL_VALUE"),
                                text("INTERVAL_FIELD"), text("STARTS"), text("ENDS")}),
             text("STATUS"), text("ON_COMPLETION"), text("EVENT_COMMENT"),
             text("EVENT_DEFINITION")});
    }
    return events;
}

}  // namespace

void ExtractEvents(ExtractionRun& run) {
    // The counting pass sends no statement for events: the progress bar's maximum grows by the
    // events found once they are read.
    if (run.counting) return;
    run.status("Extracting events from database " + run.db);
    run.log("\tExtracting events from database '" + VisibleControlCharacters(run.db) + "'\r\n");
    const QList<EventRow> events = ListEvents(run);
    Display& display = run.reporter.display();
    if (!events.isEmpty()) display.setProgressMaximum(display.progressMaximum() + events.size());
    for (const EventRow& event : events) {
        if (run.stopped()) return;
        run.log("\t\tFound event '" + VisibleControlCharacters(event.name) + "'\r\n");
        run.item(run.db + ".." + event.name);
        const bool stored = run.store(
            "INSERT INTO t_Events ( fk_ParseID, fk_DatabaseID, EventName, EventDefiner, "
            "EventSchedule, EventStatus, EventOnCompletion, EventComment, EventText ) values (" +
            QString::number(run.parseID) + ", " + QString::number(run.databaseID) + ", '" +
            EscapeSQLText(event.name) + "', '" + EscapeSQLText(event.definer) + "', '" +
            EscapeSQLText(event.schedule) + "', '" + EscapeSQLText(event.status) + "', '" +
            EscapeSQLText(event.onCompletion) + "', '" + EscapeSQLText(event.comment) + "', '" +
            EscapeSQLText(event.body) + "')");
        if (stored) IncrementProgress(display, 1);
    }
    run.log("\r\n");
}

}  // namespace quorvane
