// The connection editor's "Test Connection" against the private server, a wrong login, a closed
// port and a server that never answers.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>

#include "app/commands/connections.h"
#include "integration/test_server.h"

namespace quorvane {
namespace {

using testing::TestServer;

const QString kServerHint =
    "Please check that the database server name, username and password are correct.";

// Listens on an ephemeral loopback port and never accepts or answers, as a hung server would.
class SilentListener {
  public:
    SilentListener() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        if (socket_ >= 0 && ::bind(socket_, raw, length) == 0 && ::listen(socket_, 4) == 0 &&
            ::getsockname(socket_, raw, &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~SilentListener() {
        if (socket_ >= 0) ::close(socket_);
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int port() const { return port_; }  // 0 when the socket could not be set up

  private:
    int socket_;
    int port_ = 0;
};

class TestConnectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto found = TestServer::fromEnvironment();
        ASSERT_TRUE(found) << testing::kNoTestServer;
        server_ = *found;
    }

    TestServer server_;
};

TEST_F(TestConnectionTest, ReachableServerIsTotallySuccessful) {
    const ConnectionTestResult result = TestConnection(server_.connectionString(), false);
    EXPECT_TRUE(result.opened) << result.message.toStdString();
    EXPECT_EQ(result.icon, MessageIcon::Information);
    EXPECT_TRUE(result.message.startsWith("Connection string: \r\n"));
    EXPECT_TRUE(result.message.endsWith("\r\n\r\nConnection test totally successful!"));
    ASSERT_FALSE(server_.password.isEmpty());
    EXPECT_FALSE(result.message.contains(server_.password)) << result.message.toStdString();
}

TEST_F(TestConnectionTest, FailuresShowTheDriverMessageAndTheHint) {
    const QString wrongPassword = server_.password + "-wrong";
    const struct {
        const char* what;
        QString connectionString;
        bool usesOwnString;
        const char* messagePart;
        QString hint;
    } cases[] = {
        {"wrong password",
         TestServer::connectionString(server_.server, "mysql", server_.user, wrongPassword), false,
         "Access denied", kServerHint},
        // Nothing listens there: the connection is refused at once.
        {"closed port",
         TestServer::connectionString("127.0.0.3", "mysql", server_.user, wrongPassword), false,
         "Can't connect", kServerHint},
        {"own string",
         TestServer::connectionString(server_.server, "mysql", server_.user, wrongPassword), true,
         "Access denied", "Please check that the connection string is correct."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ConnectionTestResult result = TestConnection(c.connectionString, c.usesOwnString);
        const std::string shown = result.message.toStdString();
        EXPECT_FALSE(result.opened);
        EXPECT_EQ(result.icon, MessageIcon::Error);
        EXPECT_TRUE(result.message.contains(
            "Cannot open the MySQL database due to the following: \r\n\r\n  "))
            << shown;
        EXPECT_TRUE(result.message.contains(c.messagePart)) << shown;
        EXPECT_TRUE(result.message.endsWith("\r\n\r\n" + c.hint)) << shown;
        EXPECT_FALSE(result.message.contains(wrongPassword)) << shown;
    }
}

TEST(TestConnectionTimeout, SilentServerGivesUpAfterTheConnectTimeout) {
    SilentListener silent;
    ASSERT_NE(silent.port(), 0);
    QElapsedTimer clock;
    clock.start();
    const ConnectionTestResult result = TestConnection(
        QStringLiteral("Driver={MySQL ODBC 5.1 Driver};Server=127.0.0.1;Port=%1;Database=mysql;"
                       "User=u;Password=p;Option=3;")
            .arg(silent.port()),
        true);
    const qint64 elapsedMs = clock.elapsed();
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(result.icon, MessageIcon::Error);
    EXPECT_TRUE(result.message.endsWith("Please check that the connection string is correct."));
    EXPECT_LT(elapsedMs, 8000);
}

}  // namespace
}  // namespace quorvane
