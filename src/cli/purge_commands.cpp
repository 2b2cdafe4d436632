/*
 * Backs two purge commands with one routine. purge data removes only parse data, while purge
 * everything also removes projects, databases and connections. Both count what is stored first.
 * Without --yes they only print what would go; with --yes they preset the confirmation, purge and
 * post a status.
 */
#include "cli/cli_session.h"
#include "cli/command_table.h"
#include "commands/delete_data.h"
#include "commands/stored_counts.h"

namespace quorvane {

namespace {

// Summarises the parse data, for example "3 parses (10 tables, 2 views, 5 routines)", as worded by
// Counted.
QString ParseData(const StoredCounts& counts) {
    return Counted(counts.parses, "parse") + " (" + Counted(counts.tables, "table") + ", " +
           Counted(counts.views, "view") + ", " + Counted(counts.routines, "routine") + ")";
}

// everything selects PurgeEverything instead of PurgeData; argument checks, dry run and
// confirmation are shared by both.
int Purge(const CliCommand& command, const QStringList& arguments, bool everything) {
    QString problem;
    const auto options = CliOptions::parse(arguments, {}, {"--yes"}, problem);
    if (!options || !options->positional().isEmpty())
        return Usage(command, problem.isEmpty() ? command.name + " takes only --yes" : problem);

    CliSession session;
    const StoredCounts counts = CountStored(session.core);
    // Without --yes nothing is removed; the counts describe what would go and which data stays.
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
    // The answer is preset so the purge's own confirmation passes without prompting.
    session.display.setAnswer(true);
    const RemovalOutcome outcome =
        everything ? PurgeEverything(session.core) : PurgeData(session.core);
    if (outcome != RemovalOutcome::Removed) return kExitFailed;
    session.display.updateStatus(kPurgedStatus);
    return session.exitCode();
}

}  // namespace

int PurgeDataCommand(const CliCommand& command, const QStringList& arguments) {
    return Purge(command, arguments, false);
}

int PurgeEverythingCommand(const CliCommand& command, const QStringList& arguments) {
    return Purge(command, arguments, true);
}

}  // namespace quorvane
