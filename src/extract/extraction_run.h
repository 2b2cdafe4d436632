#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "datastore/datastore_access.h"
#include "datastore/datastore_class.h"
#include "datastore/project_settings.h"
#include "extract/extraction_errors.h"
#include "extract/table_catalogue.h"
#include "platform/odbc_connection.h"
#include "support/display.h"
#include "support/reporter.h"

namespace quorvane {

struct TriggerRow {
    QString name;
    bool eventReadable = true;
    QString event;  // upper case
    QString statement;
};

// One parameter of a routine, or a function's result (position 0), as the catalogue lists it.
struct ParameterRow {
    qint32 position = 0;
    QString name;
    QString columnType;  // the column type code, 0 to 5
    QString typeName;
    QString length;
};

// The state of one ExtractData call, shared by its phases: the connection to the database
// being documented, the DataStore, the ids rows are stored under, the mode and the counters.
struct ExtractionRun {
    ExtractionRun(DataStoreAccess& access, const QString& dataStoreConnectionString,
                  const ProjectSettings& project, const ConnectionVersionFlags& versionFlags,
                  ExtractionErrors& errors)
        : dataStore(access),
          reporter(access.reporter()),
          project_(project),
          versionFlags(versionFlags),
          errors(errors) {
        dataStore.SetConnectionString(dataStoreConnectionString);
        // The window stays responsive while a statement waits for a slow or frozen server.
        target.setWhileWaiting(RepaintCallback(reporter.display()));
    }
    // Frees the catalogue read for the database while the window repaints: for thousands of
    // tables it is hundreds of thousands of rows.
    ~ExtractionRun();
    ExtractionRun(const ExtractionRun&) = delete;
    ExtractionRun& operator=(const ExtractionRun&) = delete;

    DataStoreClass dataStore;
    Reporter& reporter;
    const ProjectSettings& project_;
    const ConnectionVersionFlags& versionFlags;
    ExtractionErrors& errors;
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
    // Indexes, comments, column details, checks and partitions of the database's tables by
    // table name, read once per call on the first table stored.
    std::optional<QHash<QString, TableCatalogue>> tableCatalogues;
    // The parameters of the database's routines by routine type and name ("FUNCTION\nname"),
    // each list in parameter order, read once per call on the first routine stored.
    std::optional<QHash<QString, QList<ParameterRow>>> parametersByRoutine;
    // Whether the server tells database names apart by case, asked once per call on first use.
    std::optional<bool> databaseNamesKeepCase;

    const ProjectSettings& project() const { return project_; }
    // Whether a DataStore write of this call has failed (reported as it happened): every
    // object after it would fail the same way.
    bool dataStoreFailed() const { return dataStore.WriteFailed(); }
    // Whether the server stopped answering and its connection was given up (once opened).
    bool serverLost() const { return !target.isOpen(); }
    // Whether the rest of the database is left unread, after either of the above.
    bool stopped() const { return dataStoreFailed() || serverLost(); }
    // DataStore writes, skipped (false, or identity 0) once one has failed.
    bool store(const QString& statement);
    qint32 storeReturningIdentity(const QString& statement);
    bool describes() const { return versionFlags[3] || versionFlags[4]; }

    // Writes to the run's log as given: names and server texts go into a line through
    // VisibleControlCharacters, so that none of them can end it.
    void log(const QString& line);
    void status(const QString& text);
    void item(const QString& text);

    // Sends one catalogue statement, logging it; a statement the server rejects is logged with
    // the server's errors, counted, and gives a closed result set. indent is one or two TABs.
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
// What the catalogue tables list for one table of the database (nothing for an unknown one).
const TableCatalogue& TableCatalogueOf(ExtractionRun& run, const QString& table);
void ExtractRelationships(ExtractionRun& run);
enum class RoutineKind { Procedure, Function };
void ExtractRoutines(ExtractionRun& run, RoutineKind kind);
// Sends nothing in the counting pass; grows the progress bar's maximum by the events it finds.
void ExtractEvents(ExtractionRun& run);
void ExtractDatabaseDescriptionAndSchemas(ExtractionRun& run);
// The description a lookup statement finds, empty when none; logs foundLine & value & suffix.
QString LookUpDescription(ExtractionRun& run, const QString& statement, const QString& foundPrefix,
                          const QString& foundSuffix);

}  // namespace quorvane
