#pragma once

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QTextStream>
#include <optional>

#include "cli/cli_display.h"
#include "commands/run_outcome.h"
#include "commands/session.h"

namespace quorvane {

// Exit codes of the headless commands.
enum ExitCode : int { kExitOk = 0, kExitFailed = 1, kExitUsage = 2 };

// One headless command's process-wide state: the same program folder and DataStore the
// window uses, a display on stderr and stdout for results.
struct CliSession {
    CliDisplay display;
    Session core{Session::DefaultProgramFolder(), display};
    QTextStream out{stdout};

    CliSession();
    // Failed when anything was reported through the errors box.
    int exitCode() const { return display.errorCount() == 0 ? kExitOk : kExitFailed; }
    // Failed when the run counted any error.
    static int exitCode(const RunOutcome& outcome) {
        return outcome.succeeded() ? kExitOk : kExitFailed;
    }
    int fail(const QString& message);
    // What the command names does not exist (a project, a parse): said on stderr, exit 2.
    int missing(const QString& message);
};

struct CliCommand;

// A usage error of one command: prints the problem and that command's usage on stderr and
// returns kExitUsage.
int Usage(const CliCommand& command, const QString& problem);

// Options of the form --name value and --flag, after the positional arguments.
class CliOptions {
  public:
    // valueOptions take a value, flagOptions none; anything else is a usage error.
    static std::optional<CliOptions> parse(const QStringList& arguments,
                                           const QStringList& valueOptions,
                                           const QStringList& flagOptions, QString& problem);
    const QStringList& positional() const { return positional_; }
    bool has(const QString& name) const { return values_.contains(name) || flags_.contains(name); }
    QString value(const QString& name) const { return values_.value(name); }
    // The first of the required options not given; empty when all are.
    QString missing(const QStringList& required) const;

  private:
    QStringList positional_;
    QHash<QString, QString> values_;
    QStringList flags_;
};

// Reads all of standard input, without the final line end.
QString ReadStandardInput();

// The commands of the table in command_table.cpp, each given the arguments after its name.
int ConnectionAdd(const CliCommand& command, const QStringList& arguments);
int ConnectionList(const CliCommand& command, const QStringList& arguments);
int ConnectionTest(const CliCommand& command, const QStringList& arguments);
int ConnectionDelete(const CliCommand& command, const QStringList& arguments);
int ProjectList(const CliCommand& command, const QStringList& arguments);
int ProjectAdd(const CliCommand& command, const QStringList& arguments);
int ProjectShow(const CliCommand& command, const QStringList& arguments);
int ProjectSet(const CliCommand& command, const QStringList& arguments);
int DatabaseAdd(const CliCommand& command, const QStringList& arguments);
int DatabaseList(const CliCommand& command, const QStringList& arguments);
int DatabaseRemove(const CliCommand& command, const QStringList& arguments);
int ExtractCommand(const CliCommand& command, const QStringList& arguments);
int DocumentCommand(const CliCommand& command, const QStringList& arguments);
int ParseList(const CliCommand& command, const QStringList& arguments);
int ParseDelete(const CliCommand& command, const QStringList& arguments);
int DiffCommand(const CliCommand& command, const QStringList& arguments);
int ProjectDelete(const CliCommand& command, const QStringList& arguments);
int PurgeDataCommand(const CliCommand& command, const QStringList& arguments);
int PurgeEverythingCommand(const CliCommand& command, const QStringList& arguments);

// The commands that delete: without --yes they only say what they would delete (on stdout)
// and exit 2. A stored date is shown as "yyyy-MM-dd HH:mm:ss".
QString CliDateTime(const QDateTime& moment);
// "1 table", "3 tables".
QString Counted(qint32 count, const QString& singular);
int NotConfirmed();

}  // namespace quorvane
