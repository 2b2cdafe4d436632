/*
 * Places a project's output folder under Reports in the program folder, named by SafeFileName of
 * the project name.
 */
#include "commands/project_output_folder.h"

#include "commands/session.h"
#include "support/text_functions.h"

namespace quorvane {

QString ProjectOutputFolderFor(const Session& session, const QString& projectName) {
    return session.programPath("Reports") + '/' + SafeFileName(projectName);
}

}  // namespace quorvane
