#pragma once

#include <QString>
#include <functional>

#include "common/recording_display.h"

namespace quorvane::testing {

// Records like its base and calls a hook for every current item shown and every yield to window
// events: a test's way to act at a chosen point of a run, or to watch how often it yields.
class WatchingDisplay : public RecordingDisplay {
  public:
    void updateCurrentItem(const QString& currentItem) override {
        RecordingDisplay::updateCurrentItem(currentItem);
        if (onItem) onItem(currentItem);
    }
    void processEvents() override {
        RecordingDisplay::processEvents();
        if (onYield) onYield();
    }
    std::function<void(const QString&)> onItem;
    std::function<void()> onYield;
};

}  // namespace quorvane::testing
