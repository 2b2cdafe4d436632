#include "datastore/datastore_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "datastore/datastore_upgrade.h"

namespace quorvane {

QString DataStoreConnectionStringFor(const QString& programFolder) {
    return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + programFolder + "/" +
           kDataStoreFileName + ";";
}

namespace {

// The DataStore and its WAL companions hold connection passwords. A file others could read or
// write is made owner-only; a failure to do so is told as well, and the file is used anyway.
void RestrictToOwner(const QString& path, const DataStoreNote& note) {
    for (const QString& file : {path, path + "-wal", path + "-shm"}) {
        const QByteArray name = QFile::encodeName(file);
        struct stat status {};
        if (::stat(name.constData(), &status) != 0 || (status.st_mode & 077) == 0) continue;
        const QString mode = QString::number(status.st_mode & 0777, 8).rightJustified(4, '0');
        if (::chmod(name.constData(), status.st_mode & 0700) == 0) {
            if (note) {
                note("The file " + file + " could be read or written by other users (mode " + mode +
                     "); it is now readable by its owner only (mode 0" +
                     QString::number(status.st_mode & 0700, 8) + ")");
            }
        } else if (note) {
            note("The file " + file + " can be read or written by other users (mode " + mode +
                 ") and could not be restricted: " + QString::fromLocal8Bit(std::strerror(errno)));
        }
    }
}

}  // namespace

std::optional<SqliteError> EnsureDataStoreFile(const QString& path, const DataStoreNote& note) {
    if (QFileInfo::exists(path)) {
        RestrictToOwner(path, note);
        SqliteError error;
        auto connection =
            SqliteConnection::open(path, SqliteConnection::OpenMode::ExistingOnly, error);
        if (!connection) return error;
        return UpgradeDataStore(*connection);
    }
    // Build under a temporary name so that a failed creation never leaves a half-made DataStore;
    // a name of its own, as another instance started at the same moment builds one too.
    const QString building = path + ".new-" + QUuid::createUuid().toString(QUuid::Id128);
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
