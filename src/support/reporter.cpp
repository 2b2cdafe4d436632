#include "support/reporter.h"

#include <QDir>

#include "platform/text_file.h"

namespace quorvane {

Reporter::Reporter(QString programFolder, Display& display)
    : programFolder_(QDir::cleanPath(std::move(programFolder))), display_(&display) {}

Reporter::~Reporter() = default;

void Reporter::beginRun(const QString& logFile) {
    // The held-open file is closed only when the path changes, so a run that begins again on the
    // same log keeps writing through the file it already has open.
    if (openLogFile_ && openLogFile_->path() != logFile) openLogFile_.reset();
    currentLogFile_ = logFile;
    errors_.clear();
}

}  // namespace quorvane
