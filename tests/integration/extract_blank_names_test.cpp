// A database whose name begins with blanks (fixture database "  qv_lead"): extraction reads that
// database itself, although the driver trims the name it is given to connect with.

#include <gtest/gtest.h>

#include "integration/extraction_project.h"

namespace quorvane {
namespace {

using testing::TestServer;

TEST(ExtractBlankNames, ADatabaseNameWithLeadingBlanksIsExtracted) {
    const auto login = TestServer::fromEnvironment();
    ASSERT_TRUE(login) << testing::kNoTestServer;
    testing::ExtractionProject project(*login, {"  qv_lead"}, testing::EverythingDocumented());
    const qint32 parseID = project.extract().parseID;
    ASSERT_GT(parseID, 0);
    EXPECT_TRUE(project.display().errorsBox.isEmpty()) << project.display().errorsBox.toStdString();
    EXPECT_EQ(project.storedRows("SELECT TableName FROM t_Tables WHERE fk_ParseID = " +
                                 QString::number(parseID)),
              QList<QStringList>{{"only_in_lead"}});
}

}  // namespace
}  // namespace quorvane
