#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "app/context.h"
#include "datastore/datastore_class.h"
#include "platform/odbc_connection.h"

namespace quorvane {

struct TriggerRow {
    QString name;
    bool eventReadable = true;
    QString event;  // upper case
    QString statement;
};

// The state of one ExtractData call, shared by its phases: the connection to the database
// being documented, the DataStore, the ids rows are stored under, the mode and the counters.
struct ExtractionRun {
    ExtractionRun(AppContext& context, const QString& dataStoreConnectionString)
        : context(context), dataStore(context) {
        dataStore.SetConnectionString(dataStoreConnectionString);
    }

    AppContext& context;
    DataStoreClass dataStore;
    OdbcConnection target;
    qint32 parseID = 0;
    qint32 databaseID = 0;
    QString db;  // the database name as the project gives it
    bool counting = false;
    qint32 tablesCounted = 0;
    qint32 viewsCounted = 0;
    qint32 proceduresCounted = 0;
    qint32 functionsCounted = 0;
    // The database's triggers by table, listed once per call on first use.
    std::optional<QHash<QString, QList<TriggerRow>>> triggersByTable;

    const ProjectSettings& project() const { return context.CurrentProject; }
    bool describes() const {
        return context.ConnectionVersionFlags[3] || context.ConnectionVersionFlags[4];
    }

    // Writes to the run's log as given: names and server texts go into a line through
    // VisibleControlCharacters, so that none of them can end it.
    void log(const QString& line);
    void status(const QString& text);
    void item(const QString& text);

    // Sends one catalogue statement, logging it; a statement the server rejects is logged with
    // the server's errors and gives a closed result set. indent is one or two TABs.
    OdbcRecordSet runStatement(const QString& statement, const QString& indent);
};

// `name` with its backquotes doubled, in backquotes: a name as MySQL statements write it.
QString MySqlName(const QString& name);

// 'text' with its apostrophes doubled, in apostrophes: a text as MySQL statements write it.
QString MySqlText(const QString& text);

// The column length rule: the number alone in the type's last parentheses, otherwise 1
// ("varchar(255)" 255, "int(10) unsigned" 10, "decimal(10,2)", "enum('a')", "datetime" 1).
qint32 ColumnLength(const QString& typeText);

// The phases of ExtractData.
void ExtractTables(ExtractionRun& run);  // the listing; hands views to ExtractView
void ExtractView(ExtractionRun& run, const QString& name);
void ExtractRelationships(ExtractionRun& run);
enum class RoutineKind { Procedure, Function };
void ExtractRoutines(ExtractionRun& run, RoutineKind kind);
void ExtractDatabaseDescriptionAndSchemas(ExtractionRun& run);
// The description a lookup statement finds, empty when none; logs foundLine & value & suffix.
QString LookUpDescription(ExtractionRun& run, const QString& statement, const QString& foundPrefix,
                          const QString& foundSuffix);

}  // namespace quorvane
