#include "datastore/datastore_upgrade.h"

#include <memory>

namespace quorvane {

namespace {

struct AddedColumn {
    const char* table;
    const char* column;
    const char* declaration;
};

// Columns added after the first layout, oldest first.
constexpr AddedColumn kAddedColumns[] = {
    // The errors the parse's extraction counted; Null while it runs and for parses made before
    // outcomes were recorded.
    {"t_Parses", "ExtractionErrorCount", "INTEGER"},
};

bool HasColumn(SqliteConnection& connection, const QString& table, const QString& column) {
    // A non-owning handle: the statement must not close the caller's connection.
    const std::shared_ptr<SqliteConnection> borrowed(&connection, [](SqliteConnection*) {});
    SqliteError error;
    auto statement = SqliteStatement::prepare(borrowed, "PRAGMA table_info(" + table + ")", error);
    if (!statement) return false;
    while (statement->step() == SqliteStatement::Step::Row) {
        if (statement->value(1).toString().compare(column, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

}  // namespace

std::optional<SqliteError> UpgradeDataStore(SqliteConnection& connection) {
    QString changes;
    for (const AddedColumn& added : kAddedColumns) {
        if (HasColumn(connection, added.table, added.column)) continue;
        changes += QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3;")
                       .arg(added.table, added.column, added.declaration);
    }
    if (changes.isEmpty()) return std::nullopt;
    if (auto failed = connection.execute("BEGIN;" + changes + "COMMIT;")) {
        connection.execute("ROLLBACK;");
        return failed;
    }
    return std::nullopt;
}

}  // namespace quorvane
