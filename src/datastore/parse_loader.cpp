/*
 * Loads one stored parse into the catalogue model by running one SELECT per kind of row and
 * hanging each row on its parent object. load fixes the order of the readers, because each reader
 * finds its parents through id-to-pointer maps that earlier readers fill. Databases come before
 * tables, views, routines and events. Tables come before columns, triggers, relationships,
 * indexes, checks and partitions. Indexes come before index columns, and routines before
 * parameters. The maps hold addresses inside the model's vectors, so each is built only after its
 * kind's vector has stopped growing. Rows whose parent id is not in a map are skipped.
 */
#include "datastore/parse_loader.h"

#include <QHash>
#include <algorithm>

#include "datastore/datastore_class.h"
#include "datastore/record_reading.h"
#include "support/display.h"
#include "support/report_error.h"
#include "support/reporter.h"

namespace quorvane {

namespace {

using catalogue::Database;
using catalogue::Index;
using catalogue::Routine;
using catalogue::Table;
using catalogue::View;

// Each statement names its columns, and the rows are read by position in that list.
QString Text(const RecordSet& rows, int position) { return rows.field(position).toText(); }
qint32 Number(const RecordSet& rows, int position) { return rows.field(position).toInt(); }
bool Flag(const RecordSet& rows, int position) { return rows.field(position).toBool(); }
// Null gives nullopt rather than false, so a nullable flag such as IsNullable keeps "not recorded"
// apart from false.
std::optional<bool> OptionalFlag(const RecordSet& rows, int position) {
    if (rows.field(position).isNull()) return std::nullopt;
    return Flag(rows, position);
}

// The objects of one kind by identity, to hang their children on. Built once the kind is
// complete, so that no later insertion moves them.
template <typename Object>
void AddById(std::vector<Object>& objects, QHash<qint32, Object*>& byId) {
    // QHash::insert replaces on a duplicate id, so if two objects share an id, children go to the
    // later one.
    for (Object& object : objects) byId.insert(object.id, &object);
}

// Holds the model being built and the maps from stored ids to its objects for a single load. load
// moves parse_ out at its end, so a loader serves one call.
class ParseLoader {
  public:
    // where is kept by reference, so the ErrorContext must outlive the loader; LoadParse holds it
    // for the whole call.
    ParseLoader(Reporter& reporter, DataStoreClass& dataStore, qint32 parseID,
                const ErrorContext& where)
        : reporter_(reporter), dataStore_(dataStore), where_(where), parseID_(parseID) {}

    catalogue::Parse load(ParseDepth depth) {
        // With ParseDepth::Objects, only the parse, databases, tables, triggers, views, routines
        // and events are read. Columns, relationships, indexes, index columns, column details,
        // checks, partitions, view columns and parameters stay empty.
        const bool details = depth == ParseDepth::Everything;
        readParse();
        readDatabases();
        readTables();
        if (details) readColumns();
        readTriggers();
        if (details) {
            readRelationships();
            readIndexes();
            // Needs indexes_, which readIndexes fills only after its last push_back.
            readIndexColumns();
            // Must follow readColumns, since it looks columns up in the tables' column vectors as
            // readColumns left them.
            readColumnDetails();
            readChecks();
            readPartitions();
        }
        readViews();
        if (details) readViewColumns();
        readRoutines();
        if (details) readParameters();
        readEvents();
        // parse_ is moved out, so load is called once per loader.
        return std::move(parse_);
    }

  private:
    // Runs statement, hands each row to read and yields to the display between rows. A step that
    // fails ends the loop, and it is reported after the loop; rows already handed to read stay in
    // the model.
    template <typename Read>
    void forEachRow(const QString& statement, Read read) {
        RecordSet rows = dataStore_.GetRecordSet(statement);
        // A parse of thousands of tables is hundreds of thousands of rows: the window repaints
        // while they are read.
        PeriodicYield yield(reporter_.display());
        for (; !rows.eof(); rows.moveNext()) {
            read(rows);
            yield.step();
        }
        ReportReadFailure(reporter_, rows, where_);
    }

