#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "catalogue/event.h"
#include "catalogue/routine.h"
#include "catalogue/table.h"
#include "catalogue/view.h"

namespace quorvane::catalogue {

// Every member of the model's types has a default, so a value can be built from any leading
// part of its members.

// A database of the parse's project (t_Databases) with what the parse stored of it. Each list
// is in the DataStore's order; catalogue/orders.h gives the other orders.
struct Database {
    qint32 id = 0;
    QString name{};
    QString description{};
    qint32 connectionID = 0;
    // The server of its connection; none when the connection no longer exists.
    std::optional<QString> server{};
    std::vector<Table> tables{};
    std::vector<View> views{};
    std::vector<Routine> routines{};
    std::vector<Event> events{};
};

// One snapshot of a project's databases (t_Parses). Its databases are the ones the project
// lists now, which is how documentation has always found them.
struct Parse {
    qint32 id = 0;
    QDateTime date{};  // invalid when the DataStore holds none that reads as a date
    qint32 projectID = 0;
    QString projectName{};
    std::vector<Database> databases{};  // in the DataStore's order
};

}  // namespace quorvane::catalogue
