#include "cli/cli_session.h"
#include "commands/connections.h"
#include "support/connection_string.h"

namespace quorvane {

namespace {

int Add(const QStringList& arguments) {
    QString problem;
    const auto options =
        CliOptions::parse(arguments, {"--server", "--user"},
                          {"--password-stdin", "--connection-string-stdin"}, problem);
    if (!options || !options->positional().isEmpty())
        return Usage(problem.isEmpty() ? "connection add takes only options" : problem);
    ConnectionRecord record;
    record.DatabaseServer = options->value("--server");
    record.DatabaseUserName = options->value("--user");
    if (options->has("--connection-string-stdin")) {
        if (options->has("--password-stdin"))
            return Usage("choose one of --password-stdin and --connection-string-stdin");
        record.UseConnectionString = true;
        record.ConnectionString = ReadStandardInput();
    } else {
        if (!options->has("--server")) return Usage("connection add needs --server");
        // Passwords come from standard input: arguments are visible to every user of the machine.
        if (options->has("--password-stdin")) record.DatabasePassword = ReadStandardInput();
    }
    CliSession session;
    const qint32 id = AddConnection(session.core, record);
    if (id == 0) return session.fail("the connection was not stored");
    session.out << id << "\n";
    return session.exitCode();
}

int List(const QStringList& arguments) {
    if (!arguments.isEmpty()) return Usage("connection list takes no arguments");
    CliSession session;
    for (const ConnectionListEntry& entry : ListConnections(session.core)) {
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

std::optional<qint32> ParseID(const QString& text) {
    bool ok = false;
    const qint32 id = text.toInt(&ok);
    if (!ok || id <= 0) return std::nullopt;
    return id;
}

int Test(const QStringList& arguments) {
    if (arguments.size() != 1 || !ParseID(arguments[0]))
        return Usage("connection test takes one connection ID");
    CliSession session;
    const qint32 id = *ParseID(arguments[0]);
    if (!ConnectionExists(session.core, id))
        return session.fail("there is no connection " + arguments[0]);
    const ConnectionRecord record = LoadConnection(session.core, id);
    const ConnectionTestResult result =
        TestConnection(ResultingConnectionString(
                           record.DatabaseServer, record.DatabaseUserName, record.DatabasePassword,
                           record.UseConnectionString, record.ConnectionString),
                       record.UseConnectionString);
    if (result.opened) {
        session.out << result.message << "\n";
        return kExitOk;
    }
    QTextStream(stderr) << result.message << "\n";
    return kExitFailed;
}

int Delete(const QStringList& arguments) {
    QString problem;
    const auto options = CliOptions::parse(arguments, {}, {"--yes"}, problem);
    if (!options || options->positional().size() != 1 || !ParseID(options->positional()[0]))
        return Usage(problem.isEmpty() ? "connection delete takes one connection ID" : problem);
    CliSession session;
    session.display.setAnswer(options->has("--yes"));
    switch (DeleteConnection(session.core, *ParseID(options->positional()[0]))) {
        case DeleteOutcome::Deleted:
            return session.exitCode();
        case DeleteOutcome::InUse:
            return kExitFailed;
        case DeleteOutcome::Cancelled:
            return session.fail("not deleted: confirm with --yes");
        case DeleteOutcome::Failed:
            return kExitFailed;
    }
    return kExitFailed;
}

}  // namespace

int ConnectionCommand(const QString& verb, const QStringList& arguments) {
    if (verb == "add") return Add(arguments);
    if (verb == "list") return List(arguments);
    if (verb == "test") return Test(arguments);
    if (verb == "delete") return Delete(arguments);
    return Usage("unknown command: connection " + verb);
}

}  // namespace quorvane