    // The parse id as text, spliced into every statement; it is an integer, so it needs no
    // quoting.
    QString parse() const { return QString::number(parseID_); }

    void readParse() {
        // Set before the query, so the id holds even when no row matches. In that case projectID
        // and projectName keep their defaults and dateText stays empty, which fails to convert and
        // is reported.
        parse_.id = parseID_;
        QString dateText;
        forEachRow(
            "SELECT t_Parses.fk_ProjectID, t_Parses.ParseDate, t_Projects.ProjectName "
            "FROM t_Parses LEFT JOIN t_Projects ON t_Projects.ProjectID = t_Parses.fk_ProjectID "
            "WHERE t_Parses.ParseID = " +
                parse(),
            [&](const RecordSet& rows) {
                // The LEFT JOIN still yields a row when the parse's project row is gone;
                // ProjectName is then Null.
                parse_.projectID = Number(rows, 0);
                dateText = Text(rows, 1);
                parse_.projectName = Text(rows, 2);
            });
        // iso is a copy because replace works in place, and the untouched dateText is needed for
        // the error message. A stored "YYYY-MM-DD hh:mm:ss" becomes "YYYY-MM-DDThh:mm:ss", which
        // Qt::ISODate accepts.
        QString iso = dateText;
        parse_.date = QDateTime::fromString(iso.replace(' ', 'T'), Qt::ISODate);
        if (!parse_.date.isValid()) {
            ReportError(reporter_, -1,
                        "The date of parse " + parse() + " cannot be read: '" + dateText + "'",
                        where_);
        }
    }

    // The databases the parse's project lists, with the server of their connection when it
    // still exists.
    void readDatabases() {
        // Databases are found through the parse's fk_ProjectID, so they are those its project
        // lists now, not a copy kept with the parse.
        forEachRow(
            "SELECT t_Databases.DatabaseID, t_Databases.DatabaseName, "
            "t_Databases.DatabaseDescription, t_Databases.fk_ConnectionID, "
            "t_Connections.ConnectionID, t_Connections.DatabaseServer "
            "FROM (t_Parses "
            "INNER JOIN t_Databases ON t_Parses.fk_ProjectID = t_Databases.fk_ProjectID) "
            "LEFT JOIN t_Connections ON t_Databases.fk_ConnectionID = t_Connections.ConnectionID "
            "WHERE t_Parses.ParseID = " +
                parse() + " ORDER BY t_Databases.DatabaseID",
            [&](const RecordSet& rows) {
                Database database{Number(rows, 0), Text(rows, 1), Text(rows, 2), Number(rows, 3)};
                // Tests column 4, the connection's own key, rather than the server. A Null key
                // means the LEFT JOIN found no connection, and server stays unset. A connection
                // that exists with a Null server still sets it.
                if (!rows.field(4).isNull()) database.server = Text(rows, 5);
                parse_.databases.push_back(std::move(database));
            });
        // Built only now, after the last push_back into parse_.databases.
        AddById(parse_.databases, databases_);
    }

    void readTables() {
        forEachRow(
            "SELECT TableID, fk_DatabaseID, TableName, TableDescription, PrimaryKeyName, "
            "TableCollation FROM t_Tables WHERE fk_ParseID = " +
                parse() + " ORDER BY TableID",
            [&](const RecordSet& rows) {
                // An unknown fk_DatabaseID gives nullptr from the map, so tables of a database the
                // project no longer lists are dropped.
                if (Database* database = databases_.value(Number(rows, 1))) {
                    database->tables.push_back({Number(rows, 0), Text(rows, 2), Text(rows, 3),
                                                Text(rows, 4), Text(rows, 5)});
                }
            });
        // Each database's table vector is complete. Later readers change the tables themselves,
        // not those vectors, so the pointers in tables_ stay valid.
        for (Database& database : parse_.databases) AddById(database.tables, tables_);
    }

