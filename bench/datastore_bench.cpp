// DataStore statement rate: the inserts and lookups an extraction makes, run through
// DataStoreClass with the reused connection and, for comparison, with a connection opened
// afresh for every statement.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "commands/session.h"
#include "datastore/datastore_class.h"
#include "datastore/datastore_connections.h"
#include "datastore/datastore_file.h"
#include "silent_display.h"
#include "support/display.h"

namespace {

// Statements per second for `count` rounds of an extraction-like insert and lookup.
double Measure(bool reopenEveryStatement, bool withLog, int count) {
    // Each call builds its own temporary folder, session and DataStore file. The runs therefore
    // start from the same empty store and share no rows or connections with one another.
    QTemporaryDir dir;
    SilentDisplay display;
    quorvane::Session session(dir.path(), display);
    quorvane::EnsureDataStoreFile(dir.filePath(quorvane::kDataStoreFileName));
    if (withLog) session.reporter().beginRun(dir.filePath("bench.log"));  // as in a run

    // The closeAll calls below act on this same session's connections, so in the reopening mode
    // the next statement has to open a connection anew.
    quorvane::DataStoreClass dataStore(session.dataStore());
    dataStore.SetConnectionString(session.dataStore().connectionString());
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        // The identity of the new t_Tables row becomes fk_TableID of the column inserted next and
        // the key of the lookup after it, so the three statements of a round belong together.
        const qint32 table = dataStore.ExecuteSQLReturnIdentity(
            "INSERT INTO t_Tables (fk_ParseID, fk_DatabaseID, TableName, TableOwner, "
            "PrimaryKeyName, TableDescription) VALUES (1, 1, 'table_" +
            QString::number(i) + "', 'owner', '', '')");
        if (reopenEveryStatement) session.dataStore().connections().closeAll();
        dataStore.ExecuteSQL(
            "INSERT INTO t_TableColumns (fk_TableID, IsNullable, IsIdentity, "
            "IsPrimaryKey, PrimaryKeySequence, Length, TypeName, ColumnName, "
            "ColumnDescription) VALUES (" +
            QString::number(table) + ", 1, 0, 1, 0, 11, 'int(11)', 'id', '')");
        if (reopenEveryStatement) session.dataStore().connections().closeAll();
        dataStore.ExecuteSQLReturnSingleValue(
            "SELECT ColumnID FROM t_TableColumns WHERE fk_TableID = " + QString::number(table) +
                " AND ColumnName = 'id'",
            "ColumnID");
        if (reopenEveryStatement) session.dataStore().connections().closeAll();
    }
    // Each round runs three statements. With count 5000 and 2 s elapsed, 3 × 5000 / 2 gives 7500
    // statements per second.
    return 3.0 * count / (timer.nsecsElapsed() / 1e9);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // A first argument replaces the default of 5000 rounds.
    const int count = argc > 1 ? QString(argv[1]).toInt() : 5000;
    QTextStream out(stdout);
    for (const bool withLog : {false, true}) {
        const QString log = withLog ? "with the run log" : "no run log yet";
        out << "reused connection (WAL, synchronous=NORMAL), " << log << ": "
            << qRound(Measure(false, withLog, count)) << " statements/s\n";
        // The figure is per statement, so the two modes stay comparable even though this one runs
        // only a twentieth of the rounds (250 of 5000 by default).
        out << "connection opened per statement, " << log << ": "
            << qRound(Measure(true, withLog, count / 20)) << " statements/s\n";
    }
    return 0;
}
