#pragma once

#include <QString>

#include "datastore/project_settings.h"

namespace quorvane {
class DataStoreAccess;
}

namespace quorvane::testing {

// A project and one parse of it written straight into the DataStore, row by row, as a clean
// extraction leaves them; no server is involved. The parse is dated 5 March 2024, 14:07:09.
class ParseSeed {
  public:
    ParseSeed(DataStoreAccess& dataStore, const QString& projectName);

    qint32 connection(const QString& server);
    qint32 database(const QString& name, qint32 connectionID, const QString& description = {});
    qint32 table(qint32 databaseID, const QString& name);
    qint32 view(qint32 databaseID, const QString& name);
    qint32 routine(qint32 databaseID, const QString& name, bool isFunction);
    qint32 trigger(qint32 tableID, const QString& name);
    // Another parse of the same project, dated later, whose extraction counted extractionErrors
    // (-1: recorded no outcome); returns its ID.
    qint32 newerParse(qint32 extractionErrors = 0, const QString& date = "2024-04-01 09:00:00");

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
