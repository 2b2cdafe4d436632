#pragma once

#include <QString>

namespace quorvane {

class AppContext;

// Fills the settings and makes sure the program folder and the DataStore file exist, creating
// a new DataStore with every table when it is missing. A failure is reported under moduleName;
// the tool then runs with an empty project list.
void StartUp(AppContext& context, const QString& moduleName);

}  // namespace quorvane
