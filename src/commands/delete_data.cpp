/*
 * Builds the ordered statement groups for each removal command and runs them through RunSteps.
 * RunSteps confirms with the user, takes the run lock and executes every group inside one
 * DataStore transaction. DeleteParseSteps and DeleteProjectSteps narrow each delete through nested
 * subqueries on the parse or project ID, while PurgeSteps empties whole tables. Because the
 * subqueries find child rows through their parents, each parent table is deleted only after every
 * statement that selects through it. The public commands supply the run name, project name and
 * question, then hand their steps to RunSteps.
 */
#include "commands/delete_data.h"

#include "commands/run_lock.h"
#include "commands/session.h"
#include "datastore/datastore_class.h"
#include "support/display.h"
#include "support/product.h"

namespace quorvane {

namespace {

// Shown after a failed run so the status line no longer names the group that was being deleted.
const QString kUnchangedStatus =
    QStringLiteral("Nothing was removed from the DataStore: a statement failed (see the errors)");

// The tables a purge empties, in order, with the status text shown before each group.
QList<RemovalStep> PurgeSteps(bool indexColumnsFirst) {
    // Only the order of the two index tables depends on the flag. PurgeData passes false, so
    // t_TableIndexes is emptied first; PurgeEverything passes true, so t_TableIndexColumns goes
    // first.
    const QStringList indexTables = indexColumnsFirst
                                        ? QStringList{"t_TableIndexColumns", "t_TableIndexes"}
                                        : QStringList{"t_TableIndexes", "t_TableIndexColumns"};
    // Each pair is a status text and the tables emptied under it, in the order listed.
    const QList<std::pair<QString, QStringList>> groups = {
        {"Deleting Jobs from DataStore", {"t_JobSchedules", "t_JobSteps", "t_Jobs"}},
        {"Deleting DTS Packages from DataStore", {"t_Packages"}},
        {"Deleting Dependencies from DataStore", {"t_Dependencies"}},
        {"Deleting Schemas from DataStore", {"t_Schemas"}},
        {"Deleting Tables from DataStore",
         indexTables + QStringList{"t_TableColumnDetails", "t_TableChecks", "t_TablePartitions",
                                   "t_TableColumns", "t_TableRelationships", "t_Tables"}},
        {"Deleting Views from DataStore", {"t_ViewColumns", "t_Views"}},
        {"Deleting Triggers from DataStore", {"t_Triggers"}},
        {"Deleting Stored Procedures from DataStore",
         {"t_StoredProcedures", "t_StoredProcedureColumns"}},
        {"Deleting Project Parses from DataStore", {"t_Parses"}},
    };
    QList<RemovalStep> steps;
    for (const auto& [status, tables] : groups) {
        RemovalStep step{status, {}};
        // The statements have no WHERE clause, so every row goes; the Schemas group, for example,
        // becomes the single statement "delete from t_Schemas".
        for (const QString& table : tables) step.statements << "delete from " + table;
        steps << step;
    }
    return steps;
}

// What the program folder's run lock says of a delete: the command and its project.
struct Removal {
    // Name under which the run lock is taken.
    QString runName;
    QString projectName;  // empty for a purge
    // The OK/Cancel question asked before anything is locked or deleted.
    QString question;
};

QString ProjectName(Session& session, qint32 projectID) {
    // Supplies the project name that goes with the run lock.
    return ConnectedDataStore(session.dataStore())
        .ExecuteSQLReturnSingleValue(
            "SELECT ProjectName FROM t_Projects WHERE ProjectID = " + QString::number(projectID),
            "ProjectName");
}

// Runs every statement inside one transaction and stops at the first that fails: the
// transaction then leaves the DataStore as it was. Holds the run lock meanwhile, so that no
// extraction or documentation run of another window or command line works on rows that go.
RemovalOutcome RunSteps(Session& session, const Removal& removal, const QList<RemovalStep>& steps) {
    Display& display = session.display();
    // The question comes first, so a Cancel never takes the lock or opens the DataStore.
    if (!display.askOkCancel(kAppTitle, removal.question)) return RemovalOutcome::Cancelled;
    const auto lock = RunLock::take(session, removal.runName, removal.projectName);
    // RunLock::take yields either the lock or a refusal text. The lock stays in lock until the
    // function returns, so it covers the whole transaction.
    if (const auto* refusal = std::get_if<QString>(&lock)) {
        RefusedRun(display, *refusal);
        return RemovalOutcome::Refused;
    }
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    bool removed = false;
    {
        DataStoreTransaction transaction(dataStore);
        // If the transaction cannot begin, ran starts false, no statement runs and the outcome is
        // Failed.
        bool ran = transaction.begun();
        for (qsizetype step = 0; ran && step < steps.size(); ++step) {
            // Empty status texts, such as the dependencies group of DeleteProjectSteps, leave the
            // previous status on screen.
            if (!steps[step].status.isEmpty()) display.updateStatus(steps[step].status);
            for (const QString& statement : steps[step].statements) {
                ran = dataStore.ExecuteSQL(statement);
                // Stops at the first failing statement; the outer loop condition then skips the
                // remaining groups as well.
                if (!ran) break;
            }
        }
        // Commit is tried only when every statement ran. The inner block ends the transaction
        // object before the status is updated.
        removed = ran && transaction.commit();
    }
    if (!removed) {
        display.updateStatus(kUnchangedStatus);
        return RemovalOutcome::Failed;
    }
    return RemovalOutcome::Removed;
}

}  // namespace

QList<RemovalStep> DeleteParseSteps(qint32 parseID) {
    const QString P = QString::number(parseID);
    // tables selects the parse's table IDs and S their column IDs; S ends in a space so that "or"
    // can follow it directly. With parseID 42, tables reads "(select TableID from t_Tables where
    // fk_ParseID = 42)".
    const QString tables = "(select TableID from t_Tables where fk_ParseID = " + P + ")";
    const QString S = "(select ColumnID from t_TableColumns where fk_TableID in " + tables + ") ";
    // Job schedules and steps go before their jobs. t_Tables is deleted in the triggers group,
    // after every statement that finds rows through the tables subquery; deleting it earlier would
    // empty those subqueries and leave the child rows behind.
    return {
        {"Deleting Jobs in selected parse from DataStore",
         {"delete from t_JobSchedules where fk_JobID in (select JobID from t_Jobs where "
          "fk_ParseID = " +
              P + ")",
          "delete from t_JobSteps where fk_JobID in (select JobID from t_Jobs where fk_ParseID = " +
              P + ")",
          "delete from t_Jobs where fk_ParseID = " + P}},
        {"Deleting Dependencies in selected parse from DataStore",
         {"delete from t_Dependencies where fk_ParseID = " + P}},
        {"Deleting Schemas in selected parse from DataStore",
         {"delete from t_Schemas where fk_ParseID = " + P}},
        {"Deleting DTS Packages in selected parse from DataStore",
         {"delete from t_Packages where fk_ParseID = " + P}},
        {"Deleting Tables in selected parse from DataStore",
         {"delete from t_TableRelationships where fk_PrimaryKeyColumnID in " + S +
              "or fk_ForeignKeyColumnID in " + S,
          "delete from t_TableIndexColumns where fk_IndexID in (select IndexID from "
          "t_TableIndexes where fk_TableID in " +
              tables + ")",
          "delete from t_TableIndexes where fk_TableID in " + tables,
          "delete from t_TableColumnDetails where fk_ColumnID in " + S,
          "delete from t_TableChecks where fk_TableID in " + tables,
          "delete from t_TablePartitions where fk_TableID in " + tables,
          "delete from t_TableColumns where fk_TableID in " + tables}},
        {"Deleting Triggers from DataStore",
         {"delete from t_Triggers where fk_TableID in " + tables,
          "delete from t_Tables where fk_ParseID = " + P}},
        {"Deleting Views in selected parse from DataStore",
         {"delete from t_ViewColumns where fk_ViewID in (select ViewID from t_Views where "
          "fk_ParseID = " +
              P + ")",
          "delete from t_Views where fk_ParseID = " + P}},
        {"Deleting Stored Procedures in selected parse from DataStore",
         {"delete from t_StoredProcedureColumns where fk_StoredProcedureID in (select "
          "StoredProcedureID from t_StoredProcedures where fk_ParseID = " +
              P + ")",
          "delete from t_StoredProcedures where fk_ParseID = " + P}},
        {"Deleting selected parse from DataStore", {"delete from t_Parses where ParseID = " + P}},
    };
}

QList<RemovalStep> DeleteProjectSteps(qint32 projectID) {
    const QString X = QString::number(projectID);
    // The parses of the project, without the closing parenthesis.
    const QString Q = "(select ParseID from t_Parses where fk_ProjectID = " + X;
    // Q leaves its parenthesis open, so every use closes it. With projectID 7, "delete from
    // t_Packages where fk_ParseID in " + Q + ")" reads "... in (select ParseID from t_Parses where
    // fk_ProjectID = 7)". tables closes both Q's parenthesis and its own.
    const QString tables = "(select TableID from t_Tables where fk_ParseID in " + Q + "))";
    // T holds the column IDs of every table in the project's parses, with a trailing space so that
    // "or" can follow.
    const QString T = "(select ColumnID from t_TableColumns where fk_TableID in " + tables + ") ";
    // Same order as DeleteParseSteps, widened to all of the project's parses. The dependencies
    // group has no status, so the packages text stays shown while it runs. Index columns are found
    // here through their table columns. t_Parses is deleted only in the last group because every
    // earlier statement selects through Q.
    return {
        {"Deleting Jobs in selected project from DataStore",
         {"delete from t_JobSchedules where fk_JobID in (select JobID from t_Jobs where "
          "fk_ParseID in " +
              Q + "))",
          "delete from t_JobSteps where fk_JobID in (select JobID from t_Jobs where fk_ParseID "
          "in " +
              Q + "))",
          "delete from t_Jobs where fk_ParseID in " + Q + ")"}},
        {"Deleting DTS Packages in selected project from DataStore",
         {"delete from t_Packages where fk_ParseID in " + Q + ")"}},
        {"", {"delete from t_Dependencies where fk_ParseID in " + Q + ")"}},
        {"Deleting Schemas in selected project from DataStore",
         {"delete from t_Schemas where fk_ParseID in " + Q + ")"}},
        {"Deleting Tables in selected project from DataStore",
         {"delete from t_TableRelationships where fk_PrimaryKeyColumnID in " + T +
              "or fk_ForeignKeyColumnID in " + T,
          "delete from t_TableIndexColumns where fk_ColumnID in (select ColumnID from "
          "t_TableColumns where fk_TableID in " +
              tables + ")",
          "delete from t_TableIndexes where fk_TableID in " + tables,
          "delete from t_TableColumnDetails where fk_ColumnID in " + T,
          "delete from t_TableChecks where fk_TableID in " + tables,
          "delete from t_TablePartitions where fk_TableID in " + tables,
          "delete from t_TableColumns where fk_TableID in " + tables}},
        {"Deleting Triggers from DataStore",
         {"delete from t_Triggers where fk_TableID in " + tables,
          "delete from t_Tables where fk_ParseID in " + Q + ") "}},
        {"Deleting Views in selected project from DataStore",
         {"delete from t_ViewColumns where fk_ViewID in (select ViewID from t_Views where "
          "fk_ParseID in " +
              Q + ")) ",
          "delete from t_Views where fk_ParseID in " + Q + ") "}},
        {"Deleting Stored Procedures in selected project from DataStore",
         {"delete from t_StoredProcedureColumns where fk_StoredProcedureID in (select "
          "StoredProcedureID from t_StoredProcedures where fk_ParseID in " +
              Q + ")) ",
          "delete from t_StoredProcedures where fk_ParseID in " + Q + ") "}},
        // The project's databases go with it: nothing could reach them afterwards.
        {"Deleting selected project from DataStore",
         {"delete from t_Parses where fk_ProjectID = " + X,
          "delete from t_Databases where fk_ProjectID = " + X,
          "delete from t_Projects where ProjectID = " + X}},
    };
}

// Empties all parse data but keeps projects, databases and connections.
QList<RemovalStep> PurgeDataSteps() { return PurgeSteps(false); }

QList<RemovalStep> PurgeEverythingSteps() {
    // Two groups follow the purge: t_Databases before t_Connections, since databases refer to
    // connections, and t_Projects last.
    return PurgeSteps(true) + QList<RemovalStep>{
                                  {"Deleting Database Connections from DataStore",
                                   {"delete from t_Databases", "delete from t_Connections"}},
                                  {"Deleting Projects from DataStore", {"delete from t_Projects"}},
                              };
}

RemovalOutcome DeleteParse(Session& session, qint32 projectID, qint32 parseID) {
    // Checked before any question or lock, so nothing is shown when no parse or project is
    // selected.
    if (parseID == 0 || projectID == 0) return RemovalOutcome::NothingSelected;
    return RunSteps(session,
                    {"Delete Selected Parse of Project", ProjectName(session, projectID),
                     "Are you sure you want to remove the data for this parse from the DataStore?"},
                    DeleteParseSteps(parseID));
}

RemovalOutcome DeleteProject(Session& session, qint32 projectID) {
    if (projectID == 0) return RemovalOutcome::NothingSelected;
    return RunSteps(session,
                    {"Delete Selected Project", ProjectName(session, projectID),
                     "Are you sure you want to completely remove this project from the DataStore?"},
                    DeleteProjectSteps(projectID));
}

RemovalOutcome PurgeData(Session& session) {
    // A purge concerns no single project, so the lock gets an empty project name.
    return RunSteps(session,
                    {"Purge Data From DataStore",
                     {},
                     "Are you sure you want to purge the data from the DataStore?"},
                    PurgeDataSteps());
}

RemovalOutcome PurgeEverything(Session& session) {
    return RunSteps(session,
                    {"Purge Everything From DataStore",
                     {},
                     "Are you sure you want to purge the data, projects and connection settings "
                     "from the DataStore?"},
                    PurgeEverythingSteps());
}

}  // namespace quorvane
