#pragma once

#include <QString>

namespace quorvane {

class Session;

// Makes sure the program folder and the DataStore file exist, creating a new DataStore with
// every table when it is missing and upgrading an older one. A failure is reported under
// moduleName; the tool then runs with an empty project list.
void StartUp(Session& session, const QString& moduleName);

}  // namespace quorvane
