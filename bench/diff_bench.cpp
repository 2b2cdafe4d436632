// Comparison speed: seeds two copies of the synthetic parse straight into a DataStore, changes
// a few hundred objects of the second, and times reading both parses whole and comparing them.
// Per unit of scale each parse holds 1,000 tables of 5 to 40 columns with foreign keys, 200
// triggers, 100 views and 300 routines with parameters.
//
//   diff_bench [--scale N] [--runs N]
//
// Prints the median and the fastest of the runs, for the reading and comparing together and
// for the comparing alone.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "catalogue/parse_diff.h"
#include "commands/compare_parses.h"
#include "commands/session.h"
#include "datastore/datastore_file.h"
#include "datastore/parse_loader.h"
#include "support/reporter.h"

#include "synthetic_parse.h"

namespace {

double Milliseconds(qint64 nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int scale = 2;
    int runs = 5;
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "--scale") scale = std::max(1, arguments[i + 1].toInt());
        if (arguments[i] == "--runs") runs = std::max(1, arguments[i + 1].toInt());
    }

    QTemporaryDir dir;
    SilentDisplay display;
    quorvane::Session session(dir.path(), display);
    quorvane::EnsureDataStoreFile(dir.filePath(quorvane::kDataStoreFileName));
    quorvane::DataStoreAccess& access = session.dataStore();
    access.setEnhancedLogging(false);
    DataStoreClass store = quorvane::ConnectedDataStore(access);
    qint32 fromID = 0, toID = 0;
    const Counts counts = SeedParse(store, scale, fromID);
    SeedParse(store, scale, toID);
    const int changed = ChangeObjects(session.reporter(), store, toID);

    std::vector<qint64> total, compareOnly;
    size_t reported = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const quorvane::catalogue::ParseDiff diff =
            quorvane::CompareStoredParses(session, {fromID, toID});
        total.push_back(timer.nsecsElapsed());
        reported = 0;
        for (const auto& database : diff.databases) reported += database.children.size();

        const auto from = quorvane::LoadParse(session.reporter(), store, fromID, {});
        const auto to = quorvane::LoadParse(session.reporter(), store, toID, {});
        timer.restart();
        const quorvane::catalogue::ParseDiff again = quorvane::catalogue::CompareParses(from, to);
        compareOnly.push_back(timer.nsecsElapsed());
        if (again.databases.size() != diff.databases.size()) std::printf("diff_bench: unstable\n");
    }
    std::sort(total.begin(), total.end());
    std::sort(compareOnly.begin(), compareOnly.end());
    std::printf(
        "diff_bench: two parses of %lld tables, %lld columns, %lld views, %lld routines; "
        "%d objects changed, %zu reported\n",
        static_cast<long long>(counts.tables), static_cast<long long>(counts.columns),
        static_cast<long long>(counts.views), static_cast<long long>(counts.routines), changed,
        reported);
    std::printf(
        "read both and compare: median %.1f ms, fastest %.1f ms; compare alone: median "
        "%.1f ms, fastest %.1f ms; %d runs\n",
        Milliseconds(total[total.size() / 2]), Milliseconds(total.front()),
        Milliseconds(compareOnly[compareOnly.size() / 2]), Milliseconds(compareOnly.front()), runs);
    return reported > 0 ? 0 : 1;
}
