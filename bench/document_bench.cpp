// Documentation speed: seeds a synthetic parse straight into a DataStore and times
// BuildDocumentation with HTML pages, text reports and the RTF report (HTML Help only when asked
// for, since its compiler is a program of its own). Per unit of scale the parse holds what
// bench/generate_schema makes for the extraction bench: 1,000 tables of 5 to 40 columns with
// foreign keys, 200 triggers, 100 views and 300 routines (200 procedures, 100 functions) with
// parameters, in one database.
//
//   document_bench [--scale N] [--runs N] [--frame-only] [--html-help] [--earlier-parse]
//                  [--diagrams]
//
// Prints the median and the fastest of the runs; each run is a fresh builder over the same
// DataStore and output folder, with the run's log and DataStore command lines written as in
// a real run. --frame-only leaves the object pages out: the site frame, the database pages
// and the reports' envelopes alone. --html-help adds the HTML Help files and their compile.
// --earlier-parse seeds an earlier parse of the same project first and changes a few hundred
// objects of the documented one, so that the build also writes the changes page. --diagrams
// draws the relationship diagrams: one per related table and the databases' Diagrams pages.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "commands/session.h"
#include "datastore/datastore_file.h"
#include "docbuilder/doc_builder_class.h"
#include "support/log_file.h"
#include "support/reporter.h"

#include "synthetic_parse.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int scale = 1;
    int runs = 7;
    bool frameOnly = false;
    bool htmlHelp = false;
    bool diagrams = false;
    bool earlierParse = false;
    const QStringList arguments = app.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--frame-only") frameOnly = true;
        if (arguments[i] == "--html-help") htmlHelp = true;
        if (arguments[i] == "--earlier-parse") earlierParse = true;
        if (arguments[i] == "--diagrams") diagrams = true;
        if (i + 1 >= arguments.size()) continue;
        if (arguments[i] == "--scale") scale = std::max(1, arguments[i + 1].toInt());
        if (arguments[i] == "--runs") runs = std::max(1, arguments[i + 1].toInt());
    }

    QTemporaryDir dir;
    SilentDisplay display;
    quorvane::Session session(dir.path(), display);
    quorvane::EnsureDataStoreFile(dir.filePath(quorvane::kDataStoreFileName));
    quorvane::DataStoreAccess& access = session.dataStore();

    // Seeding is not what is measured: no command lines for it.
    access.setEnhancedLogging(false);
    DataStoreClass store = quorvane::ConnectedDataStore(access);
    qint32 parseID = 0;
    QElapsedTimer seeding;
    seeding.start();
    qint32 earlierParseID = 0;
    if (earlierParse) SeedParse(store, scale, earlierParseID);
    const Counts counts = SeedParse(store, scale, parseID, earlierParseID);
    const int changed = earlierParse ? ChangeObjects(session.reporter(), store, parseID) : 0;
    std::printf(
        "document_bench: %lld tables, %lld columns, %lld relationships, %lld triggers, "
        "%lld views (%lld columns), %lld routines (%lld parameters); seeded in %lld ms%s\n",
        static_cast<long long>(counts.tables), static_cast<long long>(counts.columns),
        static_cast<long long>(counts.relationships), static_cast<long long>(counts.triggers),
        static_cast<long long>(counts.views), static_cast<long long>(counts.viewColumns),
        static_cast<long long>(counts.routines), static_cast<long long>(counts.parameters),
        static_cast<long long>(seeding.elapsed()),
        earlierParse ? qPrintable(", beside an earlier parse with " + QString::number(changed) +
                                  " objects changed since")
                     : "");

    access.setEnhancedLogging(true);
    quorvane::ProjectSettings project;
    project.ProjectName = "Bench";
    project.HTMLOutput = project.TextOutput = project.RTFOutput = true;
    project.DocumentTables = project.DocumentViews = project.DocumentTriggers = true;
    project.DocumentStoredProcedures = project.DocumentFunctions = true;
    project.DocumentTableColumnDescriptions = true;
    project.DocumentDiagrams = diagrams;
    const QString folder = dir.filePath("Reports/Bench");
    QDir().mkpath(folder);

    std::vector<qint64> times;
    for (int run = 0; run < runs; ++run) {
        const QString log = dir.filePath("Bench_DocGeneration_Log.txt");
        quorvane::CreateLogFile(session.reporter(), log, "");
        session.reporter().beginRun(log);
        QElapsedTimer timer;
        timer.start();
        const quorvane::ObjectPageBuilders pages =
            frameOnly ? quorvane::ObjectPageBuilders{} : quorvane::DefaultObjectPageBuilders();
        quorvane::DocBuilderClass builder(access, project, pages);
        builder.SetDataStoreConnectionString(access.connectionString());
        builder.BuildDocumentation(parseID, folder, true, htmlHelp, true, true, true, true);
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "BuildDocumentation (HTML, text, RTF%s%s%s): median %.1f ms, fastest %.1f ms, %d runs\n",
        htmlHelp ? ", HTML Help" : "", frameOnly ? ", frame only" : ", object pages",
        earlierParse ? ", changes page" : "", static_cast<double>(times[times.size() / 2]) / 1e6,
        static_cast<double>(times.front()) / 1e6, runs);
    return 0;
}
