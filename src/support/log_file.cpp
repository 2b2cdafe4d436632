#include "support/log_file.h"

#include <QDate>
#include <QLocale>

#include "platform/text_file.h"
#include "support/product.h"
#include "support/report_error.h"
#include "support/reporter.h"
#include "support/text_functions.h"
#include "support/visible_text.h"

namespace quorvane {

namespace {

void WriteLog(Reporter& reporter, const QString& method, const QString& LogName,
              const QString& FileBody, WriteMode mode) {
    if (LogName.isEmpty()) return;
    if (const auto error = WriteTextFile(LogName, FileBody, mode, TextEncoding::Utf8,
                                         /*ownerOnly=*/true)) {
        ReportError(reporter, error->number, error->description,
                    {"ModuleQuorvane", method, "LogName As String, FileBody As String",
                     LogName + ", N/A", "Creating Log File"});
    }
}

}  // namespace

void CreateLogFile(Reporter& reporter, const QString& LogName, const QString& FileBody) {
    std::unique_ptr<TextFile>& open = reporter.openLogFile();
    if (open && open->path() == LogName) open.reset();
    WriteLog(reporter, "CreateLogFile", LogName, FileBody, WriteMode::Replace);
}

void AppendToLogFile(Reporter& reporter, const QString& LogName, const QString& FileBody) {
    if (LogName.isEmpty()) return;
    if (LogName != reporter.currentLogFile()) {
        WriteLog(reporter, "AppendToLogFile", LogName, FileBody, WriteMode::Append);
        return;
    }
    // A run writes tens of thousands of lines: its log stays open between them. Every line is
    // written through at once, so the log can be read while the run goes on.
    std::unique_ptr<TextFile>& open = reporter.openLogFile();
    FileError error;
    if (!open || open->path() != LogName) {
        open = TextFile::open(LogName, WriteMode::Append, /*ownerOnly=*/true, error);
    }
    std::optional<FileError> failed = open ? open->write(FileBody, TextEncoding::Utf8) : error;
    if (failed) {
        open.reset();
        ReportError(reporter, failed->number, failed->description,
                    {"ModuleQuorvane", "AppendToLogFile", "LogName As String, FileBody As String",
                     LogName + ", N/A", "Creating Log File"});
    }
}

void AppendToCurrentLog(Reporter& reporter, const QString& text) {
    AppendToLogFile(reporter, reporter.currentLogFile(), text);
}

void MakeLogFile(Reporter& reporter, const QString& LogType, const QString& projectListText,
                 const QString& projectName) {
    const QString logsFolder = reporter.programPath("Logs");
    if (const auto error = EnsureFolder(logsFolder, /*ownerOnly=*/true)) {
        ReportError(reporter, error->number, error->description,
                    {"FormMain", "MakeLogFile", "LogType As String", LogType, ""});
    }
    // The project name becomes one file name: a name like "../x" must not leave the folder.
    // The extension stays outside, as a made-safe name may end in a suffix.
    reporter.beginRun(logsFolder + '/' + SafeFileName(projectListText + "_" + LogType + "_Log") +
                      ".txt");

    const QDate today = QDate::currentDate();
    const QString heading = "Documentation for project " + VisibleControlCharacters(projectName) +
                            " generated " +
                            QLocale::system().toString(today, QStringLiteral("d MMMM yyyy")) +
                            " by " + kAppTitle + " " + QString::number(QUORVANE_VERSION_MAJOR) +
                            "." + QString::number(QUORVANE_VERSION_MINOR) + "\r\n\r\n";
    CreateLogFile(reporter, reporter.currentLogFile(), heading);
}

}  // namespace quorvane
