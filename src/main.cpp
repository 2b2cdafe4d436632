#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <memory>

#include "cli/command_line.h"
#include "gui/form_main.h"

namespace {

// Without a display QApplication aborts with a message about Qt platform plugins, which does
// not tell a user on a server what to do. QT_QPA_PLATFORM set means the user chose a platform
// (offscreen, vnc, ...) and knows what they are doing.
bool HasWindowPlatform() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

}  // namespace

// Without arguments Quorvane opens its window; with arguments it runs one headless command.
int main(int argc, char* argv[]) {
    if (argc > 1) {
        QCoreApplication app(argc, argv);
        return quorvane::RunCommandLine(QCoreApplication::arguments().mid(1));
    }
    if (!HasWindowPlatform()) {
        QTextStream(stderr) << "quorvane: there is no display to open the window on (neither "
                               "DISPLAY nor WAYLAND_DISPLAY is set).\n"
                               "Run a command instead: quorvane --help lists them.\n";
        return 1;
    }
    QApplication app(argc, argv);
    quorvane::FormMain window;
    window.show();
    return QApplication::exec();
}
