#pragma once

#include <QString>
#include <functional>

namespace quorvane {

enum class MessageIcon { Information, Warning, Error, Question };

// The display services the core reports its work through. The main window implements them
// with its controls, the command line with stderr, the tests with a recorder; the core never
// touches a widget.
class Display {
  public:
    virtual ~Display() = default;

    // Replace the activity text / current item text; repaint at once without yielding.
    virtual void updateStatus(const QString& statusMessage) = 0;
    virtual void updateCurrentItem(const QString& currentItem) = 0;

    virtual double progressValue() const = 0;
    virtual double progressMaximum() const = 0;
    virtual void setProgressMaximum(double maximum) = 0;
    virtual void setProgressValue(double value) = 0;
    // Lets pending window events run; the only place long work yields.
    virtual void processEvents() {}
    // Whether processEvents has anything to let through. A wait on a server moves to a thread
    // of its own only for a display that does, so that the command line pays nothing for it.
    virtual bool processesEvents() const { return false; }

    // The errors box: append a message and keep the newest one in view.
    virtual void appendError(const QString& message) = 0;
    virtual void clearErrors() = 0;

    // Modal message box with an OK button.
    virtual void showMessage(const QString& title, const QString& text, MessageIcon icon) = 0;
    // Modal OK/Cancel question; true for OK.
    virtual bool askOkCancel(const QString& title, const QString& text) = 0;
};

// Advances the progress bar by n unless that would pass its maximum (then the value stays as it
// is, it is not clamped), then yields once to pending events.
void IncrementProgress(Display& display, qint32 n);

// display.processEvents as a callback for long work to call while it waits or reads; none for a
// display that has no events to let through, so that the command line pays nothing for it.
std::function<void()> RepaintCallback(Display& display);

// Lets the window repaint every so many steps of a long loop that moves no progress bar.
class PeriodicYield {
  public:
    explicit PeriodicYield(Display& display, qint64 every = 1024)
        : display_(display), every_(every) {}
    void step() {
        if (++steps_ % every_ == 0) display_.processEvents();
    }

  private:
    Display& display_;
    qint64 every_;
    qint64 steps_ = 0;
};

}  // namespace quorvane
