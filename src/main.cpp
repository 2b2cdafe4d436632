#include <QApplication>
#include <QCoreApplication>
#include <memory>

#include "cli/command_line.h"
#include "gui/form_main.h"

// Without arguments Quorvane opens its window; with arguments it runs one headless command.
int main(int argc, char* argv[]) {
    if (argc > 1) {
        QCoreApplication app(argc, argv);
        return quorvane::RunCommandLine(QCoreApplication::arguments().mid(1));
    }
    QApplication app(argc, argv);
    quorvane::FormMain window;
    window.show();
    return QApplication::exec();
}
