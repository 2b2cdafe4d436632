#pragma once

#include <QTextStream>

#include "support/display.h"

namespace quorvane {

// The command line's display: status and progress go to stderr as plain lines, questions are
// answered by a flag the caller sets (there is nobody to ask). Progress is printed in steps of
// 10%, each step once and only forwards, starting at 0% when the run sizes its progress bar:
// a run shows 0% to 100% once, however often it resets or resizes the bar.
class CliDisplay : public Display {
  public:
    CliDisplay();

    void updateStatus(const QString& statusMessage) override;
    void updateCurrentItem(const QString& currentItem) override;
    double progressValue() const override { return value_; }
    double progressMaximum() const override { return maximum_; }
    void setProgressMaximum(double maximum) override;
    void setProgressValue(double value) override;
    // Ends a run's progress at 100%, which a run whose count was high never reaches by itself.
    void finishProgress();
    void appendError(const QString& message) override;
    void clearErrors() override { errorCount_ = 0; }
    void showMessage(const QString& title, const QString& text, MessageIcon icon) override;
    bool askOkCancel(const QString& title, const QString& text) override;

    void setAnswer(bool ok) { answer_ = ok; }
    int errorCount() const { return errorCount_; }

  private:
    void printProgress(int percent);
    QTextStream err_;
    bool answer_ = false;
    double value_ = 0;
    double maximum_ = 0;
    // The last "Progress: N%" printed; -1 before the first.
    int lastPercent_ = -1;
    int errorCount_ = 0;
    QString lastError_;
};

}  // namespace quorvane
