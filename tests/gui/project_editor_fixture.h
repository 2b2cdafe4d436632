#pragma once

#include <QString>
#include <memory>

#include "gui/form_edit_database.h"
#include "gui/form_edit_project.h"
#include "gui/form_main_fixture.h"

namespace quorvane::testing {

// The main window over a seeded DataStore, with the project and database editors opened the way
// their commands open them, but without their modal loops.
class ProjectEditorTest : public FormMainTest {
  protected:
    FormEditProject& openProjectEditor(EditMode mode);
    FormEditDatabase& openDatabaseEditor(EditMode mode);
    // Stores a connection through the seeding context; returns its ConnectionID.
    qint32 addConnection(const QString& server);

    // A control of one window (the main window holds controls of the same names).
    template <typename T>
    static T* in(QWidget& window, const char* name) {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    FormMain* main_ = nullptr;
    std::unique_ptr<FormEditProject> project_;
    std::unique_ptr<FormEditDatabase> database_;
};

}  // namespace quorvane::testing
