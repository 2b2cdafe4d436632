#pragma once

#include <sys/types.h>
#include <QString>
#include <QTemporaryDir>

#include "integration/test_server.h"

namespace quorvane::testing {

// A private server of one test's own, started with scripts/test-server on another loopback
// address than the shared one (with the same fixtures and login), for tests that stop it. It
// is stopped and its folder removed with the object at the latest.
class ScratchServer {
  public:
    // address: a loopback address nothing else listens on at port 3306.
    explicit ScratchServer(QString address);
    ~ScratchServer();
    ScratchServer(const ScratchServer&) = delete;
    ScratchServer& operator=(const ScratchServer&) = delete;

    // Starts the server. On failure returns false and sets why.
    bool start(QString& why);
    // Runs SQL as root over the socket; false (with the client's messages in why) on failure.
    bool run(const QString& sql, QString& why);
    // Ends the server at once, as a crash or a pulled plug would.
    void kill();
    // Stops the server's process where it is (SIGSTOP), as a machine that hangs would: its
    // connections stay open and answer nothing. thaw() lets it go on (SIGCONT); the server is
    // thawed before it is stopped for good.
    void freeze();
    void thaw();

    // The login the script created.
    const TestServer& login() const { return login_; }

  private:
    // The server's process id, 0 when it is not known.
    pid_t pid() const;

    QString address_;
    QTemporaryDir dir_;
    TestServer login_;
};

}  // namespace quorvane::testing
