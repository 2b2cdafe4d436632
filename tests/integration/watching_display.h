#pragma once

#include <QString>
#include <functional>

#include "common/recording_display.h"

namespace quorvane::testing {

// Records like its base and calls a hook for every current item shown: a test's way to act at
// a chosen point of a run.
class WatchingDisplay : public RecordingDisplay {
  public:
    void updateCurrentItem(const QString& currentItem) override {
        RecordingDisplay::updateCurrentItem(currentItem);
        if (onItem) onItem(currentItem);
    }
    std::function<void(const QString&)> onItem;
};

}  // namespace quorvane::testing
