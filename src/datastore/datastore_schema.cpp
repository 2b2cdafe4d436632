/*
 * Returns one script that builds the first layout of a new DataStore. It holds connections and
 * projects, the databases a project documents, one row per parse, and the server objects each
 * parse captured, keyed by fk_ParseID and fk_DatabaseID. EnsureDataStoreFile runs it once, between
 * its own BEGIN and COMMIT, on a freshly created file. It then runs UpgradeDataStore on the same
 * connection, which adds every later table, column and index.
 */
#include "datastore/datastore_file.h"

namespace quorvane {

// Names that people read in lists (projects, servers) compare and sort without regard to case.
// Names of server objects compare exactly: MySQL on Linux keeps `A` and `a` as two tables.
QString DataStoreSchemaSql() {
    // Statements are separated by semicolons and hold no transaction statements of their own,
    // because the caller wraps the whole text in BEGIN and COMMIT. Links between tables are plain
    // INTEGER fk_ columns with no FOREIGN KEY constraints. The indexes on those columns are what
    // keep finding child rows by parent cheap. A change made only here reaches new files and never
    // files that already exist, since only UpgradeDataStore alters those. Columns declared BOOLEAN
    // are the ones FieldValue reads as True or False.
    return QStringLiteral(R"SQL(
CREATE TABLE t_Connections (
    ConnectionID INTEGER PRIMARY KEY AUTOINCREMENT,
    DatabaseServer VARCHAR(255) COLLATE NOCASE,
    DatabaseUserName VARCHAR(255),
    DatabasePassword VARCHAR(255),
    UseTrustedConnection BOOLEAN NOT NULL DEFAULT 0,
    UseConnectionString BOOLEAN,
    ConnectionString TEXT,
    fk_ConnectionVersionID INTEGER
);
CREATE TABLE t_Projects (
    ProjectID INTEGER PRIMARY KEY AUTOINCREMENT,
    ProjectName VARCHAR(255) COLLATE NOCASE,
    HTMLOutput BOOLEAN,
    HTMLHelpOutput BOOLEAN,
    TextOutput BOOLEAN,
    RTFOutput BOOLEAN,
    RTFShowDescriptions BOOLEAN,
    ColourCodeSource BOOLEAN,
    DocumentTableColumnDescriptions BOOLEAN,
    DocumentJobs BOOLEAN,
    DocumentStoredProcedures BOOLEAN,
    DocumentFunctions BOOLEAN,
    DocumentTriggers BOOLEAN,
    DocumentIndexes BOOLEAN,
    DocumentTables BOOLEAN,
    DocumentViews BOOLEAN,
    DocumentDependencies BOOLEAN,
    DocumentDTSPackages BOOLEAN,
    ReportHeaderHTML TEXT,
    ReportFooterHTML TEXT,
    ReportTableHeaderFGColour VARCHAR(255),
    ReportTableHeaderBGColour VARCHAR(255),
    ReportTableBodyFGColour VARCHAR(255),
    ReportTableBodyBGColour VARCHAR(255)
);
CREATE TABLE t_Databases (
    DatabaseID INTEGER PRIMARY KEY AUTOINCREMENT,
    DatabaseName VARCHAR(255),
    fk_ProjectID INTEGER,
    fk_ConnectionID INTEGER,
    DatabaseDescription TEXT
);
CREATE INDEX ix_Databases_Project ON t_Databases (fk_ProjectID);
CREATE INDEX ix_Databases_Connection ON t_Databases (fk_ConnectionID);
CREATE TABLE t_Parses (
    ParseID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_ProjectID INTEGER,
    ParseDate DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX ix_Parses_Project ON t_Parses (fk_ProjectID);
CREATE TABLE t_Tables (
    TableID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_ParseID INTEGER,
    fk_DatabaseID INTEGER,
    TableName VARCHAR(255),
    TableOwner VARCHAR(255),
    PrimaryKeyName VARCHAR(255),
    TableDescription TEXT
);
CREATE INDEX ix_Tables_Parse ON t_Tables (fk_ParseID, fk_DatabaseID, TableName);
CREATE INDEX ix_Tables_Database ON t_Tables (fk_DatabaseID);
CREATE TABLE t_TableColumns (
    ColumnID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_TableID INTEGER,
    IsNullable BOOLEAN,
    IsIdentity BOOLEAN,
    IsPrimaryKey BOOLEAN,
    PrimaryKeySequence INTEGER,
    Length INTEGER,
    TypeName TEXT,
    ColumnName VARCHAR(255),
    ColumnDescription TEXT
);
CREATE INDEX ix_TableColumns_Table ON t_TableColumns (fk_TableID, ColumnName);
CREATE TABLE t_Triggers (
    TriggerID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_TableID INTEGER,
    TriggerName VARCHAR(255),
    TriggerOwner VARCHAR(255),
    IsInsert BOOLEAN,
    IsUpdate BOOLEAN,
    IsDelete BOOLEAN,
    TriggerDescription TEXT,
    TriggerText TEXT
);
CREATE INDEX ix_Triggers_Table ON t_Triggers (fk_TableID);
CREATE TABLE t_TableRelationships (
    fk_PrimaryKeyColumnID INTEGER,
    fk_ForeignKeyColumnID INTEGER,
    PrimaryKeyName VARCHAR(255),
    ForeignKeyName VARCHAR(255)
);
CREATE INDEX ix_TableRelationships_Primary ON t_TableRelationships (fk_PrimaryKeyColumnID);
CREATE INDEX ix_TableRelationships_Foreign ON t_TableRelationships (fk_ForeignKeyColumnID);
CREATE TABLE t_Views (
    ViewID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_ParseID INTEGER,
    fk_DatabaseID INTEGER,
    ViewName VARCHAR(255),
    ViewOwner VARCHAR(255),
    ViewText TEXT,
    ViewDescription TEXT
);
CREATE INDEX ix_Views_Parse ON t_Views (fk_ParseID, fk_DatabaseID);
CREATE INDEX ix_Views_Database ON t_Views (fk_DatabaseID);
CREATE TABLE t_ViewColumns (
    ColumnID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_ViewID INTEGER,
    IsNullable BOOLEAN,
    IsPrimaryKey BOOLEAN,
    Length INTEGER,
    TypeName TEXT,
    ColumnName VARCHAR(255)
);
CREATE INDEX ix_ViewColumns_View ON t_ViewColumns (fk_ViewID);
CREATE TABLE t_StoredProcedures (
    StoredProcedureID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_ParseID INTEGER,
    fk_DatabaseID INTEGER,
    StoredProcedureName VARCHAR(255),
    StoredProcedureOwner VARCHAR(255),
    StoredProcedureIsFunction BOOLEAN,
    StoredProcedureText TEXT,
    StoredProcedureDescription TEXT
);
CREATE INDEX ix_StoredProcedures_Parse ON t_StoredProcedures (fk_ParseID, fk_DatabaseID);
CREATE INDEX ix_StoredProcedures_Database ON t_StoredProcedures (fk_DatabaseID);
CREATE TABLE t_StoredProcedureColumns (
    fk_StoredProcedureID INTEGER,
    StoredProcedureColumnName VARCHAR(255),
    StoredProcedureColumnTypeName VARCHAR(255),
    StoredProcedureColumnColumnType VARCHAR(255),
    StoredProcedureColumnLength REAL,
    StoredProcedureColumnDescription TEXT
);
CREATE INDEX ix_StoredProcedureColumns_Procedure ON t_StoredProcedureColumns (fk_StoredProcedureID);
CREATE TABLE t_Schemas (
    fk_ParseID INTEGER,
    fk_DatabaseID INTEGER,
    SchemaName VARCHAR(255),
    SchemaDatabaseID INTEGER,
    SchemaPrincipalID INTEGER,
    SchemaDescription TEXT
);
CREATE INDEX ix_Schemas_Parse ON t_Schemas (fk_ParseID);
CREATE TABLE t_TableIndexes (
    IndexID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_TableID INTEGER,
    IndexName VARCHAR(255),
    IndexDescription TEXT
);
CREATE INDEX ix_TableIndexes_Table ON t_TableIndexes (fk_TableID);
CREATE TABLE t_TableIndexColumns (
    fk_IndexID INTEGER,
    fk_ColumnID INTEGER
);
CREATE INDEX ix_TableIndexColumns_Index ON t_TableIndexColumns (fk_IndexID);
CREATE TABLE t_Dependencies (
    fk_ParseID INTEGER,
    fk_DatabaseID INTEGER,
    ObjectID INTEGER,
    DependsOnObjectID INTEGER,
    ObjectType VARCHAR(255),
    DependencyObjectType VARCHAR(255)
);
CREATE INDEX ix_Dependencies_Parse ON t_Dependencies (fk_ParseID);
CREATE TABLE t_Packages (
    PackageID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_ParseID INTEGER,
    fk_ConnectionID INTEGER,
    PackageName VARCHAR(255),
    PackageDescription VARCHAR(255),
    PackageOwner VARCHAR(255),
    PackageCreateDate VARCHAR(255),
    PackageSize INTEGER
);
CREATE TABLE t_Jobs (
    JobID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_ParseID INTEGER,
    fk_ConnectionID INTEGER,
    JobName VARCHAR(255),
    JobDescription VARCHAR(255),
    JobIsEnabled BOOLEAN,
    JobStartStepID INTEGER,
    JobCategory VARCHAR(255),
    JobOwner VARCHAR(255),
    JobCreateDate VARCHAR(255),
    JobModifiedDate VARCHAR(255)
);
CREATE TABLE t_JobSteps (
    fk_JobID INTEGER,
    JobStepSQLID INTEGER,
    JobStepName VARCHAR(255),
    JobStepSubsystem VARCHAR(255),
    JobStepCommand TEXT,
    JobStepOnSuccessSQLID INTEGER,
    JobStepOnFailSQLID INTEGER,
    JobStepRetryAttempts INTEGER,
    JobStepRetryInterval INTEGER,
    JobStepOnSuccessActionID INTEGER,
    JobStepOnSuccessAction VARCHAR(255),
    JobStepOnFailActionID INTEGER,
    JobStepOnFailAction VARCHAR(255)
);
CREATE TABLE t_JobSchedules (
    JobScheduleID INTEGER PRIMARY KEY AUTOINCREMENT,
    fk_JobID INTEGER,
    JobScheduleName VARCHAR(255),
    JobScheduleFrequencyType VARCHAR(255),
    JobScheduleFrequencyInterval VARCHAR(255),
    JobScheduleDescription TEXT,
    JobScheduleCreateDate VARCHAR(255),
    JobScheduleStartDate VARCHAR(255),
    JobScheduleEndDate VARCHAR(255),
    JobScheduleStartTime VARCHAR(255),
    JobScheduleEndTime VARCHAR(255),
    JobScheduleIsEnabled BOOLEAN
);
)SQL");
}

}  // namespace quorvane
