/*
 * Advances progress and makes repaint callbacks, both yielding through the display's
 * processEvents.
 */
#include "support/display.h"

namespace quorvane {

void IncrementProgress(Display& display, qint32 n) {
    const double next = display.progressValue() + n;
    if (next <= display.progressMaximum()) {
        display.setProgressValue(next);
    }
    display.processEvents();
}

std::function<void()> RepaintCallback(Display& display) {
    // An empty function makes CallWhileWaiting run its call in place.
    if (!display.processesEvents()) return {};
    return [&display] { display.processEvents(); };
}

}  // namespace quorvane
