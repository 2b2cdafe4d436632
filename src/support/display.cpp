#include "support/display.h"

namespace quorvane {

void IncrementProgress(Display& display, qint32 n) {
    const double next = display.progressValue() + n;
    if (next <= display.progressMaximum()) {
        display.setProgressValue(next);
    }
    display.processEvents();
}

}  // namespace quorvane
