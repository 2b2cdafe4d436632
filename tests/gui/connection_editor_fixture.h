#pragma once

#include <gtest/gtest.h>
#include <QListWidget>
#include <QString>
#include <memory>

#include "commands/connections.h"
#include "common/test_context.h"
#include "gui/form_connection.h"
#include "gui/form_edit_connections.h"

namespace quorvane::testing {

// A fresh DataStore with the connections list over it; the editor is opened the way the list's
// buttons open it, but without its modal loop.
class ConnectionEditorTest : public ::testing::Test {
  protected:
    Session& context() { return test_.session(); }
    RecordingDisplay& display() { return test_.display(); }

    // Stores a connection and returns its ConnectionID.
    qint32 addConnection(const QString& server, const QString& user = "reader",
                         const QString& password = "secret");

    FormEditConnections& openList();
    // Selects the row of the connections list; -1 clears the selection.
    void selectRow(int row);
    FormConnection& openEditor(EditMode mode);

    template <typename T>
    static T* control(QWidget& window, const char* name) {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TestContext test_;
    std::unique_ptr<FormEditConnections> list_;
    std::unique_ptr<FormConnection> editor_;
};

}  // namespace quorvane::testing
