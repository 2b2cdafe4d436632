#include "common/test_context.h"

#include <gtest/gtest.h>
#include <QFile>

#include "datastore/datastore_file.h"
#include "support/log_file.h"

namespace quorvane::testing {

TestContext::TestContext(bool createDataStore) {
    context_ = std::make_unique<AppContext>(dir_.path(), display_);
    InitialiseSettings(*context_);
    if (createDataStore) {
        const auto error = EnsureDataStoreFile(dir_.filePath(kDataStoreFileName));
        EXPECT_FALSE(error.has_value()) << (error ? error->description.toStdString() : "");
    }
}

QString TestContext::startLog(const QString& name) {
    context_->CurrentLogFile = dir_.filePath(name);
    CreateLogFile(*context_, context_->CurrentLogFile, "");
    return context_->CurrentLogFile;
}

QString ReadFileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace quorvane::testing
