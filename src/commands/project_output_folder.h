#pragma once

#include <QString>

namespace quorvane {

class Session;

// The output folder of a project: the folder named after the project inside the folder Reports
// of the program folder. The name is made one safe path component first.
QString ProjectOutputFolderFor(const Session& session, const QString& projectName);

}  // namespace quorvane
