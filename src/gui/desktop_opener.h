#pragma once

#include <QUrl>

namespace quorvane {

// Hands a folder, a file or a web address to the desktop's default program for it. The main
// window owns one and shares it with the windows it opens; tests give the window one that only
// records, so that no test opens anything or reaches the network.
class DesktopOpener {
  public:
    virtual ~DesktopOpener() = default;
    // False when the desktop could not hand it to any program.
    virtual bool open(const QUrl& target) = 0;
};

// The desktop's own handlers (through Qt's desktop services).
class SystemDesktopOpener : public DesktopOpener {
  public:
    bool open(const QUrl& target) override;
};

}  // namespace quorvane
