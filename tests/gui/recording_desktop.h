#pragma once

#include <QList>
#include <QUrl>

#include "gui/desktop_opener.h"

namespace quorvane::testing {

// A desktop that opens nothing and remembers what it was asked to open.
class RecordingDesktop : public DesktopOpener {
  public:
    bool open(const QUrl& target) override {
        opened.append(target);
        return answer;
    }

    QList<QUrl> opened;
    // What the desktop says: false as when no program takes the target.
    bool answer = true;
};

}  // namespace quorvane::testing
