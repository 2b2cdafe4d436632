#include "cli/cli_display.h"

#include <algorithm>
#include <cstdio>

namespace quorvane {

CliDisplay::CliDisplay() : err_(stderr) {}

void CliDisplay::updateStatus(const QString& statusMessage) {
    err_ << statusMessage.trimmed() << Qt::endl;
}

// Every column passes through the current item: too many lines for a terminal or a CI log.
// The status lines and the progress percentage tell how far a run is.
void CliDisplay::updateCurrentItem(const QString&) {}

void CliDisplay::setProgressMaximum(double maximum) {
    maximum_ = maximum;
    setProgressValue(value_);
}

void CliDisplay::setProgressValue(double value) {
    value_ = value;
    if (maximum_ <= 0) return;
    const double reached = std::clamp(100.0 * value_ / maximum_, 0.0, 100.0);
    printProgress(static_cast<int>(reached) / 10 * 10);
}

void CliDisplay::finishProgress() {
    printProgress(0);
    printProgress(100);
}

void CliDisplay::printProgress(int percent) {
    if (percent <= lastPercent_) return;
    err_ << "Progress: " << percent << "%" << Qt::endl;
    lastPercent_ = percent;
}

void CliDisplay::appendError(const QString& message) {
    ++errorCount_;
    lastError_ = message.trimmed();
    err_ << lastError_ << Qt::endl;
}

void CliDisplay::showMessage(const QString& title, const QString& text, MessageIcon icon) {
    // A reported error shows its text in the errors box and then in a message box: print it once.
    if (icon == MessageIcon::Error && text.trimmed() == lastError_) return;
    if (!text.isEmpty()) err_ << title << ": " << text.trimmed() << Qt::endl;
}

bool CliDisplay::askOkCancel(const QString& title, const QString& text) {
    err_ << title << ": " << text.trimmed() << " -> " << (answer_ ? "OK" : "Cancel") << Qt::endl;
    return answer_;
}

}  // namespace quorvane