    void readColumns() {
        forEachRow(
            "SELECT t_TableColumns.ColumnID, t_TableColumns.fk_TableID, "
            "t_TableColumns.ColumnName, t_TableColumns.TypeName, t_TableColumns.Length, "
            "t_TableColumns.IsNullable, t_TableColumns.IsIdentity, t_TableColumns.IsPrimaryKey, "
            "t_TableColumns.PrimaryKeySequence, t_TableColumns.ColumnDescription "
            "FROM t_TableColumns "
            "INNER JOIN t_Tables ON t_Tables.TableID = t_TableColumns.fk_TableID "
            "WHERE t_Tables.fk_ParseID = " +
                parse(),
            [&](const RecordSet& rows) {
                // Columns arrive without an ORDER BY and are put in order by the sort below.
                if (Table* table = tables_.value(Number(rows, 1))) {
                    table->columns.push_back({Number(rows, 0), Text(rows, 2), Text(rows, 3),
                                              Number(rows, 4), OptionalFlag(rows, 5), Flag(rows, 6),
                                              Flag(rows, 7), Number(rows, 8), Text(rows, 9)});
                }
            });
        // The DataStore hands them out table by table; each table's few columns are put in the
        // order they were written here. Sorting all of a parse's columns in the statement cost
        // a fifth more (measured on 22,700 columns).
        for (Table* table : std::as_const(tables_)) {
            std::sort(
                table->columns.begin(), table->columns.end(),
                [](const catalogue::Column& a, const catalogue::Column& b) { return a.id < b.id; });
        }
    }

    void readTriggers() {
        forEachRow(
            "SELECT t_Triggers.TriggerID, t_Triggers.fk_TableID, t_Triggers.TriggerName, "
            "t_Triggers.IsInsert, t_Triggers.IsUpdate, t_Triggers.IsDelete, "
            "t_Triggers.TriggerDescription, t_Triggers.TriggerText "
            "FROM t_Triggers INNER JOIN t_Tables ON t_Tables.TableID = t_Triggers.fk_TableID "
            "WHERE t_Tables.fk_ParseID = " +
                parse() + " ORDER BY t_Triggers.TriggerID",
            [&](const RecordSet& rows) {
                // Triggers read with ParseDepth::Objects too, so they rely on tables_ only.
                if (Table* table = tables_.value(Number(rows, 1))) {
                    table->triggers.push_back({Number(rows, 0), Text(rows, 2), Flag(rows, 3),
                                               Flag(rows, 4), Flag(rows, 5), Text(rows, 6),
                                               Text(rows, 7)});
                }
            });
    }

    // A relationship belongs to the table of its referencing column. The table has no identity
    // of its own: its row IDs give the order the pairs were written in.
    void readRelationships() {
        // The referenced column's table comes through a LEFT JOIN. A relationship whose referenced
        // column is gone is still read, with that table id read from Null.
        forEachRow(
            "SELECT t_TableRelationships.ForeignKeyName, t_TableRelationships.PrimaryKeyName, "
            "t_TableRelationships.fk_ForeignKeyColumnID, "
            "t_TableRelationships.fk_PrimaryKeyColumnID, ForeignColumns.fk_TableID, "
            "PrimaryColumns.fk_TableID, t_TableRelationships.DeleteRule, "
            "t_TableRelationships.UpdateRule "
            "FROM ((t_TableRelationships "
            "INNER JOIN t_TableColumns AS ForeignColumns "
            "ON ForeignColumns.ColumnID = t_TableRelationships.fk_ForeignKeyColumnID) "
            "INNER JOIN t_Tables ON t_Tables.TableID = ForeignColumns.fk_TableID) "
            "LEFT JOIN t_TableColumns AS PrimaryColumns "
            "ON PrimaryColumns.ColumnID = t_TableRelationships.fk_PrimaryKeyColumnID "
            "WHERE t_Tables.fk_ParseID = " +
                parse() + " ORDER BY t_TableRelationships.rowid",
            [&](const RecordSet& rows) {
                // The owning table is column 4, the table of the referencing column. Column 5, the
                // referenced column's table, is only stored in the relationship.
                if (Table* table = tables_.value(Number(rows, 4))) {
                    table->relationships.push_back({Text(rows, 0), Text(rows, 1), Number(rows, 2),
                                                    Number(rows, 3), Number(rows, 5), Text(rows, 6),
                                                    Text(rows, 7)});
                }
            });
    }

