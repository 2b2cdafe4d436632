#pragma once

namespace quorvane {

// What an editor window is opened to do. The opener passes it to the editor's constructor,
// together with the IDs of what is edited.
enum class EditMode {
    AddProject,
    EditProject,
    AddDatabase,
    EditDatabase,
    AddConnection,
    EditConnection
};

}  // namespace quorvane
