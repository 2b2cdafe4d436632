/*
 * Implements the fixture's steps: store a connection, open the connections list, select one of its
 * rows and open the editor from the list. The list and the editor are held by the fixture, so one
 * test can repeat these steps for each case.
 */
#include "connection_editor_fixture.h"

namespace quorvane::testing {

qint32 ConnectionEditorTest::addConnection(const QString& server, const QString& user,
                                           const QString& password) {
    ConnectionRecord record;
    record.DatabaseServer = server;
    record.DatabaseUserName = user;
    record.DatabasePassword = password;
    const qint32 id = AddConnection(context(), record);
    // A failed insert marks the test as failed but still returns the ID, so the caller continues.
    EXPECT_GT(id, 0) << server.toStdString();
    return id;
}

FormEditConnections& ConnectionEditorTest::openList() {
    list_ = std::make_unique<FormEditConnections>(context(), nullptr);
    return *list_;
}

void ConnectionEditorTest::selectRow(int row) {
    auto* list = control<QListWidget>(*list_, "ListConnections");
    if (row < 0) {
        list->clearSelection();
    } else {
        list->setCurrentRow(row);
    }
}

FormConnection& ConnectionEditorTest::openEditor(EditMode mode) {
    editor_ = list_->connectionEditor(mode);
    return *editor_;
}

}  // namespace quorvane::testing
