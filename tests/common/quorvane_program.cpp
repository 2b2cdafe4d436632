/*
 * Starts the quorvane executable of this build as a child process with a prepared environment,
 * writes the given bytes to its standard input and collects its exit code and both output streams
 * once it ends. A failed start or finish is a non-fatal test failure, so the run still returns
 * whatever the process produced.
 */
#include "common/quorvane_program.h"

#include <gtest/gtest.h>
#include <QProcess>

namespace quorvane::testing {

namespace {

// Two minutes; a run still going after this fails the test, and the output read up to then is
// returned.
constexpr int kRunMilliseconds = 120000;

}  // namespace

ProgramRun RunQuorvane(const QString& home, const QStringList& arguments, const QByteArray& input,
                       const QString& path) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUORVANE_HOME", home);
    // Headless, as on a server: the commands need no display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    if (!path.isNull()) env.insert("PATH", path);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUORVANE_BINARY), arguments);
    EXPECT_TRUE(process.waitForStarted()) << QStringLiteral(QUORVANE_BINARY).toStdString();
    process.write(input);
    // Closing the write channel gives the program end of input, so a command that reads standard
    // input stops waiting once the given bytes are used up.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(kRunMilliseconds)) << arguments.join(' ').toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace quorvane::testing
