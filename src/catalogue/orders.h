#pragma once

#include <QString>
#include <algorithm>
#include <vector>

#include "catalogue/parse.h"

namespace quorvane::catalogue {

// The orders documentation lists objects in, beside the DataStore's order that the model's
// lists keep. They sort as the DataStore sorts the same columns: names of server objects
// exactly, by code point (MySQL on Linux keeps `A` and `a` as two tables); server names as a
// person expects, ASCII letters without regard to case. Objects that compare equal keep the
// DataStore's order.

// Negative, zero or positive as a sorts before, with or after b.
int CompareObjectNames(const QString& a, const QString& b);
int CompareServerNames(const QString& a, const QString& b);

// Tables, views, routines or columns by name.
template <typename Object>
std::vector<const Object*> ByName(const std::vector<Object>& objects) {
    std::vector<const Object*> sorted;
    sorted.reserve(objects.size());
    for (const Object& object : objects) sorted.push_back(&object);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Object* a, const Object* b) {
        return CompareObjectNames(a->name, b->name) < 0;
    });
    return sorted;
}

// The databases grouped by the server of their connection, servers by name, the databases of
// one server in the DataStore's order. A database whose connection is gone has no server and
// is left out.
std::vector<const Database*> DatabasesByServer(const Parse& parse);

// A trigger with the table it is on.
struct TableTrigger {
    const Table* table;
    const Trigger* trigger;
};

// Every trigger on the database's tables, in the DataStore's order.
std::vector<TableTrigger> TriggersOf(const Database& database);
// The same by trigger name.
std::vector<TableTrigger> TriggersByName(const Database& database);

// The columns of the table's primary key by their position in it.
std::vector<const Column*> PrimaryKeyColumns(const Table& table);

}  // namespace quorvane::catalogue
