#pragma once

// A display for the benches: nothing shown, errors to stderr, progress kept for those that
// read it back.

#include <QString>
#include <QTextStream>

#include "support/display.h"

namespace {

class SilentDisplay : public quorvane::Display {
  public:
    void updateStatus(const QString&) override {}
    void updateCurrentItem(const QString&) override {}
    double progressValue() const override { return value_; }
    double progressMaximum() const override { return maximum_; }
    void setProgressMaximum(double maximum) override { maximum_ = maximum; }
    void setProgressValue(double value) override { value_ = value; }
    void appendError(const QString& message) override { QTextStream(stderr) << message; }
    void clearErrors() override {}
    void showMessage(const QString&, const QString&, quorvane::MessageIcon) override {}
    bool askOkCancel(const QString&, const QString&) override { return false; }

  private:
    double value_ = 0;
    double maximum_ = 100;
};

}  // namespace
