#pragma once

#include <QStringList>

namespace quorvane {

class AppContext;

// The names of every project in the order the project list shows them; empty when the
// DataStore cannot be read (the DataStore reports why).
QStringList ListProjectNames(AppContext& context);

}  // namespace quorvane