    void readIndexes() {
        forEachRow(
            "SELECT t_TableIndexes.IndexID, t_TableIndexes.fk_TableID, t_TableIndexes.IndexName, "
            "t_TableIndexes.IndexDescription "
            "FROM t_TableIndexes "
            "INNER JOIN t_Tables ON t_Tables.TableID = t_TableIndexes.fk_TableID "
            "WHERE t_Tables.fk_ParseID = " +
                parse() + " ORDER BY t_TableIndexes.IndexID",
            [&](const RecordSet& rows) {
                // Indexes of unknown tables are dropped, so their columns find no index in
                // indexes_ either.
                if (Table* table = tables_.value(Number(rows, 1)))
                    table->indexes.push_back({Number(rows, 0), Text(rows, 2), Text(rows, 3)});
            });
        // Built after every table's index vector is complete.
        for (Database& database : parse_.databases)
            for (Table& table : database.tables) AddById(table.indexes, indexes_);
    }

    // An index column names a column that must exist with its table, as the table pages ask.
    void readIndexColumns() {
        // The statement filters on the index's table belonging to the parse. The join to
        // ColumnTables keeps only rows whose column still has its table row.
        forEachRow(
            "SELECT t_TableIndexColumns.fk_IndexID, t_TableColumns.ColumnID, "
            "t_TableColumns.fk_TableID, t_TableColumns.ColumnName "
            "FROM ((((t_TableIndexColumns "
            "INNER JOIN t_TableIndexes ON t_TableIndexes.IndexID = t_TableIndexColumns.fk_IndexID) "
            "INNER JOIN t_Tables ON t_Tables.TableID = t_TableIndexes.fk_TableID) "
            "INNER JOIN t_TableColumns ON t_TableColumns.ColumnID = "
            "t_TableIndexColumns.fk_ColumnID) "
            "INNER JOIN t_Tables AS ColumnTables ON ColumnTables.TableID = "
            "t_TableColumns.fk_TableID) "
            "WHERE t_Tables.fk_ParseID = " +
                parse() + " ORDER BY t_TableIndexColumns.rowid",
            [&](const RecordSet& rows) {
                // The column's own table, column 2, is stored, not the index's table.
                if (Index* index = indexes_.value(Number(rows, 0)))
                    index->columns.push_back({Number(rows, 1), Number(rows, 2), Text(rows, 3)});
            });
    }

    void readColumnDetails() {
        // Built here, after readColumns has sorted every table's columns. The sort moves columns
        // within their vectors, so pointers taken before it would no longer point at the same
        // columns.
        QHash<qint32, catalogue::Column*> columns;
        for (Table* table : std::as_const(tables_))
            for (catalogue::Column& column : table->columns) columns.insert(column.id, &column);
        forEachRow(
            "SELECT t_TableColumnDetails.fk_ColumnID, t_TableColumnDetails.HasDefault, "
            "t_TableColumnDetails.DefaultValue, t_TableColumnDetails.Extra, "
            "t_TableColumnDetails.GenerationExpression, t_TableColumnDetails.CharacterSetName, "
            "t_TableColumnDetails.CollationName "
            "FROM (t_TableColumnDetails "
            "INNER JOIN t_TableColumns ON t_TableColumns.ColumnID = "
            "t_TableColumnDetails.fk_ColumnID) "
            "INNER JOIN t_Tables ON t_Tables.TableID = t_TableColumns.fk_TableID "
            "WHERE t_Tables.fk_ParseID = " +
                parse(),
            [&](const RecordSet& rows) {
                // Details of a column not in the model, such as one of a dropped table, are
                // skipped.
                catalogue::Column* column = columns.value(Number(rows, 0));
                if (column == nullptr) return;
                using Default = catalogue::ColumnDetails::Default;
                catalogue::ColumnDetails& details = column->details;
                // defaultKind changes only when HasDefault is true. A Null DefaultValue then means
                // a default of NULL, and any other value means a literal default. When HasDefault
                // is false, the kind keeps its initial value even though defaultValue is still
                // copied.
                if (Flag(rows, 1))
                    details.defaultKind = rows.field(2).isNull() ? Default::Null : Default::Value;
                details.defaultValue = Text(rows, 2);
                details.extra = Text(rows, 3);
                details.generationExpression = Text(rows, 4);
                details.characterSet = Text(rows, 5);
                details.collation = Text(rows, 6);
            });
    }

