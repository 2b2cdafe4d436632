#pragma once

#include <QString>
#include <optional>

#include "datastore/project_settings.h"

namespace quorvane {
class DataStoreAccess;
}

namespace quorvane::testing {

// A column of a table or a view as extraction stores it. Views store no identity flag and no
// description.
struct SeedColumn {
    QString name;
    QString type = QStringLiteral("int(11)");
    qint32 length = 11;
    bool nullable = false;
    bool primaryKey = false;
    bool identity = false;
    QString description = {};
    qint32 primaryKeySequence = 0;
};

struct SeedTrigger {
    QString name;
    bool onInsert = false;
    bool onUpdate = false;
    bool onDelete = false;
    QString text = {};
};

// What extraction stores of a column beyond its type; hasDefault with no defaultValue is a Null
// default.
struct SeedColumnDetails {
    bool hasDefault = false;
    std::optional<QString> defaultValue = {};
    QString extra = {};
    QString generationExpression = {};
    QString characterSet = {};
    QString collation = {};
};

// One row of a table's partition listing: a partition, or one subpartition of it.
struct SeedPartition {
    QString name;
    QString method;
    QString expression = {};
    QString description = {};
    QString subpartitionName = {};
    QString subpartitionMethod = {};
    QString subpartitionExpression = {};
};

// A routine parameter; direction is the stored column type word ("Input", "Return Value", ...).
struct SeedParameter {
    QString name;
    QString type = {};
    QString direction = QStringLiteral("Input");
    double length = 0;
    QString description = {};
};

// A project and one parse of it written straight into the DataStore, row by row, as a clean
// extraction leaves them; no server is involved. The parse is dated 5 March 2024, 14:07:09.
// Each call inserts one row and returns its identity (the row ID for tables without one).
class ParseSeed {
  public:
    ParseSeed(DataStoreAccess& dataStore, const QString& projectName);

    qint32 connection(const QString& server);
    qint32 database(const QString& name, qint32 connectionID, const QString& description = {});
    qint32 table(qint32 databaseID, const QString& name, const QString& description = {},
                 const QString& primaryKeyName = {});
    qint32 column(qint32 tableID, const SeedColumn& column);
    qint32 view(qint32 databaseID, const QString& name, const QString& text = {},
                const QString& description = {});
    qint32 viewColumn(qint32 viewID, const SeedColumn& column);
    qint32 routine(qint32 databaseID, const QString& name, bool isFunction,
                   const QString& text = {}, const QString& description = {});
    qint32 parameter(qint32 routineID, const SeedParameter& parameter);
    qint32 trigger(qint32 tableID, const QString& name);
    qint32 trigger(qint32 tableID, const SeedTrigger& trigger);
    qint32 relationship(qint32 primaryKeyColumnID, qint32 foreignKeyColumnID,
                        const QString& primaryKeyName, const QString& foreignKeyName,
                        const QString& deleteRule = {}, const QString& updateRule = {});
    qint32 columnDetails(qint32 columnID, const SeedColumnDetails& details);
    qint32 check(qint32 tableID, const QString& name, const QString& clause,
                 const QString& level = {});
    qint32 partition(qint32 tableID, const SeedPartition& partition);
    void tableCollation(qint32 tableID, const QString& collation);
    qint32 index(qint32 tableID, const QString& name, const QString& description = {});
    qint32 indexColumn(qint32 indexID, qint32 columnID);
    // Another parse of the same project, dated later, whose extraction counted extractionErrors
    // (-1: recorded no outcome); returns its ID. Later rows still go to the first parse unless
    // useParse says otherwise.
    qint32 newerParse(qint32 extractionErrors = 0, const QString& date = "2024-04-01 09:00:00");
    void useParse(qint32 parseID) { parseID_ = parseID; }

    qint32 projectID() const { return projectID_; }
    qint32 parseID() const { return parseID_; }

  private:
    qint32 insert(const QString& statement);

    DataStoreAccess& dataStore_;
    qint32 projectID_ = 0;
    qint32 parseID_ = 0;
};

// Settings that document every object kind, with no report output but the HTML pages.
ProjectSettings AllKindsProject(const QString& name);

}  // namespace quorvane::testing
