#include "datastore/datastore_file.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "datastore/datastore_upgrade.h"

namespace quorvane {

QString DataStoreConnectionStringFor(const QString& programFolder) {
    return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + programFolder + "/" +
           kDataStoreFileName + ";";
}

QString DataStoreFileFromConnectionString(const QString& connectionString) {
    static const QRegularExpression dataSource(
        QStringLiteral(R"((?:^|;)\s*Data Source\s*=\s*([^;]*))"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = dataSource.match(connectionString);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

std::optional<SqliteError> EnsureDataStoreFile(const QString& path) {
    if (QFileInfo::exists(path)) {
        SqliteError error;
        auto connection =
            SqliteConnection::open(path, SqliteConnection::OpenMode::ExistingOnly, error);
        if (!connection) return error;
        return UpgradeDataStore(*connection);
    }
    // Build under a temporary name so that a failed creation never leaves a half-made DataStore.
    const QString building = path + ".new";
    QFile::remove(building);
    {
        const mode_t previous = ::umask(077);
        SqliteError error;
        auto connection =
            SqliteConnection::open(building, SqliteConnection::OpenMode::CreateIfMissing, error);
        ::umask(previous);
        if (!connection) return error;
        auto failed = connection->execute("BEGIN;" + DataStoreSchemaSql() + "COMMIT;");
        if (!failed) failed = UpgradeDataStore(*connection);
        if (failed) {
            connection.reset();
            QFile::remove(building);
            return failed;
        }
    }
    ::chmod(QFile::encodeName(building).constData(), 0600);
    if (!QFile::rename(building, path)) {
        QFile::remove(building);
        if (QFileInfo::exists(path)) return std::nullopt;  // made meanwhile by another instance
        return SqliteError{-1, "Cannot create the DataStore file '" + path + "'"};
    }
    return std::nullopt;
}

}  // namespace quorvane