    void readChecks() {
        forEachRow(
            "SELECT t_TableChecks.fk_TableID, t_TableChecks.CheckName, t_TableChecks.CheckClause, "
            "t_TableChecks.CheckLevel "
            "FROM t_TableChecks INNER JOIN t_Tables ON t_Tables.TableID = t_TableChecks.fk_TableID "
            "WHERE t_Tables.fk_ParseID = " +
                parse() + " ORDER BY t_TableChecks.CheckID",
            [&](const RecordSet& rows) {
                // Checks are read by CheckID order and have no identity in the model.
                if (Table* table = tables_.value(Number(rows, 0)))
                    table->checks.push_back({Text(rows, 1), Text(rows, 2), Text(rows, 3)});
            });
    }

    // Stored one row per partition, or per subpartition; gathered back into partitions.
    void readPartitions() {
        forEachRow(
            "SELECT t_TablePartitions.fk_TableID, t_TablePartitions.PartitionName, "
            "t_TablePartitions.PartitionMethod, t_TablePartitions.PartitionExpression, "
            "t_TablePartitions.PartitionDescription, t_TablePartitions.SubpartitionName, "
            "t_TablePartitions.SubpartitionMethod, t_TablePartitions.SubpartitionExpression "
            "FROM t_TablePartitions "
            "INNER JOIN t_Tables ON t_Tables.TableID = t_TablePartitions.fk_TableID "
            "WHERE t_Tables.fk_ParseID = " +
                parse() + " ORDER BY t_TablePartitions.PartitionID",
            [&](const RecordSet& rows) {
                Table* table = tables_.value(Number(rows, 0));
                if (table == nullptr) return;
                catalogue::Partitioning& partitioning = table->partitioning;
                // Every row of a table overwrites the method and both expressions, so the table
                // keeps those of its last row by PartitionID.
                partitioning.method = Text(rows, 2);
                partitioning.expression = Text(rows, 3);
                partitioning.subpartitionMethod = Text(rows, 6);
                partitioning.subpartitionExpression = Text(rows, 7);
                // The partition and subpartition names of each row are passed on, so one row per
                // subpartition can feed the same partition.
                catalogue::AddPartitionRow(partitioning, Text(rows, 1), Text(rows, 4),
                                           Text(rows, 5));
            });
    }

    void readViews() {
        forEachRow(
            "SELECT ViewID, fk_DatabaseID, ViewName, ViewDescription, ViewText "
            "FROM t_Views WHERE fk_ParseID = " +
                parse() + " ORDER BY ViewID",
            [&](const RecordSet& rows) {
                // Views of a database the project no longer lists are dropped, like tables.
                if (Database* database = databases_.value(Number(rows, 1))) {
                    database->views.push_back(
                        {Number(rows, 0), Text(rows, 2), Text(rows, 3), Text(rows, 4)});
                }
            });
        // Built after every database's view vector is complete, for readViewColumns.
        for (Database& database : parse_.databases) AddById(database.views, views_);
    }

    void readViewColumns() {
        forEachRow(
            "SELECT t_ViewColumns.ColumnID, t_ViewColumns.fk_ViewID, t_ViewColumns.ColumnName, "
            "t_ViewColumns.TypeName, t_ViewColumns.Length, t_ViewColumns.IsNullable, "
            "t_ViewColumns.IsPrimaryKey "
            "FROM t_ViewColumns INNER JOIN t_Views ON t_Views.ViewID = t_ViewColumns.fk_ViewID "
            "WHERE t_Views.fk_ParseID = " +
                parse() + " ORDER BY t_ViewColumns.ColumnID",
            [&](const RecordSet& rows) {
                // View columns come in ColumnID order, so they need no sort here.
                if (View* view = views_.value(Number(rows, 1))) {
                    view->columns.push_back({Number(rows, 0), Text(rows, 2), Text(rows, 3),
                                             Number(rows, 4), OptionalFlag(rows, 5),
                                             Flag(rows, 6)});
                }
            });
    }

