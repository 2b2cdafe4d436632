#include "support/log_file.h"

#include <QDate>
#include <QLocale>

#include "app/context.h"
#include "platform/text_file.h"
#include "support/report_error.h"
#include "support/text_functions.h"

namespace quorvane {

namespace {

void WriteLog(AppContext& context, const QString& method, const QString& LogName,
              const QString& FileBody, WriteMode mode) {
    if (LogName.isEmpty()) return;
    if (const auto error = WriteTextFile(LogName, FileBody, mode, TextEncoding::Utf8,
                                         /*ownerOnly=*/true)) {
        ReportError(context, error->number, error->description,
                    {"ModuleQuorvane", method, "LogName As String, FileBody As String",
                     LogName + ", N/A", "Creating Log File"});
    }
}

}  // namespace

void CreateLogFile(AppContext& context, const QString& LogName, const QString& FileBody) {
    WriteLog(context, "CreateLogFile", LogName, FileBody, WriteMode::Replace);
}

void AppendToLogFile(AppContext& context, const QString& LogName, const QString& FileBody) {
    WriteLog(context, "AppendToLogFile", LogName, FileBody, WriteMode::Append);
}

void AppendToCurrentLog(AppContext& context, const QString& text) {
    AppendToLogFile(context, context.CurrentLogFile, text);
}

void MakeLogFile(AppContext& context, const QString& LogType, const QString& projectListText) {
    const QString logsFolder = ProgramPath(context, "Logs");
    if (const auto error = EnsureFolder(logsFolder, /*ownerOnly=*/true)) {
        ReportError(context, error->number, error->description,
                    {"FormMain", "MakeLogFile", "LogType As String", LogType, ""});
    }
    // The project name becomes one file name: a name like "../x" must not leave the folder.
    context.CurrentLogFile =
        logsFolder + '/' + SafeFileName(projectListText + "_" + LogType + "_Log.txt");

    const QDate today = QDate::currentDate();
    const QString heading =
        "Documentation for project " + context.CurrentProject.ProjectName + " generated " +
        QLocale::system().toString(today, QStringLiteral("d MMMM yyyy")) + " by " +
        context.AppTitle + " " + QString::number(QUORVANE_VERSION_MAJOR) + "." +
        QString::number(QUORVANE_VERSION_MINOR) + "\r\n\r\n";
    CreateLogFile(context, context.CurrentLogFile, heading);
}

}  // namespace quorvane
