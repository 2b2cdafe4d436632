#pragma once

#include <QString>

namespace quorvane {

// The MySQL connection string for a server, database and login:
// "Driver={MySQL ODBC 5.1 Driver};Server=..;Database=..;User=..;Password=..;Option=3;".
// Ordinary values go in as typed; a value holding ";", "{" or "}", or beginning or ending with
// whitespace, is wrapped in braces with "}" doubled, so that it reaches the driver whole.
QString BuildConnectionString(const QString& Server, const QString& Database, const QString& User,
                              const QString& Password);

// What the connection editor previews and tests: the user's own string when they use one,
// otherwise the built string for the database "mysql".
QString ResultingConnectionString(const QString& server, const QString& user,
                                  const QString& password, bool useConnectionString,
                                  const QString& connectionString);

// The same connection string with every Password/PWD value replaced by asterisks, for showing
// and logging.
QString MaskConnectionStringPasswords(const QString& connectionString);

}  // namespace quorvane
