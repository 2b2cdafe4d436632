// Delete speed: seeds three synthetic parses (2,000 tables each at the default scale) into one
// DataStore and times deleting one of them, each statement as the command runs it, in one
// transaction. Each run deletes a freshly seeded parse, so that the DataStore always holds
// three when the delete starts.
//
//   delete_bench [--scale N] [--runs N]
//
// Prints the median and the fastest of the runs.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "commands/delete_data.h"
#include "commands/session.h"
#include "datastore/datastore_file.h"

#include "synthetic_parse.h"

namespace {

// Answers every question with OK, so that the command deletes.
class ConfirmingDisplay : public SilentDisplay {
  public:
    bool askOkCancel(const QString&, const QString&) override { return true; }
};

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
    ConfirmingDisplay display;
    quorvane::Session session(dir.path(), display);
    quorvane::EnsureDataStoreFile(dir.filePath(quorvane::kDataStoreFileName));
    quorvane::DataStoreAccess& access = session.dataStore();
    access.setEnhancedLogging(false);
    DataStoreClass store = quorvane::ConnectedDataStore(access);

    std::vector<std::pair<qint32, qint32>> parses;  // project, parse
    const auto seed = [&] {
        qint32 parseID = 0;
        const Counts counts = SeedParse(store, scale, parseID);
        const qint32 projectID =
            store
                .ExecuteSQLReturnSingleValue(
                    "SELECT fk_ProjectID FROM t_Parses WHERE ParseID = " + QString::number(parseID),
                    "fk_ProjectID")
                .toInt();
        parses.emplace_back(projectID, parseID);
        return counts;
    };
    QElapsedTimer seeding;
    seeding.start();
    Counts counts;
    for (int n = 0; n < 3; ++n) counts = seed();
    std::printf(
        "delete_bench: 3 parses of %lld tables, %lld columns, %lld relationships, "
        "%lld triggers, %lld views, %lld routines each; seeded in %lld ms\n",
        static_cast<long long>(counts.tables), static_cast<long long>(counts.columns),
        static_cast<long long>(counts.relationships), static_cast<long long>(counts.triggers),
        static_cast<long long>(counts.views), static_cast<long long>(counts.routines),
        static_cast<long long>(seeding.elapsed()));

    std::vector<qint64> times;
    for (int run = 0; run < runs; ++run) {
        const auto [projectID, parseID] = parses.front();
        parses.erase(parses.begin());
        QElapsedTimer timer;
        timer.start();
        const quorvane::RemovalOutcome outcome = quorvane::DeleteParse(session, projectID, parseID);
        times.push_back(timer.nsecsElapsed());
        if (outcome != quorvane::RemovalOutcome::Removed) {
            std::fprintf(stderr, "delete_bench: the delete failed\n");
            return 1;
        }
        if (run + 1 < runs) seed();
    }
    std::sort(times.begin(), times.end());
    std::printf("DeleteParse (one of three parses): median %.1f ms, fastest %.1f ms, %d runs\n",
                static_cast<double>(times[times.size() / 2]) / 1e6,
                static_cast<double>(times.front()) / 1e6, runs);
    return 0;
}
