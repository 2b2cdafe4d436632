// The ODBC access layer against the private MariaDB server, through the driver alias the
// connection strings name.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QList>

#include "integration/silent_port.h"
#include "integration/test_server.h"
#include "platform/odbc_connection.h"

namespace quorvane {
namespace {

using testing::TestServer;

// Seconds handed to OdbcConnection::open; the connect time-out limits how long a case that cannot
// reach a server may wait.
constexpr int kConnectTimeout = 5;
constexpr int kCommandTimeout = 30;

// Puts each diagnostic's state, native error and message on a line of its own for assertion
// messages; an empty list gives an empty string.
std::string Describe(const OdbcErrors& errors) {
    std::string text;
    for (const OdbcError& error : errors) {
        text += QStringLiteral("%1 %2 %3\n")
                    .arg(error.state)
                    .arg(error.nativeError)
                    .arg(error.message)
                    .toStdString();
    }
    return text;
}

class OdbcDriverTest : public ::testing::Test {
  protected:
    // Every test of this fixture needs the server the environment names; without it the assertion
    // fails and the test stops here.
    void SetUp() override {
        const auto found = TestServer::fromEnvironment();
        ASSERT_TRUE(found) << testing::kNoTestServer;
        server_ = *found;
    }

    // An ASSERT inside a helper only returns from the helper, so the caller goes on after a failed
    // connect. A successful open must also leave no diagnostics behind.
    void connect(OdbcConnection& connection, int commandTimeout = kCommandTimeout) {
        ASSERT_TRUE(connection.open(server_.connectionString(), kConnectTimeout, commandTimeout))
            << Describe(connection.errors());
        ASSERT_TRUE(connection.isOpen());
        ASSERT_TRUE(connection.errors().isEmpty());
    }

    // The single value of a one-row, one-column query.
    QString single(OdbcConnection& connection, const QString& sql) {
        // EXPECT is used because the helper returns a value; past the last row field() reads as
        // null, so an empty result comes back as empty text.
        OdbcRecordSet rows = connection.execute(sql);
        EXPECT_TRUE(rows.isOpen()) << sql.toStdString() << "\n" << Describe(connection.errors());
        EXPECT_FALSE(rows.eof());
        return rows.field(0).toText();
    }

