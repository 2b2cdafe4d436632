// Round trips of catalogue statements through the ODBC layer, as extraction sends them.
// Usage: odbc_statement_bench "Driver=...;Server=...;User=...;Password=...;" [count]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <cstdio>

#include "platform/odbc_connection.h"

namespace {

// One connection serves every round, so the time excludes connecting. The result is -1 when
// opening fails.
double MicrosecondsPerStatement(const QString& connectionString, const QString& statement,
                                int count) {
    quorvane::OdbcConnection connection;
    if (!connection.open(connectionString, 5, 5)) return -1;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        // Each result is read to its end, so the figure covers fetching every row as well as
        // sending the statement.
        for (quorvane::OdbcRecordSet rows = connection.execute(statement); !rows.eof();
             rows.moveNext()) {
        }
    }
    // Nanoseconds divided by 1e3 give microseconds, then the total is divided by count. 2e9 ns
    // over 500 statements is 4,000 microseconds a statement.
    return timer.nsecsElapsed() / 1e3 / count;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc < 2) {
        out << "usage: odbc_statement_bench CONNECTION_STRING [count]\n";
        return 2;
    }
    const QString base = QString::fromUtf8(argv[1]);
    // Each of the three statements gets its own connection and the same count, 500 unless given.
    const int count = argc > 2 ? QString(argv[2]).toInt() : 500;
    for (const QString& statement :
         {QStringLiteral("SELECT 1"), QStringLiteral("SHOW FIELDS FROM mysql.user"),
          QStringLiteral("SHOW FULL TABLES FROM mysql")}) {
        out << statement << ": " << MicrosecondsPerStatement(base, statement, count)
            << " us a statement\n";
    }
    return 0;
}
