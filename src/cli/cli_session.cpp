/*
 * Carries the process-wide pieces the headless commands share: the session started at
 * construction, the two error exits, the option parser and small output helpers.
 */
#include "cli/cli_session.h"

#include <QFile>
#include <cstdio>

#include "cli/command_table.h"
#include "commands/startup.h"

namespace quorvane {

CliSession::CliSession() { StartUp(core, "ModuleQuorvane"); }

int CliSession::fail(const QString& message) {
    QTextStream(stderr) << "quorvane: " << message << "\n";
    return kExitFailed;
}

// Same message form as fail but exit 2, so a project or parse that does not exist counts as a
// usage error, not a failed run.
int CliSession::missing(const QString& message) {
    QTextStream(stderr) << "quorvane: " << message << "\n";
    return kExitUsage;
}

QString CliDateTime(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString Counted(qint32 count, const QString& singular) {
    // Plural by a trailing s unless the count is exactly 1, so 0 gives "0 tables".
    return QString::number(count) + " " + singular + (count == 1 ? "" : "s");
}

int NotConfirmed() {
    QTextStream(stderr) << "quorvane: nothing deleted: confirm with --yes\n";
    return kExitUsage;
}

int Usage(const CliCommand& command, const QString& problem) {
    QTextStream(stderr) << "quorvane: " << problem << "\n" << CommandUsage(command);
    return kExitUsage;
}

std::optional<CliOptions> CliOptions::parse(const QStringList& arguments,
                                            const QStringList& valueOptions,
                                            const QStringList& flagOptions, QString& problem) {
    CliOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Anything not starting with "--" is positional wherever it stands, including a
        // single-dash word such as "-x".
        if (!argument.startsWith("--")) {
            options.positional_.append(argument);
        } else if (valueOptions.contains(argument)) {
            if (i + 1 >= arguments.size()) {
                problem = argument + " needs a value";
                return std::nullopt;
            }
            // The next argument is taken as the value even when it starts with "--", and a
            // repeated option keeps its last value.
            options.values_.insert(argument, arguments[++i]);
        } else if (flagOptions.contains(argument)) {
            options.flags_.append(argument);
        } else {
            problem = "unknown option " + argument;
            return std::nullopt;
        }
    }
    return options;
}

QString CliOptions::missing(const QStringList& required) const {
    for (const QString& name : required) {
        if (!has(name)) return name;
    }
    return {};
}

QString ReadStandardInput() {
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(input.readAll());
    // Chops one "\n" and then one "\r", so a final "\r\n" goes too, while any earlier blank lines
    // stay.
    if (text.endsWith('\n')) text.chop(1);
    if (text.endsWith('\r')) text.chop(1);
    return text;
}

}  // namespace quorvane