    TestServer server_;
};

TEST_F(OdbcDriverTest, ConnectsWithPasswordHoldingQuotesAndBlanks) {
    // The password must hold an apostrophe, a double quote and a blank, so that a successful login
    // proves the connection string carried all three intact.
    ASSERT_TRUE(server_.password.contains(u'\'') && server_.password.contains(u'"') &&
                server_.password.contains(u' '))
        << "the test user's password should exercise the unquoted connection string";
    OdbcConnection connection;
    connect(connection);
    // CURRENT_USER() gives the account the server matched, so this also checks that the login
    // arrived from 127.0.0.1.
    EXPECT_EQ(single(connection, "SELECT CURRENT_USER()").toStdString(),
              (server_.user + "@127.0.0.1").toStdString());
}

TEST_F(OdbcDriverTest, ReadsFieldsByNameInAnyCaseAndByPosition) {
    OdbcConnection connection;
    connect(connection);
    OdbcRecordSet rows = connection.execute(
        QStringLiteral("SELECT 'Γειά 你好' AS greeting, 42 AS n, NULL AS Nothing"));
    ASSERT_TRUE(rows.isOpen()) << Describe(connection.errors());
    ASSERT_FALSE(rows.eof());
    ASSERT_EQ(rows.fieldCount(), 3);
    EXPECT_EQ(rows.fieldName(0).toStdString(), "greeting");
    EXPECT_EQ(rows.fieldName(2).toStdString(), "Nothing");  // the label as written, not folded
    // An index past the last column gives an empty name rather than failing.
    EXPECT_EQ(rows.fieldName(3).toStdString(), "");

    const struct {
        const char* name;
        int index;
    } lookups[] = {{"greeting", 0}, {"GREETING", 0}, {"Greeting", 0}, {"n", 1},
                   {"N", 1},        {"nothing", 2},  {"NOTHING", 2},  {"missing", -1}};
    // Name lookup ignores case, so "GREETING" and "Greeting" both find column 0, and an unknown
    // name gives -1.
    for (const auto& lookup : lookups) {
        EXPECT_EQ(rows.fieldIndex(lookup.name), lookup.index) << lookup.name;
    }

    EXPECT_EQ(rows.field("GREETING").toText().toStdString(), "Γειά 你好");
    EXPECT_EQ(rows.field(0).toText().toStdString(), "Γειά 你好");
    EXPECT_FALSE(rows.field(0).isNull());
    EXPECT_EQ(rows.field("n").toInt(), 42);
    EXPECT_EQ(rows.field(1).toText().toStdString(), "42");
    EXPECT_TRUE(rows.field("nothing").isNull());
    EXPECT_EQ(rows.field(2).toText().toStdString(), "");
    // A missing name or an out-of-range index reads as null, just like a real Null does.
    EXPECT_TRUE(rows.field("missing").isNull());
    EXPECT_TRUE(rows.field(7).isNull());

    // Moving past the only row sets eof without setting failed(), and fields then read as null.
    rows.moveNext();
    EXPECT_TRUE(rows.eof());
    EXPECT_FALSE(rows.failed());
    EXPECT_TRUE(rows.field("greeting").isNull());
}

TEST_F(OdbcDriverTest, WalksRowsForwardUntilEof) {
    OdbcConnection connection;
    connect(connection);
    // seq_1_to_5 is a MariaDB sequence-engine table holding 1 to 5, so exactly five rows come back
    // in order.
    OdbcRecordSet rows = connection.execute("SELECT seq AS n, seq * 10 AS tens FROM seq_1_to_5");
    ASSERT_TRUE(rows.isOpen()) << Describe(connection.errors());
    QList<int> seen;
    for (; !rows.eof(); rows.moveNext()) {
        seen.append(rows.field("n").toInt());
        EXPECT_EQ(rows.field("tens").toInt(), seen.last() * 10);
    }
    EXPECT_EQ(seen, QList<int>({1, 2, 3, 4, 5}));
    rows.moveNext();  // past the end stays there
    EXPECT_TRUE(rows.eof());
}

TEST_F(OdbcDriverTest, LongTextsComeWhole) {
    OdbcConnection connection;
    connect(connection);
    const struct {
        const char* expression;
        QString expected;
    } cases[] = {
        // Around the size of one read: exactly filling it, and one past.
        {"REPEAT('y', 32767)", QString(32767, u'y')},
        {"REPEAT('y', 32768)", QString(32768, u'y')},
        {"REPEAT('x', 200000)", QString(200000, u'x')},
        {"REPEAT('Γειά 你好 ', 30000)", QStringLiteral("Γειά 你好 ").repeated(30000)},
        // Characters beyond 16 bits, whose UTF-16 pairs straddle the reads.
        {"REPEAT('a😀', 40000)", QStringLiteral("a😀").repeated(40000)},
    };
    // Each case builds its own SELECT and reads the single value back through single().
    for (const auto& c : cases) {
        const QString text = single(connection, QStringLiteral("SELECT %1").arg(c.expression));
        // The sizes are compared first, so a failure reports two lengths instead of printing
        // hundreds of thousands of characters. EXPECT_TRUE on == then checks the content without
        // dumping either string.
        EXPECT_EQ(text.size(), c.expected.size()) << c.expression;
        EXPECT_TRUE(text == c.expected) << c.expression;
    }
}

TEST_F(OdbcDriverTest, StatementsWithoutRowsAndFailedStatementsGiveClosedSets) {
    OdbcConnection connection;
    connect(connection);

    // SET returns no result set, so the set is closed and already at eof, and the statement leaves
    // no diagnostics.
    OdbcRecordSet none = connection.execute("SET @quorvane_probe = 1");
    EXPECT_FALSE(none.isOpen());
    EXPECT_TRUE(none.eof());
    EXPECT_TRUE(connection.errors().isEmpty()) << Describe(connection.errors());

    // The misspelt keyword makes the server answer syntax error 1064 with SQLSTATE 42000.
    OdbcRecordSet failed = connection.execute("SELEC 1");
    EXPECT_FALSE(failed.isOpen());
    EXPECT_TRUE(failed.eof());
    ASSERT_FALSE(connection.errors().isEmpty());
    EXPECT_EQ(connection.errors().first().state.toStdString(), "42000");
    EXPECT_EQ(connection.errors().first().nativeError, 1064);
    EXPECT_TRUE(connection.errors().first().message.contains("error in your SQL syntax"))
        << Describe(connection.errors());

    // The connection outlives the failure, and the next statement clears the list.
    EXPECT_EQ(single(connection, "SELECT 7").toStdString(), "7");
    EXPECT_TRUE(connection.errors().isEmpty());
}

TEST_F(OdbcDriverTest, FailedConnectsListTheDriverDiagnostics) {
    const struct {
        const char* what;
        QString connectionString;
        const char* state;
        qint32 nativeError;
        const char* messagePart;
    } cases[] = {
        {"wrong password",
         TestServer::connectionString(server_.server, "mysql", server_.user, "wrong"), "28000",
         1045, "Access denied"},
        {"unknown database",
         TestServer::connectionString(server_.server, "quorvane_no_such_db", server_.user,
                                      server_.password),
         "42000", 1049, "Unknown database"},
        // Nothing listens there: refused at once, not left to the connect time-out (which
        // would answer 08S01 2013).
        {"no server",
         TestServer::connectionString("127.0.0.3", "mysql", server_.user, server_.password),
         "HY000", 2002, "Can't connect"},
    };
    // Each case opens a fresh connection and checks the driver's first diagnostic: its SQLSTATE,
    // its error number and part of its message.
    for (const auto& c : cases) {
        OdbcConnection connection;
        EXPECT_FALSE(connection.open(c.connectionString, kConnectTimeout, kCommandTimeout))
            << c.what;
        EXPECT_FALSE(connection.isOpen()) << c.what;
        ASSERT_FALSE(connection.errors().isEmpty()) << c.what;
        const OdbcError& first = connection.errors().first();
        EXPECT_EQ(first.state.toStdString(), c.state) << c.what << "\n"
                                                      << Describe(connection.errors());
        EXPECT_EQ(first.nativeError, c.nativeError) << c.what;
        EXPECT_TRUE(first.message.contains(c.messagePart)) << c.what << ": " << Describe({first});

        // A statement run on a connection that never opened must report SQLSTATE 08003, connection
        // does not exist.
        OdbcRecordSet rows = connection.execute("SELECT 1");
        EXPECT_FALSE(rows.isOpen()) << c.what;
        ASSERT_FALSE(connection.errors().isEmpty()) << c.what;
        EXPECT_EQ(connection.errors().first().state.toStdString(), "08003") << c.what;
    }
}

// This is a plain TEST because it needs no test server. SilentPort accepts the TCP connection but
// never sends the server greeting, so the driver waits out the 1-second connect time-out and
// reports 08S01 with error 2013.
TEST(OdbcDriverConnectTimeout, ASilentServerFailsAfterTheConnectTimeout) {
    testing::SilentPort silent;
    ASSERT_NE(silent.port(), 0);
    OdbcConnection connection;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(connection.open(
        QStringLiteral("Driver={MySQL ODBC 5.1 Driver};Server=127.0.0.1;Port=%1;User=u;"
                       "Password=p;Option=3;")
            .arg(silent.port()),
        /*connectTimeoutSeconds=*/1, kCommandTimeout));
    const qint64 elapsedMs = clock.elapsed();
    ASSERT_FALSE(connection.errors().isEmpty());
    EXPECT_EQ(connection.errors().first().state.toStdString(), "08S01")
        << Describe(connection.errors());
    EXPECT_EQ(connection.errors().first().nativeError, 2013);
    // At least 900 ms allows for timer granularity under the 1-second limit; under 10 s shows that
    // the time-out, and nothing longer, ended the wait.
    EXPECT_GE(elapsedMs, 900);
    EXPECT_LT(elapsedMs, 10000);
}

TEST_F(OdbcDriverTest, CommandTimeoutCancelsALongStatementAndKeepsTheConnection) {
    OdbcConnection connection;
    // With a 1-second command time-out, the benchmark below is cancelled long before it could
    // finish.
    connect(connection, /*commandTimeout=*/1);
    QElapsedTimer clock;
    clock.start();
    // Runs for minutes unless cancelled.
    OdbcRecordSet rows = connection.execute("SELECT BENCHMARK(100000000000, MD5('x'))");
    const qint64 elapsedMs = clock.elapsed();
    EXPECT_FALSE(rows.isOpen());
    ASSERT_FALSE(connection.errors().isEmpty());
    // HYT00 is the ODBC state for an expired time-out.
    EXPECT_EQ(connection.errors().first().state.toStdString(), "HYT00")
        << Describe(connection.errors());
    EXPECT_GE(elapsedMs, 900);
    EXPECT_LT(elapsedMs, 10000);

    // The connection must still serve statements after the cancel, and this fresh statement clears
    // the time-out's diagnostics.
    EXPECT_EQ(single(connection, "SELECT 'still here'").toStdString(), "still here");
    EXPECT_TRUE(connection.errors().isEmpty()) << Describe(connection.errors());
}

}  // namespace
}  // namespace quorvane
