// quorvane parse list|delete, project delete and purge data|everything, run as the real
// executable over a seeded program folder.
#include <gtest/gtest.h>

#include <QProcess>

#include "common/parse_seed.h"
#include "common/quorvane_program.h"
#include "common/stored_rows.h"
#include "common/test_context.h"

namespace quorvane::testing {
namespace {

using CommandRun = ProgramRun;

// Runs the program with the test context's folder as its program folder and no further input.
CommandRun Quorvane(const TestContext& t, const QStringList& arguments) {
    return RunQuorvane(t.folder(), arguments);
}

// The rows run one after another over the same program folder: each sees what the rows before
// it left.
TEST(DeleteCommands, ListDeleteAndPurgeWithAndWithoutConfirmation) {
    TestContext t;
    ParseSeed sales(t.dataStore(), "Sales");
    const qint32 connection = sales.connection("db.example");
    // One row of each kind under the first parse gives the delete preview its counts of 1 table, 1
    // view and 1 routine.
    SeedOneRowOfEachKind(sales, t.dataStore(), sales.database("shop", connection));
    const QString first = QString::number(sales.parseID());
    // The second parse records 2 extraction errors and the third -1, which the list shows as "not
    // recorded". The first parse shows "no errors".
    const QString second = QString::number(sales.newerParse(2, "2024-04-01 09:00:00"));
    const QString third = QString::number(sales.newerParse(-1, "2024-05-01 10:30:00"));
    ParseSeed stock(t.dataStore(), "Stock");
    stock.database("warehouse", connection);
    // A parse of another project, used to check that a delete under Sales refuses it.
    const QString stockParse = QString::number(stock.parseID());

    // The stdout text must match exactly, while err need only be contained in stderr. The two
    // counts are what t_Projects and t_Parses hold after the case.
    struct Case {
        QStringList arguments;
        int exitCode;
        QString out;              // exactly
        QString err;              // contained
        qint32 projects, parses;  // left afterwards
    };
    // Without --yes, a delete or purge exits 2, prints on stdout what it would delete and changes
    // nothing, as the unchanged counts show. The parse list puts the newest parse first.
    const Case cases[] = {
        {{"parse", "list", "Sales"},
         0,
         "ID\tDate\tOutcome\n" + third + "\t2024-05-01 10:30:00\tnot recorded\n" + second +
             "\t2024-04-01 09:00:00\t2 errors\n" + first + "\t2024-03-05 14:07:09\tno errors\n",
         "",
         2,
         4},
        {{"parse", "list", "Nobody"}, 2, "", "there is no project named 'Nobody'", 2, 4},
        {{"parse", "delete", "Sales", first},
         2,
         "would delete parse " + first +
             " of project 'Sales', made 2024-03-05 14:07:09: 1 table, 1 view, 1 routine\n",
         "nothing deleted: confirm with --yes",
         2,
         4},
        {{"parse", "delete", "Sales", stockParse, "--yes"},
         2,
         "",
         "project 'Sales' has no parse " + stockParse,
         2,
         4},
        {{"parse", "delete", "Sales", "999", "--yes"},
         2,
         "",
         "project 'Sales' has no parse 999",
         2,
         4},
        {{"parse", "delete", "Nobody", first, "--yes"},
         2,
         "",
         "there is no project named 'Nobody'",
         2,
         4},
        {{"parse", "delete", "Sales", "latest", "--yes"},
         2,
         "",
         "parse delete takes PROJECT ID",
         2,
         4},
        {{"parse", "delete", "Sales", first, "--yes"},
         0,
         "",
         "Selected parse of project was removed from the DataStore",
         2,
         3},
        {{"project", "delete", "Stock"},
         2,
         "would delete project 'Stock' with 1 database and 1 parse:\n" + stockParse +
             "\t2024-03-05 14:07:09\n",
         "nothing deleted: confirm with --yes",
         2,
         3},
        {{"project", "delete", "Nobody", "--yes"},
         2,
         "",
         "there is no project named 'Nobody'",
         2,
         3},
        {{"project", "delete", "Stock", "--yes"},
         0,
         "",
         "Selected project was removed from the DataStore",
         1,
         2},
        {{"purge", "data"},
         2,
         "would delete 2 parses (0 tables, 0 views, 0 routines); projects, project databases and "
         "connections stay\n",
         "nothing deleted: confirm with --yes",
         1,
         2},
        {{"purge", "data", "--yes"}, 0, "", "DataStore Purged", 1, 0},
        {{"purge", "everything"},
         2,
         "would delete 1 project, 1 project database, 1 connection and 0 parses (0 tables, 0 "
         "views, 0 routines)\n",
         "nothing deleted: confirm with --yes",
         1,
         0},
        {{"purge", "nothing", "--yes"}, 2, "", "unknown command: purge nothing", 1, 0},
        {{"purge", "everything", "--yes"}, 0, "", "DataStore Purged", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandRun run = Quorvane(t, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_EQ(run.out, c.out);
        EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
        const QMap<QString, qint32> counts = RowCounts(t.dataStore());
        EXPECT_EQ(counts["t_Projects"], c.projects);
        EXPECT_EQ(counts["t_Parses"], c.parses);
        // Orphans must stay empty after every case, so no delete or purge may leave rows whose
        // parent is gone.
        EXPECT_EQ(Orphans(t.dataStore()), QStringList());
    }
    // Purging everything also removed the connection the two projects shared.
    EXPECT_EQ(RowCounts(t.dataStore())["t_Connections"], 0);
}

}  // namespace
}  // namespace quorvane::testing
