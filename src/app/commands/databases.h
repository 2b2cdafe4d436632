#pragma once

#include <QList>
#include <QString>

#include "app/commands/connections.h"

namespace quorvane {

class AppContext;

struct DatabaseEntry {
    qint32 DatabaseID = 0;
    QString DatabaseName;
    qint32 fk_ConnectionID = 0;
};

// A project's databases ordered by name.
QList<DatabaseEntry> ListProjectDatabases(AppContext& context, qint32 projectID);

// The name and connection of one project database, read as the database editor reads them.
DatabaseEntry LoadDatabase(AppContext& context, qint32 databaseID);

// The connections a database can be bound to, ordered by server.
QList<ConnectionListEntry> ListConnectionChoices(AppContext& context);

bool AddDatabase(AppContext& context, qint32 projectID, const QString& name, qint32 connectionID);
bool UpdateDatabase(AppContext& context, qint32 databaseID, const QString& name,
                    qint32 connectionID);
// Removes a database from a project; the parse data stored for it stays.
bool DeleteDatabase(AppContext& context, qint32 databaseID, qint32 projectID);

}  // namespace quorvane
