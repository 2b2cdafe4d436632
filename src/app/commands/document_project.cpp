/*
 * Produces the documentation of one parse. DocumentProject resets the errors box, the progress and
 * the object count. For a nonzero parse it then completes the selected project's report colours,
 * creates the output folder and the log, and drives DocBuilderClass with the output switches of
 * context.CurrentProject. FillDefaultReportColours uses pointers to members, so one loop checks
 * all four colour fields.
 */
#include "app/commands/document_project.h"

#include "app/commands/projects.h"
#include "app/context.h"
#include "app/display.h"
#include "app/project_output_folder.h"
#include "docbuilder/doc_builder_class.h"
#include "platform/text_file.h"
#include "support/log_file.h"
#include "support/report_error.h"

namespace quorvane {

void FillDefaultReportColours(ProjectSettings& settings) {
    const ProjectSettings defaults = DefaultProjectSettings();
    for (QString ProjectSettings::*colour :
         {&ProjectSettings::ReportTableHeaderFGColour, &ProjectSettings::ReportTableHeaderBGColour,
          &ProjectSettings::ReportTableBodyFGColour, &ProjectSettings::ReportTableBodyBGColour}) {
        // Only empty colours are replaced; a colour already set is kept, even if it equals the
        // default.
        if ((settings.*colour).isEmpty()) settings.*colour = defaults.*colour;
    }
}

QString DocumentProject(AppContext& context, const QString& projectListText, qint32 parseID) {
    const ErrorContext where{"FormMain", "CommandDocumentProject_Click", "", "", ""};
    Display& display = context.display();
    display.clearErrors();
    display.setProgressValue(0);
    context.ObjectCount = 0;
    // The resets above run even for parse 0, so the display is cleared before this early return.
    if (parseID == 0) return {};

    FillDefaultReportColours(context.CurrentProject);
    const QString folder = ProjectOutputFolderFor(context, projectListText);
    // A folder that cannot be created is reported but does not stop the run; the log and the
    // builder still run.
    if (const auto error = EnsureFolder(folder)) {
        ReportError(context, error->number, error->description, where);
    }
    MakeLogFile(context, "DocGeneration", projectListText);

    DocBuilderClass builder(context);
    builder.SetDataStoreConnectionString(context.DataStoreConnectionString);
    AppendToCurrentLog(context, "Calling documentation routines\r\n");
    const ProjectSettings& project = context.CurrentProject;
    builder.BuildDocumentation(parseID, folder, project.HTMLOutput, project.HTMLHelpOutput,
                               project.TextOutput, project.RTFOutput, project.RTFShowDescriptions,
                               project.ColourCodeSource);
    display.updateStatus({});
    return folder;
}

}  // namespace quorvane
