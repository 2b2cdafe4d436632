/*
 * Carries out the connection commands: add, list, test and delete. Each one checks its arguments
 * and returns through Usage before it opens a CliSession, so a usage error never reaches the
 * store. Only then does it call the commands layer with session.core and write the results to
 * session.out. Passwords and connection strings come only from standard input, and list masks any
 * password inside a stored connection string.
 */
#include "cli/cli_session.h"
#include "cli/command_table.h"
#include "commands/connections.h"
#include "commands/settings_checks.h"
#include "support/connection_string.h"

namespace quorvane {

namespace {

// Accepts only a whole positive number: "7" gives 7, while "0", "-3", "abc" and "" give nullopt,
// because toInt either fails or yields a value that is not above zero.
std::optional<qint32> ParseID(const QString& text) {
    bool ok = false;
    const qint32 id = text.toInt(&ok);
    if (!ok || id <= 0) return std::nullopt;
    return id;
}

}  // namespace

int ConnectionAdd(const CliCommand& command, const QStringList& arguments) {
    QString problem;
    // --server and --user take values and the two stdin options are flags; when parsing fails, the
    // reason is left in problem for the usage message.
    const auto options =
        CliOptions::parse(arguments, {"--server", "--user"},
                          {"--password-stdin", "--connection-string-stdin"}, problem);
    if (!options) return Usage(command, problem);
    if (!options->positional().isEmpty())
        return Usage(command, "connection add takes only options");
    ConnectionRecord record;
    record.DatabaseServer = options->value("--server");
    record.DatabaseUserName = options->value("--user");
    // In connection-string mode, server and user are optional. Asking for both stdin modes is
    // refused before standard input is read.
    if (options->has("--connection-string-stdin")) {
        if (options->has("--password-stdin"))
            return Usage(command, "choose one of --password-stdin and --connection-string-stdin");
        record.UseConnectionString = true;
        record.ConnectionString = ReadStandardInput();
    } else {
        // Passwords come from standard input: arguments are visible to every user of the machine.
        const QString missing = options->missing({"--server", "--user", "--password-stdin"});
        if (!missing.isEmpty()) return Usage(command, "connection add needs " + missing);
        record.DatabasePassword = ReadStandardInput();
    }
    CliSession session;
    // ConnectionProblem vets the whole record before anything is stored, and any reason it returns
    // fails the command.
    if (const QString refused = ConnectionProblem(record); !refused.isEmpty())
        return session.fail(refused);
    // AddConnection signals failure with 0. Otherwise the new ID is printed alone on its line, so
    // a script can capture it.
    const qint32 id = AddConnection(session.core, record);
    if (id == 0) return session.fail("the connection was not stored");
    session.out << id << "\n";
    return session.exitCode();
}

int ConnectionList(const CliCommand& command, const QStringList& arguments) {
    if (!arguments.isEmpty()) return Usage(command, "connection list takes no arguments");
    CliSession session;
    session.out << "ID\tServer\tUser\tConnection string\n";
    for (const ConnectionListEntry& entry : ListConnections(session.core)) {
        // Each list entry only supplies its ID here, so the full record is loaded once per row for
        // server, user and string.
        const ConnectionRecord record = LoadConnection(session.core, entry.ConnectionID);
        session.out << record.ConnectionID << "\t" << record.DatabaseServer << "\t"
                    << record.DatabaseUserName << "\t"
                    << (record.UseConnectionString
                            ? MaskConnectionStringPasswords(record.ConnectionString)
                            : QStringLiteral("-"))
                    << "\n";
    }
    return session.exitCode();
}

int ConnectionTest(const CliCommand& command, const QStringList& arguments) {
    // ParseID runs here only to validate the argument; it is parsed again once the session is
    // open.
    if (arguments.size() != 1 || !ParseID(arguments[0]))
        return Usage(command, "connection test takes one connection ID");
    CliSession session;
    const qint32 id = *ParseID(arguments[0]);
    // The existence check comes before LoadConnection, so an unknown ID is reported as missing
    // instead of being tested.
    if (!ConnectionExists(session.core, id))
        return session.missing("there is no connection " + arguments[0]);
    const ConnectionRecord record = LoadConnection(session.core, id);
    // ResultingConnectionString builds the string either from the server, user and password or
    // from the stored string, depending on UseConnectionString.
    const ConnectionTestResult result =
        TestConnection(ResultingConnectionString(
                           record.DatabaseServer, record.DatabaseUserName, record.DatabasePassword,
                           record.UseConnectionString, record.ConnectionString),
                       record.UseConnectionString);
    // Success writes the driver's message to standard output; failure writes it to standard error
    // and returns kExitFailed directly, without going through session.fail.
    if (result.opened) {
        session.out << result.message << "\n";
        return kExitOk;
    }
    QTextStream(stderr) << result.message << "\n";
    return kExitFailed;
}

int ConnectionDelete(const CliCommand& command, const QStringList& arguments) {
    QString problem;
    const auto options = CliOptions::parse(arguments, {}, {"--yes"}, problem);
    if (!options) return Usage(command, problem);
    if (options->positional().size() != 1 || !ParseID(options->positional()[0]))
        return Usage(command, "connection delete takes one connection ID");
    CliSession session;
    // The --yes flag is passed to the display as the answer to DeleteConnection's confirmation, so
    // without it the outcome is Cancelled.
    session.display.setAnswer(options->has("--yes"));
    switch (DeleteConnection(session.core, *ParseID(options->positional()[0]))) {
        case DeleteOutcome::Deleted:
            return session.exitCode();
        // InUse and Failed add no message of their own here.
        case DeleteOutcome::InUse:
            return kExitFailed;
        case DeleteOutcome::Cancelled:
            return session.fail("not deleted: confirm with --yes");
        case DeleteOutcome::Failed:
            return kExitFailed;
    }
    // Reached only if DeleteConnection returns a value outside the four cases above.
    return kExitFailed;
}

}  // namespace quorvane
