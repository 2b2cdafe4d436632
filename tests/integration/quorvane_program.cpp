/*
 * Runs this build's quorvane executable as a child process with QUORVANE_HOME pointing at the
 * test's folder. It writes the given input and closes standard input, waits up to two minutes, and
 * returns the exit code and both outputs decoded as UTF-8.
 */
#include "integration/quorvane_program.h"

#include <gtest/gtest.h>
#include <QProcess>

namespace quorvane::testing {

namespace {

constexpr int kRunMilliseconds = 120000;

}  // namespace

ProgramRun RunQuorvane(const QString& home, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUORVANE_HOME", home);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUORVANE_BINARY), arguments);
    EXPECT_TRUE(process.waitForStarted()) << QStringLiteral(QUORVANE_BINARY).toStdString();
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(kRunMilliseconds)) << arguments.join(' ').toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace quorvane::testing
