#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "integration/extraction_project.h"
#include "integration/test_server.h"

namespace quorvane::testing {

// The fixture databases, in the order the project lists them.
inline const QStringList kFixtureDatabases = {"qv_shop", "qv_other", "qv_case"};

// One "Extract Data" run over every fixture database with everything documented, made once per
// test process and shared by the tests that only read what it stored.
struct FixtureExtraction {
    TestServer server;
    std::unique_ptr<ExtractionProject> project;
    qint32 parseID = 0;
    QString log;

    // "fk_ParseID = P AND fk_DatabaseID = D" for one fixture database, with a column prefix.
    QString parseFilter(const QString& database, const QString& prefix = {}) const;
};

// The shared run; nullptr (after a test failure saying why) when the test server is not set up.
FixtureExtraction* SharedFixtureExtraction();

// Tests that read what the shared run stored.
class SharedExtractionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run_ = SharedFixtureExtraction();
        ASSERT_NE(run_, nullptr);
        ASSERT_GT(run_->parseID, 0);
    }

    FixtureExtraction* run_ = nullptr;
};

}  // namespace quorvane::testing
