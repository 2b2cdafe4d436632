/*
 * Generates documentation for one parse of a project. The parse is either the one named by
 * --parse, which must belong to the project, or the one DefaultParse picks from NewestCleanParse.
 * DocumentProject does the work, and the folder it wrote is printed on standard output only when
 * the run succeeded. Refusals and error counts go through the session instead, so standard output
 * stays empty on failure.
 */
#include <algorithm>

#include "cli/cli_session.h"
#include "cli/command_table.h"
#include "commands/document_project.h"
#include "commands/projects.h"

namespace quorvane {

namespace {

// The parse `document` works on without --parse: the newest whose extraction had no errors.
std::optional<qint32> DefaultParse(CliSession& session, const QString& name,
                                   const QList<ParseEntry>& parses) {
    // NewestCleanParse returns the clean parse to use in parseID. When a newer parse was passed
    // over, newerParseID holds its ID, and newerParseErrors is negative if its extraction never
    // finished.
    const ParseChoice choice = NewestCleanParse(parses);
    if (choice.newerParseID != 0) {
        const QString outcome =
            choice.newerParseErrors < 0
                ? "its extraction did not finish"
                : "its extraction had " + QString::number(choice.newerParseErrors) + " error(s)";
        const QString refusal = "the newest parse of project '" + name + "', " +
                                QString::number(choice.newerParseID) +
                                ", is not documented: " + outcome;
        // With no clean parse to fall back on, the command refuses and names the --parse option
        // that forces the newer one. The caller returns kExitFailed, since fail has already
        // printed why.
        if (choice.parseID == 0) {
            session.fail(refusal +
                         ", and no earlier parse extracted without errors; document it "
                         "anyway with --parse " +
                         QString::number(choice.newerParseID));
            return std::nullopt;
        }
        // Otherwise it warns and goes on with the older clean parse. For example, if parse 9 had 2
        // errors and parse 8 was clean, the warning names 9 and parse 8 is documented.
        QTextStream(stderr) << "quorvane: " << refusal << "\n";
    }
    QTextStream(stderr) << "quorvane: documenting parse " << choice.parseID << "\n";
    return choice.parseID;
}

}  // namespace

int DocumentCommand(const CliCommand& command, const QStringList& arguments) {
    QString problem;
    const auto options = CliOptions::parse(arguments, {"--parse"}, {}, problem);
    if (!options) return Usage(command, problem);
    if (options->positional().size() != 1) return Usage(command, "document takes one project name");
    // 0 stands for "no --parse given"; a requested ID must be positive.
    qint32 requestedParse = 0;
    if (options->has("--parse")) {
        bool isNumber = false;
        requestedParse = options->value("--parse").toInt(&isNumber);
        if (!isNumber || requestedParse <= 0) return Usage(command, "--parse takes a parse ID");
    }

    CliSession session;
    const QString& name = options->positional()[0];
    const auto project = LoadProjectByName(session.core, name);
    if (!project) return session.missing("there is no project named '" + name + "'");

    const QList<ParseEntry> parses = ListParses(session.core, project->ProjectID);
    // A project with no parses is refused before any choice is made.
    if (parses.isEmpty()) return session.fail("project '" + name + "' has no parse; extract first");
    qint32 parseID = requestedParse;
    // An explicitly named parse is documented whatever its error count, as long as it belongs to
    // this project.
    if (requestedParse != 0) {
        const bool ofProject = std::any_of(parses.begin(), parses.end(), [&](const ParseEntry& p) {
            return p.ParseID == requestedParse;
        });
        if (!ofProject)
            return session.missing("project '" + name + "' has no parse " +
                                   QString::number(requestedParse));
    } else {
        const auto chosen = DefaultParse(session, name, parses);
        if (!chosen) return kExitFailed;
        parseID = *chosen;
    }

    const RunOutcome outcome = DocumentProject(session.core, {name, project->settings, parseID});
    if (!outcome.refusal.isEmpty()) return kExitFailed;  // the display has printed why
    // The progress display is finished before anything else is printed, so later lines are not
    // mixed into it.
    session.display.finishProgress();
    // Standard output names the folder only when it holds what was asked for: a script reads
    // it as the result.
    if (!outcome.succeeded()) {
        // A run with errors still prints no folder, so a script never reads a partial result as
        // the answer.
        return session.fail("the documentation finished with " +
                            QString::number(outcome.errorCount()) + " error(s); see the log");
    }
    session.out << outcome.outputFolder << "\n";
    session.out.flush();
    return kExitOk;
}

}  // namespace quorvane
