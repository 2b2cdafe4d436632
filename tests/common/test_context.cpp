/*
 * Builds the test context's session over its temporary folder and, unless asked not to, creates
 * the DataStore file there; also starts a run log through the session's reporter.
 */
#include "common/test_context.h"

#include <gtest/gtest.h>
#include <QFile>

#include "datastore/datastore_file.h"
#include "support/log_file.h"

namespace quorvane::testing {

TestContext::TestContext(bool createDataStore) {
    session_ = std::make_unique<Session>(dir_.path(), display_);
    if (createDataStore) {
        // A creation failure is a non-fatal expectation, so the test goes on and its later
        // DataStore calls fail visibly.
        const auto error = EnsureDataStoreFile(dir_.filePath(kDataStoreFileName));
        EXPECT_FALSE(error.has_value()) << (error ? error->description.toStdString() : "");
    }
}

QString TestContext::startLog(const QString& name) {
    // The log file is created at whatever path the reporter made current, and that same path is
    // returned.
    reporter().beginRun(dir_.filePath(name));
    CreateLogFile(reporter(), reporter().currentLogFile(), "");
    return reporter().currentLogFile();
}

QString ReadFileText(const QString& path) {
    QFile file(path);
    // An unopenable file reads as empty text, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace quorvane::testing
