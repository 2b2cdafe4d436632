// Two instances started at once in a fresh program folder both create the DataStore: each
// must end with the same sound file and neither may report a failure.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <optional>
#include <thread>

#include "datastore/datastore_file.h"
#include "platform/sqlite_connection.h"

namespace quorvane {
namespace {

TEST(DataStoreCreation, TwoInstancesCreatingAtOnceBothSucceed) {
    for (int round = 0; round < 20; ++round) {
        QTemporaryDir dir;
        const QString path = dir.filePath(kDataStoreFileName);
        std::array<std::optional<SqliteError>, 2> failures;
        {
            std::jthread first([&] { failures[0] = EnsureDataStoreFile(path); });
            std::jthread second([&] { failures[1] = EnsureDataStoreFile(path); });
        }
        for (const auto& failure : failures) {
            ASSERT_FALSE(failure) << "round " << round << ": "
                                  << failure->description.toStdString();
        }
        SqliteError error;
        const auto connection =
            SqliteConnection::open(path, SqliteConnection::OpenMode::ExistingOnly, error);
        ASSERT_TRUE(connection) << error.description.toStdString();
        EXPECT_FALSE(connection->execute("SELECT count(*) FROM t_Projects"));
    }
}

}  // namespace
}  // namespace quorvane
