#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvane {

class Session;

// The four commands that remove stored data: one parse or one project with everything below
// it, the parse data of every project, or everything. The DataStore does not cascade deletes, so
// each command deletes child rows before their parents, one statement per table, and shows
// through the status text which group it is deleting.
//
// Each command is one DataStore transaction: when any statement fails the command stops, the
// failure is reported (errors box, status, log) and nothing at all is deleted. A half-deleted
// parse would keep tables that have lost their columns.

enum class RemovalOutcome {
    NothingSelected,  // no parse or project to delete: nothing asked, nothing done
    Cancelled,        // the user answered Cancel: nothing deleted
    Refused,          // another run holds the program folder: said in a message, nothing deleted
    Removed,
    Failed,  // a statement failed: reported, and the DataStore is as it was
};

// One group of statements and the status text shown before them; an empty status leaves the
// previous one standing.
struct RemovalStep {
    QString status;
    QStringList statements;
};

// The statements of each command, in the order they run.
QList<RemovalStep> DeleteParseSteps(qint32 parseID);
QList<RemovalStep> DeleteProjectSteps(qint32 projectID);
QList<RemovalStep> PurgeDataSteps();
QList<RemovalStep> PurgeEverythingSteps();

// Each asks the display to confirm (OK/Cancel, titled with the product name), takes the program
// folder's run lock (refused while an extraction or documentation run holds it) and deletes.
// DeleteParse does nothing when either ID is 0, DeleteProject when projectID is 0.
RemovalOutcome DeleteParse(Session& session, qint32 projectID, qint32 parseID);
RemovalOutcome DeleteProject(Session& session, qint32 projectID);
RemovalOutcome PurgeData(Session& session);
RemovalOutcome PurgeEverything(Session& session);

// The status texts a front end shows once the rows are gone and its lists are refreshed.
inline const QString kParseRemovedStatus =
    QStringLiteral("Selected parse of project was removed from the DataStore");
inline const QString kProjectRemovedStatus =
    QStringLiteral("Selected project was removed from the DataStore");
inline const QString kPurgedStatus = QStringLiteral("DataStore Purged");

}  // namespace quorvane
