#pragma once

#include <QString>

#include "extract/extraction_errors.h"

namespace quorvane {

class DataStoreAccess;
struct ProjectSettings;

// Reads the catalogue of one MySQL database into a parse of the DataStore, or, in counting
// mode, only counts the tables, views, procedures and functions it would store (adding them to
// ObjectCount). Failures are logged, kept in Errors and skipped; nothing escapes to the caller.
// One instance serves one run; access and project must outlive it.
class DataExtractClass {
  public:
    DataExtractClass(DataStoreAccess& access, const ProjectSettings& project)
        : access_(access), project_(project) {}

    // The connection version of the databases ExtractData reads next.
    void SetConnectionVersionFlags(qint32 versionID) {
        quorvane::SetConnectionVersionFlags(versionFlags_, versionID);
    }
    const ConnectionVersionFlags& VersionFlags() const { return versionFlags_; }

    void SetDataStoreConnectionString(const QString& ConnectionString) {
        DatabaseStoreConnectionString_ = ConnectionString;
    }

    // Always true.
    bool ExtractData(qint32 ProjectID, qint32 ParseID, qint32 DatabaseID,
                     const QString& ConnectionDatabaseName, const QString& ConnectionDatabaseServer,
                     const QString& ConnectionDatabaseUserName,
                     const QString& ConnectionDatabasePassword, bool UseTrustedConnection,
                     bool UseConnectionString, const QString& CustomConnectionString,
                     bool JustCountObjects);

    // Objects counted by the counting calls of this run.
    qint32 ObjectCount() const { return objectCount_; }
    // What the catalogue reads of this run's extraction calls could not do.
    const ExtractionErrors& Errors() const { return errors_; }

  private:
    DataStoreAccess& access_;
    const ProjectSettings& project_;
    QString DatabaseStoreConnectionString_;
    ConnectionVersionFlags versionFlags_{};
    qint32 objectCount_ = 0;
    ExtractionErrors errors_;
};

}  // namespace quorvane
