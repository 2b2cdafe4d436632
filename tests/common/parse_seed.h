#pragma once

#include <QString>

#include "app/project_settings.h"

namespace quorvane {
class AppContext;
}

namespace quorvane::testing {

// A project and one parse of it written straight into the DataStore, row by row, as an
// extraction leaves them; no server is involved. The parse is dated 5 March 2024, 14:07:09.
class ParseSeed {
  public:
    ParseSeed(AppContext& context, const QString& projectName);

    qint32 connection(const QString& server);
    qint32 database(const QString& name, qint32 connectionID, const QString& description = {});
    qint32 table(qint32 databaseID, const QString& name);
    qint32 view(qint32 databaseID, const QString& name);
    qint32 routine(qint32 databaseID, const QString& name, bool isFunction);
    qint32 trigger(qint32 tableID, const QString& name);
    // Another parse of the same project, dated later; returns its ID.
    qint32 newerParse();

    qint32 projectID() const { return projectID_; }
    qint32 parseID() const { return parseID_; }

  private:
    qint32 insert(const QString& statement);

    AppContext& context_;
    qint32 projectID_ = 0;
    qint32 parseID_ = 0;
};

// Settings that document every object kind, with no report output but the HTML pages.
ProjectSettings AllKindsProject(const QString& name);

}  // namespace quorvane::testing
