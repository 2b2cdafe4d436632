/*
 * Drives a private MariaDB server through the test-server script. start() has the script launch
 * the server in the temporary folder, then sources the env file the script wrote to learn the
 * login. run() feeds SQL to the mariadb client as root over the folder's socket, and kill, freeze
 * and thaw signal the process whose id the pid file holds. The destructor thaws the server before
 * asking the script to stop it, because a process halted by SIGSTOP cannot act on a stop.
 */
#include "integration/scratch_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>

namespace quorvane::testing {

namespace {

constexpr int kScriptMilliseconds = 60000;

// scripts/test-server of the source tree this test was built from.
QString TestServerScript() {
    // The path is resolved from this source file's own location at build time, so the tests find
    // the script without any configured path.
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../../scripts/test-server");
}

// Runs a program to its end; true when it exits with 0. Its output goes to `output`.
bool RunProgram(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment, const QByteArray& input, QString& output) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // Merging the channels puts the program's error messages into output, which callers pass back
    // as why.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(kScriptMilliseconds);
    output = QString::fromUtf8(process.readAll());
    // A program still running after 60 s is killed and counts as a failure, though whatever it
    // printed so far is still returned.
    if (!finished) process.kill();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace

ScratchServer::ScratchServer(QString address) : address_(std::move(address)) {}

ScratchServer::~ScratchServer() {
    thaw();
    QString ignored;
    RunProgram("bash", {TestServerScript(), "stop", dir_.path()},
               QProcessEnvironment::systemEnvironment(), {}, ignored);
}

bool ScratchServer::start(QString& why) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVANE_TEST_ADDRESS", address_);
    if (!dir_.isValid() ||
        !RunProgram("bash", {TestServerScript(), "start", dir_.path()}, environment, {}, why)) {
        return false;
    }
    // The login as the script wrote it down for the shell.
    QString lines;
    // The env file is shell syntax, so bash sources it and prints the three variables one per
    // line. A missing line becomes empty text through value().
    if (!RunProgram("bash",
                    {"-c",
                     "source \"$1\" && printf '%s\\n' \"$QUORVANE_TEST_SERVER\" "
                     "\"$QUORVANE_TEST_USER\" \"$QUORVANE_TEST_PASSWORD\"",
                     "bash", dir_.filePath("env")},
                    environment, {}, lines)) {
        why = lines;
        return false;
    }
    const QStringList values = lines.split('\n');
    login_ = TestServer{values.value(0), values.value(1), values.value(2)};
    return true;
}

bool ScratchServer::run(const QString& sql, QString& why) {
    return RunProgram("mariadb",
                      {"--no-defaults", "--socket=" + dir_.filePath("mariadbd.sock"), "-uroot",
                       "--default-character-set=utf8mb4"},
                      QProcessEnvironment::systemEnvironment(), sql.toUtf8(), why);
}

pid_t ScratchServer::pid() const {
    QFile pidFile(dir_.filePath("mariadbd.pid"));
    if (!pidFile.open(QIODevice::ReadOnly)) return 0;
    // A missing, unreadable or non-numeric pid file gives 0, which kill, freeze and thaw all take
    // to mean there is no process to signal.
    const pid_t pid = static_cast<pid_t>(pidFile.readAll().trimmed().toLongLong());
    return pid > 0 ? pid : 0;
}

void ScratchServer::kill() {
    const pid_t pid = this->pid();
    if (pid == 0 || ::kill(pid, SIGKILL) != 0) return;
    // Signal 0 only probes whether the process still exists. Polling every 10 ms makes kill()
    // return once the server is gone, or after about 60 s.
    for (int waited = 0; ::kill(pid, 0) == 0 && waited < kScriptMilliseconds; waited += 10) {
        QThread::msleep(10);
    }
}

void ScratchServer::freeze() {
    if (const pid_t pid = this->pid()) ::kill(pid, SIGSTOP);
}

void ScratchServer::thaw() {
    if (const pid_t pid = this->pid()) ::kill(pid, SIGCONT);
}

}  // namespace quorvane::testing