    void readRoutines() {
        forEachRow(
            "SELECT StoredProcedureID, fk_DatabaseID, StoredProcedureName, "
            "StoredProcedureIsFunction, StoredProcedureDescription, StoredProcedureText "
            "FROM t_StoredProcedures WHERE fk_ParseID = " +
                parse() + " ORDER BY StoredProcedureID",
            [&](const RecordSet& rows) {
                if (Database* database = databases_.value(Number(rows, 1))) {
                    database->routines.push_back(
                        {Number(rows, 0), Text(rows, 2),
                         Flag(rows, 3) ? Routine::Kind::Function : Routine::Kind::Procedure,
                         Text(rows, 4), Text(rows, 5)});
                }
            });
        // Built after every database's routine vector is complete, for readParameters.
        for (Database& database : parse_.databases) AddById(database.routines, routines_);
    }

    // Parameters have no identity of their own: their row IDs give the order they were written in.
    void readParameters() {
        forEachRow(
            "SELECT t_StoredProcedureColumns.fk_StoredProcedureID, "
            "t_StoredProcedureColumns.StoredProcedureColumnName, "
            "t_StoredProcedureColumns.StoredProcedureColumnTypeName, "
            "t_StoredProcedureColumns.StoredProcedureColumnColumnType, "
            "t_StoredProcedureColumns.StoredProcedureColumnLength, "
            "t_StoredProcedureColumns.StoredProcedureColumnDescription "
            "FROM t_StoredProcedureColumns INNER JOIN t_StoredProcedures "
            "ON t_StoredProcedures.StoredProcedureID = "
            "t_StoredProcedureColumns.fk_StoredProcedureID "
            "WHERE t_StoredProcedures.fk_ParseID = " +
                parse() + " ORDER BY t_StoredProcedureColumns.rowid",
            [&](const RecordSet& rows) {
                if (Routine* routine = routines_.value(Number(rows, 0))) {
                    routine->parameters.push_back({Text(rows, 1), Text(rows, 2), Text(rows, 3),
                                                   rows.field(4).toDouble(), Text(rows, 5)});
                }
            });
    }

    void readEvents() {
        forEachRow(
            "SELECT EventID, fk_DatabaseID, EventName, EventDefiner, EventSchedule, EventStatus, "
            "EventOnCompletion, EventComment, EventText "
            "FROM t_Events WHERE fk_ParseID = " +
                parse() + " ORDER BY EventID",
            [&](const RecordSet& rows) {
                // Events read with ParseDepth::Objects too and have no children, so no map is
                // built for them.
                if (Database* database = databases_.value(Number(rows, 1))) {
                    database->events.push_back({Number(rows, 0), Text(rows, 2), Text(rows, 3),
                                                Text(rows, 4), Text(rows, 5), Text(rows, 6),
                                                Text(rows, 7), Text(rows, 8)});
                }
            });
    }

    Reporter& reporter_;
    DataStoreClass& dataStore_;
    const ErrorContext& where_;
    const qint32 parseID_;
    catalogue::Parse parse_;
    // Maps from stored id to the model's object. QHash::value gives nullptr for an unknown id,
    // which is how every reader skips rows without a parent.
    QHash<qint32, Database*> databases_;
    QHash<qint32, Table*> tables_;
    QHash<qint32, Index*> indexes_;
    QHash<qint32, View*> views_;
    QHash<qint32, Routine*> routines_;
};

}  // namespace

catalogue::Parse LoadParse(Reporter& reporter, DataStoreClass& dataStore, qint32 parseID,
                           const ErrorContext& where, ParseDepth depth) {
    // A new loader per call, since its maps and parse_ serve a single load.
    return ParseLoader(reporter, dataStore, parseID, where).load(depth);
}

}  // namespace quorvane
