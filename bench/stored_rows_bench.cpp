// Rows stored the way an extraction stores table columns: one INSERT INTO t_TableColumns per
// column, with its values written into the text, through DataStoreClass::ExecuteSQL, a batch per
// table of 20 columns, into a fresh DataStore. Run with each statement parsed afresh and with
// the statement shapes prepared once.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include "commands/session.h"
#include "datastore/datastore_class.h"
#include "datastore/datastore_file.h"
#include "silent_display.h"
#include "support/display.h"
#include "support/text_functions.h"

namespace {

constexpr int kColumnsPerTable = 20;

// Seconds to store `rows` column rows.
double Measure(bool reusePreparedStatements, int rows) {
    QTemporaryDir dir;
    SilentDisplay display;
    quorvane::Session session(dir.path(), display);
    quorvane::EnsureDataStoreFile(dir.filePath(quorvane::kDataStoreFileName));
    session.dataStore().setReusesPreparedStatements(reusePreparedStatements);
    quorvane::DataStoreClass dataStore(session.dataStore());
    dataStore.SetConnectionString(session.dataStore().connectionString());

    QElapsedTimer timer;
    timer.start();
    for (int row = 0; row < rows;) {
        const quorvane::DataStoreBatch batch(dataStore);
        const int tableID = row / kColumnsPerTable + 1;
        for (int column = 0; column < kColumnsPerTable && row < rows; ++column, ++row) {
            const QString columnName = "column_" + QString::number(column);
            const QString description = "Holds the customer's " + columnName;
            const QString typeText = column % 3 == 0 ? "int(11)" : "varchar(255)";
            dataStore.ExecuteSQL(
                "INSERT INTO t_TableColumns ( fk_TableID, IsNullable, IsIdentity, IsPrimaryKey, "
                "PrimaryKeySequence, Length, TypeName, ColumnName, ColumnDescription ) values (" +
                QString::number(tableID) + ", " + quorvane::SqlFlag(column != 0) + ", " +
                quorvane::SqlFlag(column == 0) + ", " + quorvane::SqlFlag(column == 0) + ", " +
                QString::number(column == 0 ? 1 : 0) + ", " +
                QString::number(column % 3 == 0 ? 11 : 255) + ", '" +
                quorvane::EscapeSQLText(typeText) + "', '" + quorvane::EscapeSQLText(columnName) +
                "', '" + quorvane::EscapeSQLText(description) + "')");
        }
    }
    if (dataStore.WriteFailed()) QTextStream(stderr) << "a statement failed\n";
    return timer.nsecsElapsed() / 1e9;
}

}  // namespace

// stored_rows_bench [rows] [parsed|reused]: both ways unless one is named (to profile it alone).
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? QString(argv[1]).toInt() : 200000;
    const QString only = argc > 2 ? QString(argv[2]) : QString();
    QTextStream out(stdout);
    for (const bool reuse : {false, true}) {
        if (!only.isEmpty() && only != (reuse ? "reused" : "parsed")) continue;
        const double seconds = Measure(reuse, rows);
        out << (reuse ? "statement shapes prepared once: " : "every statement parsed afresh: ")
            << rows << " rows in " << QString::number(seconds, 'f', 2) << " s ("
            << qRound(rows / seconds) << " rows/s)\n";
        out.flush();
    }
    return 0;
}
