/*
 * Compares two stored parses of a project. It validates the options, checks that any given parse
 * IDs belong to the project, and lets ChooseParsePair fill in whichever IDs were not given.
 * CompareStoredParses then loads and compares them, and the difference is written to standard
 * output as text or JSON. Progress notes go to standard error, so standard output carries only the
 * difference. The exit code tells whether the two parses were equal.
 */
#include <QJsonDocument>
#include <algorithm>

#include "catalogue/parse_diff_format.h"
#include "cli/cli_session.h"
#include "cli/command_table.h"
#include "commands/compare_parses.h"
#include "commands/projects.h"

namespace quorvane {

namespace {

// The parse ID of option, 0 when not given; nullopt when given as anything but an ID.
std::optional<qint32> ParseOption(const CliOptions& options, const QString& option) {
    // An absent option gives 0, meaning the parse is chosen automatically. "--from 0" gives
    // nullopt, because 0 is never a valid parse ID.
    if (!options.has(option)) return 0;
    bool isNumber = false;
    const qint32 id = options.value(option).toInt(&isNumber);
    if (!isNumber || id <= 0) return std::nullopt;
    return id;
}

}  // namespace

int DiffCommand(const CliCommand& command, const QStringList& arguments) {
    QString problem;
    const auto options = CliOptions::parse(arguments, {"--from", "--to", "--format"}, {}, problem);
    if (!options) return Usage(command, problem);
    if (options->positional().size() != 1) return Usage(command, "diff takes one project name");
    const auto fromID = ParseOption(*options, "--from");
    const auto toID = ParseOption(*options, "--to");
    if (!fromID || !toID) return Usage(command, "--from and --to take a parse ID");
    const QString format = options->has("--format") ? options->value("--format") : "text";
    if (format != "text" && format != "json") return Usage(command, "--format is text or json");

    CliSession session;
    const QString& name = options->positional()[0];
    const auto project = LoadProjectByName(session.core, name);
    if (!project) return session.missing("there is no project named '" + name + "'");
    const QList<ParseEntry> parses = ListParses(session.core, project->ProjectID);
    // Each given ID must be one of this project's parses; an ID of 0 skips the check because it is
    // chosen later.
    for (const qint32 id : {*fromID, *toID}) {
        const bool ofProject = std::any_of(parses.begin(), parses.end(),
                                           [&](const ParseEntry& p) { return p.ParseID == id; });
        if (id != 0 && !ofProject)
            return session.missing("project '" + name + "' has no parse " + QString::number(id));
    }
    // ChooseParsePair replaces zeros with parses extracted without errors. A zero that remains
    // means there was nothing clean enough to fill it.
    const ParsePair pair = ChooseParsePair(parses, {*fromID, *toID});
    if (pair.fromID == 0 || pair.toID == 0) {
        return session.missing("project '" + name +
                               "' has fewer than two parses extracted without errors to compare; "
                               "name them with --from and --to");
    }
    QTextStream(stderr) << "quorvane: comparing parse " << pair.fromID << " with parse "
                        << pair.toID << "\n";

    const catalogue::ParseDiff diff = CompareStoredParses(session.core, pair);
    // A parse read in part would show its missing rows as removed objects.
    if (session.display.errorCount() > 0)
        return session.missing("the parses could not be read; nothing compared");
    if (format == "json") {
        session.out << QJsonDocument(catalogue::DiffJson(diff)).toJson(QJsonDocument::Indented);
    } else {
        session.out << catalogue::DiffText(diff);
    }
    session.out.flush();
    // Equal parses give kExitOk and any difference gives kExitFailed, so a script can test for
    // change from the exit code alone.
    return diff.equal() ? kExitOk : kExitFailed;
}

}  // namespace quorvane
