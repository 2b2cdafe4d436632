/*
 * Opens editors in a chain: the main window starts once per test, each project editor comes from
 * it, and each database editor from the current project editor, so openDatabaseEditor needs
 * openProjectEditor first.
 */
#include "project_editor_fixture.h"

#include "commands/connections.h"

namespace quorvane::testing {

FormEditProject& ProjectEditorTest::openProjectEditor(EditMode mode) {
    if (main_ == nullptr) main_ = &start();
    // Released first, so no database editor outlives the project editor it came from.
    database_.reset();
    project_ = main_->projectEditor(mode);
    return *project_;
}

FormEditDatabase& ProjectEditorTest::openDatabaseEditor(EditMode mode) {
    database_ = project_->databaseEditor(mode);
    return *database_;
}

qint32 ProjectEditorTest::addConnection(const QString& server) {
    ConnectionRecord record;
    record.DatabaseServer = server;
    const qint32 id = AddConnection(seed_.session(), record);
    EXPECT_GT(id, 0);
    return id;
}

}  // namespace quorvane::testing
