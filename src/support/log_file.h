#pragma once

#include <QString>

namespace quorvane {

class Reporter;

// Creates LogName (replacing it) holding FileBody. Nothing happens when LogName is empty;
// a failed write is reported through ReportError.
void CreateLogFile(Reporter& reporter, const QString& LogName, const QString& FileBody);

// Appends FileBody to LogName, creating it when missing. Nothing happens when LogName is empty.
void AppendToLogFile(Reporter& reporter, const QString& LogName, const QString& FileBody);

// Appends to the current run's log file (the caller writes the line end).
void AppendToCurrentLog(Reporter& reporter, const QString& text);

// Starts the log file of a run ("DataExtraction", "DocGeneration") for the project whose name
// the project list shows (projectName heads the log), and makes it current.
void MakeLogFile(Reporter& reporter, const QString& LogType, const QString& projectListText,
                 const QString& projectName);

}  // namespace quorvane
