// The database editor: loading the stored database and saving it.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "commands/databases.h"
#include "project_editor_fixture.h"

namespace quorvane::testing {
namespace {

using FormEditDatabaseTest = ProjectEditorTest;

// Connections are listed by server name, so beta is at position 1. The orphan's ID, beta + 100,
// matches no connection, so its combo falls back to position 0.
TEST_F(FormEditDatabaseTest, EditSelectsTheStoredConnectionElseTheFirst) {
    const qint32 projectID = addProject("Sales");
    addConnection("alpha");
    const qint32 beta = addConnection("beta");
    struct Case {
        const char* database;
        qint32 connectionID;
        int position;
    };
    // A database whose connection was deleted still names its old ConnectionID.
    const Case cases[] = {{"bound", beta, 1}, {"orphan", beta + 100, 0}};
    for (const Case& c : cases) {
        // The databases are stored before start(), so the project editor lists them in the order
        // the cases expect.
        ASSERT_TRUE(AddDatabase(seed_.session(), projectID, c.database, c.connectionID));
    }
    main_ = &start();
    clickProject("Sales");

    for (int row = 0; row < 2; ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.database);
        FormEditProject& project = openProjectEditor(EditMode::EditProject);
        // Row and case are paired by index, which relies on the project editor listing "bound"
        // before "orphan".
        in<QListWidget>(project, "ListDatabases")->setCurrentRow(row);
        FormEditDatabase& editor = openDatabaseEditor(EditMode::EditDatabase);
        EXPECT_EQ(editor.windowTitle(), "Edit Database");
        // The database editor's confirm button is named "CommandEditProject" and reads "Update" in
        // edit mode.
        EXPECT_EQ(in<QPushButton>(editor, "CommandEditProject")->text(), "Update");
        EXPECT_EQ(in<QLineEdit>(editor, "TextDatabaseName")->text(), c.database);
        EXPECT_EQ(in<QComboBox>(editor, "ComboConnection")->currentIndex(), c.position);
    }
}

TEST_F(FormEditDatabaseTest, UpdateRewritesNameAndConnection) {
    const qint32 projectID = addProject("Sales");
    const qint32 alpha = addConnection("alpha");
    const qint32 beta = addConnection("beta");
    ASSERT_TRUE(AddDatabase(seed_.session(), projectID, "old", alpha));
    main_ = &start();
    clickProject("Sales");

    FormEditProject& project = openProjectEditor(EditMode::EditProject);
    in<QListWidget>(project, "ListDatabases")->setCurrentRow(0);
    FormEditDatabase& editor = openDatabaseEditor(EditMode::EditDatabase);
    in<QLineEdit>(editor, "TextDatabaseName")->setText("new 'one'");
    // Index 1 is beta, because the combo lists connections by server name.
    in<QComboBox>(editor, "ComboConnection")->setCurrentIndex(1);
    in<QPushButton>(editor, "CommandEditProject")->click();

    // Exactly one row shows that the database was rewritten in place rather than added a second
    // time.
    const QList<DatabaseEntry> stored = ListProjectDatabases(main_->context().session, projectID);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].DatabaseName, "new 'one'");
    EXPECT_EQ(stored[0].fk_ConnectionID, beta);
    // The project editor's list is refreshed to show the new name.
    EXPECT_EQ(itemTexts(in<QListWidget>(project, "ListDatabases")), QStringList{"new 'one'"});
}

}  // namespace
}  // namespace quorvane::testing
