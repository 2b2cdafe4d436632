#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace quorvane {

// The secrets one DataStore operation handles: the passwords it writes to or reads from
// t_Connections' DatabasePassword, and the Password/PWD values of the ConnectionString values it
// writes or reads. Every text the DataStore layer logs, shows or reports about the operation
// passes through apply(); what is sent to the DataStore and returned to the caller is unchanged.
class SecretMask {
  public:
    // The secrets a statement writes or compares: the 'text' literals an INSERT column list or
    // a "column = 'text'" pair gives to DatabasePassword or ConnectionString. No other table has
    // columns of those names.
    explicit SecretMask(const QString& statement = {});

    // A value the operation read from column; it is shown in double quotes.
    void addReadValue(const QString& column, const QString& value);
    // A connection string shown in double quotes, as SetConnectionString logs it.
    void addConnectionString(const QString& connectionString);

    // text with every secret replaced by its masked form.
    QString apply(const QString& text) const;

  private:
    void add(const QString& shown, const QString& masked);

    // Each secret as it appears in a text and what replaces it, longest first.
    QList<std::pair<QString, QString>> replacements_;
};

}  // namespace quorvane
