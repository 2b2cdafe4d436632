#pragma once

#include <QList>
#include <QString>

#include "support/display.h"

namespace quorvane {

class Session;

// One row of t_Connections.
struct ConnectionRecord {
    qint32 ConnectionID = 0;
    QString DatabaseServer;
    QString DatabaseUserName;
    QString DatabasePassword;
    bool UseTrustedConnection = false;
    bool UseConnectionString = false;
    QString ConnectionString;
    qint32 fk_ConnectionVersionID = 0;
};

struct ConnectionListEntry {
    qint32 ConnectionID = 0;
    QString DatabaseServer;
};

// Every connection, ordered by server (two connections to one server are two entries).
QList<ConnectionListEntry> ListConnections(Session& session);

bool ConnectionExists(Session& session, qint32 connectionID);

// The stored values of one connection, read column by column.
ConnectionRecord LoadConnection(Session& session, qint32 connectionID);

// Inserts a connection (version 0) and returns its ConnectionID, 0 when the insert failed.
qint32 AddConnection(Session& session, const ConnectionRecord& connection);

// Rewrites server, login, password, the connection-string choice and string of a connection.
bool UpdateConnection(Session& session, const ConnectionRecord& connection);

// The project databases that read through a connection, one line each as the delete guard
// lists them ("  Database 'x' in project 'y'"); empty when none does.
QStringList ConnectionUsers(Session& session, qint32 connectionID);

// The message that refuses to delete a connection still in use.
QString ConnectionInUseMessage(const QStringList& users);

enum class DeleteOutcome { Deleted, InUse, Cancelled, Failed };

// The delete guard: refuses (with the message box) while project databases use the connection,
// otherwise asks the display to confirm and deletes on OK.
DeleteOutcome DeleteConnection(Session& session, qint32 connectionID);

struct ConnectionTestResult {
    bool opened = false;
    MessageIcon icon = MessageIcon::Information;
    QString message;  // the text shown to the user, passwords masked
};

// Opens the connection string with a 5-second connect time-out and describes the outcome.
// usesOwnString picks the hint shown when the connection cannot be opened.
ConnectionTestResult TestConnection(const QString& connectionString, bool usesOwnString);

}  // namespace quorvane
