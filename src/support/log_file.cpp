#include "support/log_file.h"

#include <QDate>
#include <QLocale>

#include "app/context.h"
#include "platform/text_file.h"
#include "support/report_error.h"
#include "support/text_functions.h"
#include "support/visible_text.h"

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
    std::unique_ptr<TextFile>& open = context.openLogFile();
    if (open && open->path() == LogName) open.reset();
    WriteLog(context, "CreateLogFile", LogName, FileBody, WriteMode::Replace);
}

void AppendToLogFile(AppContext& context, const QString& LogName, const QString& FileBody) {
    if (LogName.isEmpty()) return;
    if (LogName != context.CurrentLogFile) {
        WriteLog(context, "AppendToLogFile", LogName, FileBody, WriteMode::Append);
        return;
    }
    // A run writes tens of thousands of lines: its log stays open between them. Every line is
    // written through at once, so the log can be read while the run goes on.
    std::unique_ptr<TextFile>& open = context.openLogFile();
    FileError error;
    if (!open || open->path() != LogName) {
        open = TextFile::open(LogName, WriteMode::Append, /*ownerOnly=*/true, error);
    }
    std::optional<FileError> failed = open ? open->write(FileBody, TextEncoding::Utf8) : error;
    if (failed) {
        open.reset();
        ReportError(context, failed->number, failed->description,
                    {"ModuleQuorvane", "AppendToLogFile", "LogName As String, FileBody As String",
                     LogName + ", N/A", "Creating Log File"});
    }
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
        "Documentation for project " +
        VisibleControlCharacters(context.CurrentProject.ProjectName) + " generated " +
        QLocale::system().toString(today, QStringLiteral("d MMMM yyyy")) + " by " +
        context.AppTitle + " " + QString::number(QUORVANE_VERSION_MAJOR) + "." +
        QString::number(QUORVANE_VERSION_MINOR) + "\r\n\r\n";
    CreateLogFile(context, context.CurrentLogFile, heading);
}

}  // namespace quorvane
