/*
 * Maps a project name to its folder under the Reports folder of the program folder, passing the
 * name through SafeFileName first; project P gives ProgramFolder/Reports/P.
 */
#include "app/project_output_folder.h"

#include "app/context.h"
#include "support/text_functions.h"

namespace quorvane {

QString ProjectOutputFolderFor(const AppContext& context, const QString& projectName) {
    return ProgramPath(context, "Reports") + '/' + SafeFileName(projectName);
}

}  // namespace quorvane
