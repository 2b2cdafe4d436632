/*
 * Forwards every open request unchanged to Qt's desktop services.
 */
#include "gui/desktop_opener.h"

#include <QDesktopServices>

namespace quorvane {

bool SystemDesktopOpener::open(const QUrl& target) { return QDesktopServices::openUrl(target); }

}  // namespace quorvane
