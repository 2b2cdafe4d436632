#pragma once

#include <QString>

namespace quorvane {

class AppContext;

// Reads the catalogue of one MySQL database into a parse of the DataStore, or, in counting
// mode, only counts the tables, views, procedures and functions it would store (adding them to
// the context's ObjectCount). Failures are logged and skipped; nothing escapes to the caller.
class DataExtractClass {
  public:
    explicit DataExtractClass(AppContext& context) : context_(context) {}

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

  private:
    AppContext& context_;
    QString DatabaseStoreConnectionString_;
};

}  // namespace quorvane
