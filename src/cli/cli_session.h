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

int Usage(const QString& problem);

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

  private:
    QStringList positional_;
    QHash<QString, QString> values_;
    QStringList flags_;
};

// Reads all of standard input, without the final line end.
QString ReadStandardInput();

int ConnectionCommand(const QString& verb, const QStringList& arguments);
int ProjectCommand(const QString& verb, const QStringList& arguments);
int DatabaseCommand(const QString& verb, const QStringList& arguments);
int ExtractCommand(const QStringList& arguments);
int DocumentCommand(const QStringList& arguments);
int ParseCommand(const QString& verb, const QStringList& arguments);
int PurgeCommand(const QString& verb, const QStringList& arguments);

// The commands that delete: without --yes they only say what they would delete (on stdout)
// and exit 2. A stored date is shown as "yyyy-MM-dd HH:mm:ss".
QString CliDateTime(const QDateTime& moment);
// "1 table", "3 tables".
QString Counted(qint32 count, const QString& singular);
int NotConfirmed();

}  // namespace quorvane
