#pragma once

#include <QString>

namespace quorvane {

class AppContext;

// Creates LogName (replacing it) holding FileBody. Nothing happens when LogName is empty;
// a failed write is reported through ReportError.
void CreateLogFile(AppContext& context, const QString& LogName, const QString& FileBody);

// Appends FileBody to LogName, creating it when missing. Nothing happens when LogName is empty.
void AppendToLogFile(AppContext& context, const QString& LogName, const QString& FileBody);

// Appends to the current run's log file (the caller writes the line end).
void AppendToCurrentLog(AppContext& context, const QString& text);

// Starts the log file of a run ("DataExtraction", "DocGeneration") for the project whose name
// the project list shows, and makes it current.
void MakeLogFile(AppContext& context, const QString& LogType, const QString& projectListText);

}  // namespace quorvane
