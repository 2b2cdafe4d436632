/*
 * Carries out the parse commands: list shows a project's parses with their date and extraction
 * outcome, and delete removes one. Delete looks the parse up among the named project's parses and
 * describes its stored contents. Without --yes it stops at that description and returns
 * NotConfirmed. With --yes it presets the display's answer, deletes the parse and posts a status.
 */
#include <algorithm>

#include "cli/cli_session.h"
#include "cli/command_table.h"
#include "commands/delete_data.h"
#include "commands/projects.h"
#include "commands/stored_counts.h"

namespace quorvane {

namespace {

// "no errors", "2 errors", or "not recorded" for a run that never finished or a parse made
// before outcomes were recorded.
QString Outcome(const ParseEntry& parse) {
    // A negative count means no outcome was recorded; 0 and positive counts are worded separately.
    if (parse.ExtractionErrorCount < 0) return QStringLiteral("not recorded");
    if (parse.ExtractionErrorCount == 0) return QStringLiteral("no errors");
    return Counted(parse.ExtractionErrorCount, "error");
}

}  // namespace

int ParseList(const CliCommand& command, const QStringList& arguments) {
    if (arguments.size() != 1) return Usage(command, "parse list takes one project name");
    CliSession session;
    const auto project = LoadProjectByName(session.core, arguments[0]);
    if (!project) return session.missing("there is no project named '" + arguments[0] + "'");
    session.out << "ID\tDate\tOutcome\n";
    for (const ParseEntry& parse : ListParses(session.core, project->ProjectID)) {
        // One tab-separated row per parse, matching the header above.
        session.out << parse.ParseID << "\t" << CliDateTime(parse.ParseDate) << "\t"
                    << Outcome(parse) << "\n";
    }
    return session.exitCode();
}

int ParseDelete(const CliCommand& command, const QStringList& arguments) {
    QString problem;
    const auto options = CliOptions::parse(arguments, {}, {"--yes"}, problem);
    bool isNumber = false;
    // An ID is parsed only when the options parsed and exactly two positionals remain. In any
    // other case parseID stays 0 and the usage branch below is taken.
    const qint32 parseID = options && options->positional().size() == 2
                               ? options->positional()[1].toInt(&isNumber)
                               : 0;
    if (!options || !isNumber || parseID <= 0)
        return Usage(command,
                     problem.isEmpty() ? "parse delete takes PROJECT ID [--yes]" : problem);
    const QString& name = options->positional()[0];

    CliSession session;
    const auto project = LoadProjectByName(session.core, name);
    if (!project) return session.missing("there is no project named '" + name + "'");
    const QList<ParseEntry> parses = ListParses(session.core, project->ProjectID);
    // The ID must belong to the named project, so a parse of another project is reported as
    // missing.
    const auto parse = std::find_if(parses.begin(), parses.end(),
                                    [&](const ParseEntry& p) { return p.ParseID == parseID; });
    if (parse == parses.end())
        return session.missing("project '" + name + "' has no parse " + QString::number(parseID));

    // The counts only describe what is about to be deleted, both in the dry run and the
    // confirmation text.
    const StoredCounts contents = CountParseContents(session.core, parseID);
    const QString what = "parse " + QString::number(parseID) + " of project '" + name + "', made " +
                         CliDateTime(parse->ParseDate) + ": " + Counted(contents.tables, "table") +
                         ", " + Counted(contents.views, "view") + ", " +
                         Counted(contents.routines, "routine");
    // Without --yes this is a dry run: it prints the description and deletes nothing.
    if (!options->has("--yes")) {
        session.out << "would delete " << what << "\n";
        session.out.flush();
        return NotConfirmed();
    }
    // The answer is preset to yes so that DeleteParse's own confirmation passes without prompting.
    session.display.setAnswer(true);
    if (DeleteParse(session.core, project->ProjectID, parseID) != RemovalOutcome::Removed)
        return kExitFailed;
    session.display.updateStatus(kParseRemovedStatus);
    return session.exitCode();
}

}  // namespace quorvane
