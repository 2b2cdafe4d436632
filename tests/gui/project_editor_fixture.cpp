#include "project_editor_fixture.h"

#include "commands/connections.h"

namespace quorvane::testing {

FormEditProject& ProjectEditorTest::openProjectEditor(const QString& editMode) {
    if (main_ == nullptr) main_ = &start();
    main_->context().EditMode = editMode;
    database_.reset();
    project_ = std::make_unique<FormEditProject>(main_->context(), *main_);
    return *project_;
}

FormEditDatabase& ProjectEditorTest::openDatabaseEditor(const QString& editMode) {
    main_->context().EditMode = editMode;
    database_ = std::make_unique<FormEditDatabase>(main_->context(), *project_);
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
