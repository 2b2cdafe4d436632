#pragma once

#include <QString>

namespace quorvane {

class AppContext;

// The output folder of a project: the folder named after the project inside the folder Reports
// of the program folder. The name is made one safe path component first.
QString ProjectOutputFolderFor(const AppContext& context, const QString& projectName);

}  // namespace quorvane
