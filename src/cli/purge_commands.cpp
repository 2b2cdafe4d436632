#include "cli/cli_session.h"
#include "commands/delete_data.h"
#include "commands/stored_counts.h"

namespace quorvane {

namespace {

QString ParseData(const StoredCounts& counts) {
    return Counted(counts.parses, "parse") + " (" + Counted(counts.tables, "table") + ", " +
           Counted(counts.views, "view") + ", " + Counted(counts.routines, "routine") + ")";
}

int Purge(const QString& verb, const QStringList& arguments) {
    QString problem;
    const auto options = CliOptions::parse(arguments, {}, {"--yes"}, problem);
    if (!options || !options->positional().isEmpty())
        return Usage(problem.isEmpty() ? "purge " + verb + " takes only --yes" : problem);
    const bool everything = verb == "everything";

    CliSession session;
    const StoredCounts counts = CountStored(session.core);
    if (!options->has("--yes")) {
        if (everything) {
            session.out << "would delete " << Counted(counts.projects, "project") << ", "
                        << Counted(counts.databases, "project database") << ", "
                        << Counted(counts.connections, "connection") << " and " << ParseData(counts)
                        << "\n";
        } else {
            session.out << "would delete " << ParseData(counts)
                        << "; projects, project databases and connections stay\n";
        }
        session.out.flush();
        return NotConfirmed();
    }
    session.display.setAnswer(true);
    const RemovalOutcome outcome =
        everything ? PurgeEverything(session.core) : PurgeData(session.core);
    if (outcome != RemovalOutcome::Removed) return kExitFailed;
    session.display.updateStatus(kPurgedStatus);
    return session.exitCode();
}

}  // namespace

int PurgeCommand(const QString& verb, const QStringList& arguments) {
    if (verb == "data" || verb == "everything") return Purge(verb, arguments);
    return Usage("unknown command: purge " + verb);
}

}  // namespace quorvane
