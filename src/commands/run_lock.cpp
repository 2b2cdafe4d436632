/*
 * Builds the program-folder run lock on top of FileLock. A compact JSON note naming the run,
 * project, start time and process goes into the lock file. A note found there is turned back into
 * readable text for a refusal or a takeover line. RefusedRun and LogTakenOver are the two calls a
 * command makes after take: the first on refusal, the second once its log has started.
 */
#include "commands/run_lock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include "commands/session.h"
#include "platform/file_lock.h"
#include "support/display.h"
#include "support/log_file.h"
#include "support/product.h"

namespace quorvane {

namespace {

QByteArray HolderNote(const QString& runName, const QString& projectName) {
    const QJsonObject note{{"run", runName},
                           {"project", projectName},
                           {"since", QDateTime::currentDateTime().toString(Qt::ISODate)},
                           {"processID", QCoreApplication::applicationPid()}};
    return QJsonDocument(note).toJson(QJsonDocument::Compact);
}

// "Extract Data of project 'Shop' (process ID 4711, since 2024-03-05 10:00:00)", without the
// project for a run of none (a purge); empty for a note that says nothing (one being written at
// this moment, or emptied on release).
QString HolderText(const QByteArray& note) {
    // An empty or unparseable note gives an empty object, and so empty text; the ISO time is shown
    // as yyyy-MM-dd HH:mm:ss.
    const QJsonObject holder = QJsonDocument::fromJson(note).object();
    if (holder.isEmpty()) return {};
    const QDateTime since = QDateTime::fromString(holder.value("since").toString(), Qt::ISODate);
    const QString project = holder.value("project").toString();
    return holder.value("run").toString() +
           (project.isEmpty() ? QString() : " of project '" + project + "'") + " (process ID " +
           QString::number(holder.value("processID").toInteger()) + ", since " +
           since.toString("yyyy-MM-dd HH:mm:ss") + ")";
}

}  // namespace

std::variant<RunLock, QString> RunLock::take(Session& session, const QString& runName,
                                             const QString& projectName) {
    const QString path = session.programPath(kRunLockFileName);
    auto result = FileLock::tryLock(path, HolderNote(runName, projectName));
    // Held means another live process has the lock; its note, when readable, names that process in
    // the refusal.
    if (auto* held = std::get_if<FileLock::Held>(&result)) {
        const QString holder = HolderText(held->note);
        return runName + " cannot start: another run is in progress in " + session.programFolder() +
               (holder.isEmpty() ? QString() : ": " + holder) + ". Try again when it has finished.";
    }
    if (auto* error = std::get_if<FileError>(&result))
        return runName + " cannot start: " + error->description;
    // Held and FileError have returned above, so what is left is a taken lock, with the note of
    // any holder that ended without releasing it.
    auto& taken = std::get<FileLock::Taken>(result);
    const QString stale = HolderText(taken.staleNote);
    return RunLock(std::move(taken.lock),
                   stale.isEmpty() ? QString()
                                   : "The run lock of " + stale +
                                         " was left behind when that process ended; taken over");
}

RunLock::RunLock(std::unique_ptr<FileLock> lock, QString takenOver)
    : lock_(std::move(lock)), takenOver_(std::move(takenOver)) {}
RunLock::RunLock(RunLock&&) noexcept = default;
RunLock& RunLock::operator=(RunLock&&) noexcept = default;
RunLock::~RunLock() = default;

RunOutcome RefusedRun(Display& display, const QString& refusal) {
    display.showMessage(kAppTitle, refusal, MessageIcon::Error);
    RunOutcome outcome;
    // Only refusal is set: errors stay empty and parseID stays 0, so succeeded() is false.
    outcome.refusal = refusal;
    return outcome;
}

void LogTakenOver(Session& session, const RunLock& lock) {
    // A lock taken cleanly writes nothing to the log.
    if (!lock.takenOver().isEmpty())
        AppendToCurrentLog(session.reporter(), lock.takenOver() + "\r\n");
}

}  // namespace quorvane
