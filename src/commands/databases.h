#pragma once

#include <QList>
#include <QString>

#include "commands/connections.h"

namespace quorvane {

class Session;

struct DatabaseEntry {
    qint32 DatabaseID = 0;
    QString DatabaseName;
    qint32 fk_ConnectionID = 0;
};

// A project's databases ordered by name.
QList<DatabaseEntry> ListProjectDatabases(Session& session, qint32 projectID);

// The name and connection of one project database, read as the database editor reads them.
DatabaseEntry LoadDatabase(Session& session, qint32 databaseID);

// The connections a database can be bound to, ordered by server.
QList<ConnectionListEntry> ListConnectionChoices(Session& session);

bool AddDatabase(Session& session, qint32 projectID, const QString& name, qint32 connectionID);
bool UpdateDatabase(Session& session, qint32 databaseID, const QString& name, qint32 connectionID);
// Removes a database from a project; the parse data stored for it stays.
bool DeleteDatabase(Session& session, qint32 databaseID, qint32 projectID);

}  // namespace quorvane
