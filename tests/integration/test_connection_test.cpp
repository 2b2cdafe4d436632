// The connection editor's "Test Connection" against the private server, a wrong login, a closed
// port and a server that never answers.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "commands/connections.h"
#include "integration/silent_port.h"
#include "integration/test_server.h"

namespace quorvane {
namespace {

using testing::TestServer;

// This hint ends every failure message for a connection string built from server, user and
// password, the cases where usesOwnString is false.
const QString kServerHint =
    "Please check that the database server name, username and password are correct.";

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
    // Passing false treats the string as the editor's own build rather than one the user typed,
    // which decides the hint shown on failure.
    const ConnectionTestResult result = TestConnection(server_.connectionString(), false);
    EXPECT_TRUE(result.opened) << result.message.toStdString();
    EXPECT_EQ(result.icon, MessageIcon::Information);
    EXPECT_TRUE(result.message.startsWith("Connection string: \r\n"));
    EXPECT_TRUE(result.message.endsWith("\r\n\r\nConnection test totally successful!"));
    // An empty password would make contains() true for any message, so the check below only means
    // something with a password set.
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
    // SCOPED_TRACE names the case in every failure raised inside the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ConnectionTestResult result = TestConnection(c.connectionString, c.usesOwnString);
        const std::string shown = result.message.toStdString();
        EXPECT_FALSE(result.opened);
        EXPECT_EQ(result.icon, MessageIcon::Error);
        // Each failure message starts with the open failure and the driver's text, then ends with
        // the hint chosen by usesOwnString.
        EXPECT_TRUE(result.message.contains(
            "Cannot open the MySQL database due to the following: \r\n\r\n  "))
            << shown;
        EXPECT_TRUE(result.message.contains(c.messagePart)) << shown;
        EXPECT_TRUE(result.message.endsWith("\r\n\r\n" + c.hint)) << shown;
        // The wrong password must never be echoed back in the message.
        EXPECT_FALSE(result.message.contains(wrongPassword)) << shown;
    }
}

// This is a plain TEST because no server is needed. The 8 s bound shows that TestConnection gives
// up on a port that accepts connections but never answers, instead of waiting on it.
TEST(TestConnectionTimeout, SilentServerGivesUpAfterTheConnectTimeout) {
    testing::SilentPort silent;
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
    // The string is passed as the user's own, so the hint asks them to check the connection
    // string.
    EXPECT_TRUE(result.message.endsWith("Please check that the connection string is correct."));
    EXPECT_LT(elapsedMs, 8000);
}

}  // namespace
}  // namespace quorvane
