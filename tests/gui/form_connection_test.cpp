// The connection editor: captions, the live preview, the password box and saving.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "connection_editor_fixture.h"
#include "support/connection_string.h"
#include "support/product.h"

namespace quorvane::testing {
namespace {

// Reads the preview box, which shows the connection string with its passwords masked.
QString Preview(FormConnection& editor) {
    return editor.findChild<QPlainTextEdit*>("TextResultingConnectionString")->toPlainText();
}

using FormConnectionTest = ConnectionEditorTest;

// One stored connection, selected as row 0, gives edit mode a record to load. Add mode starts with
// empty fields.
TEST_F(FormConnectionTest, CaptionAndFieldsFollowTheEditMode) {
    addConnection("db.example", "alice", "pw1");
    openList();
    selectRow(0);
    struct Case {
        const char* name;
        EditMode mode;
        const char* okCaption;
        const char* server;
        bool connectionStringEnabled;
    };
    // In both modes the own-connection-string box starts disabled, because its check box is off
    // for a new connection and for the stored one.
    for (const Case& c : {Case{"add", EditMode::AddConnection, "Add", "", false},
                          Case{"edit", EditMode::EditConnection, "Update", "db.example", false}}) {
        SCOPED_TRACE(c.name);
        FormConnection& editor = openEditor(c.mode);
        EXPECT_EQ(editor.windowTitle(), "Edit Database Connection");
        EXPECT_EQ(control<QPushButton>(editor, "CommandOK")->text(), c.okCaption);
        EXPECT_EQ(control<QLineEdit>(editor, "TextDatabaseServer")->text(), c.server);
        EXPECT_EQ(control<QPlainTextEdit>(editor, "TextConnectionString")->isEnabled(),
                  c.connectionStringEnabled);
    }
}

TEST_F(FormConnectionTest, PreviewMasksThePasswordAndFollowsTheCheckBox) {
    openList();
    FormConnection& editor = openEditor(EditMode::AddConnection);
    auto* password = control<QLineEdit>(editor, "TextDatabasePassword");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);

    QTest::keyClicks(control<QLineEdit>(editor, "TextDatabaseServer"), "db1");
    QTest::keyClicks(control<QLineEdit>(editor, "TextDatabaseUserName"), "bob");
    QTest::keyClicks(password, "s3cret");
    // The expected preview is built with "mysql" as the database part, since the editor has no
    // database box. It is then masked the same way the editor masks it.
    const QString built =
        MaskConnectionStringPasswords(BuildConnectionString("db1", "mysql", "bob", "s3cret"));
    EXPECT_EQ(Preview(editor), built);
    EXPECT_TRUE(Preview(editor).contains("Database=mysql;"));
    EXPECT_FALSE(Preview(editor).contains("s3cret"));

    auto* check = control<QCheckBox>(editor, "CheckConnectionString");
    auto* own = control<QPlainTextEdit>(editor, "TextConnectionString");
    // Ticking the box swaps which inputs are live: the own string becomes editable, and the
    // server, user and password boxes are disabled.
    check->click();
    EXPECT_TRUE(own->isEnabled());
    for (const char* box : {"TextDatabaseServer", "TextDatabaseUserName", "TextDatabasePassword"}) {
        EXPECT_FALSE(control<QLineEdit>(editor, box)->isEnabled()) << box;
    }
    QTest::keyClicks(own, "DSN=reports;");
    // Own text is shown exactly as typed when it has no password part.
    EXPECT_EQ(Preview(editor), "DSN=reports;");
    QTest::keyClicks(own, "PWD=hidden;");
    // "hidden" has six letters but is shown as eight asterisks, so the mask does not reveal the
    // password's length.
    EXPECT_EQ(Preview(editor), "DSN=reports;PWD=********;");

    // Unticking brings the field-built string back, because the field values were kept while the
    // boxes were disabled.
    check->click();
    EXPECT_FALSE(own->isEnabled());
    EXPECT_TRUE(password->isEnabled());
    EXPECT_EQ(Preview(editor), built);
}

TEST_F(FormConnectionTest, SavedValuesReadBackUnchanged) {
    openList();
    FormConnection& adding = openEditor(EditMode::AddConnection);
    // Single quotes, and a doubled quote in the password, check that values are stored and read
    // back literally, with no quote doubling or stripping.
    QTest::keyClicks(control<QLineEdit>(adding, "TextDatabaseServer"), "db.o'hara");
    QTest::keyClicks(control<QLineEdit>(adding, "TextDatabaseUserName"), "o'neil");
    QTest::keyClicks(control<QLineEdit>(adding, "TextDatabasePassword"), "it's'' a secret");
    control<QPushButton>(adding, "CommandOK")->click();

    const QList<ConnectionListEntry> listed = ListConnections(context());
    ASSERT_EQ(listed.size(), 1);
    ConnectionRecord stored = LoadConnection(context(), listed[0].ConnectionID);
    EXPECT_EQ(stored.DatabaseServer, "db.o'hara");
    EXPECT_EQ(stored.DatabaseUserName, "o'neil");
    EXPECT_EQ(stored.DatabasePassword, "it's'' a secret");
    EXPECT_FALSE(stored.UseConnectionString);
    // The list shows the new connection and can edit and delete it once it is selected.
    EXPECT_EQ(control<QListWidget>(*list_, "ListConnections")->count(), 1);
    // Saving refreshes the list, but Delete needs a selected row before it is enabled.
    selectRow(0);
    EXPECT_TRUE(control<QPushButton>(*list_, "CommandDeleteConnection")->isEnabled());

    FormConnection& editing = openEditor(EditMode::EditConnection);
    EXPECT_EQ(control<QLineEdit>(editing, "TextDatabasePassword")->text(), "it's'' a secret");
    control<QCheckBox>(editing, "CheckConnectionString")->click();
    QTest::keyClicks(control<QPlainTextEdit>(editing, "TextConnectionString"), "DSN='x';");
    // Saving in edit mode rewrites the same record: its ID still loads, the password is kept, and
    // the list still holds one connection.
    control<QPushButton>(editing, "CommandOK")->click();

    stored = LoadConnection(context(), listed[0].ConnectionID);
    EXPECT_TRUE(stored.UseConnectionString);
    EXPECT_EQ(stored.ConnectionString, "DSN='x';");
    EXPECT_EQ(stored.DatabasePassword, "it's'' a secret");
    EXPECT_EQ(ListConnections(context()).size(), 1);
}

TEST_F(FormConnectionTest, CancelSavesNothing) {
    openList();
    FormConnection& editor = openEditor(EditMode::AddConnection);
    // The editor is shown first so the Escape key goes to a visible dialog, which rejects it and
    // stores nothing.
    editor.show();
    QTest::keyClicks(control<QLineEdit>(editor, "TextDatabaseServer"), "db1");
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(ListConnections(context()).isEmpty());
}

TEST_F(FormConnectionTest, TestConnectionReportsAnUnreachableServer) {
    openList();
    FormConnection& editor = openEditor(EditMode::AddConnection);
    // Nothing listens on this loopback address, so the connection is refused at once.
    QTest::keyClicks(control<QLineEdit>(editor, "TextDatabaseServer"), "127.0.0.3");
    QTest::keyClicks(control<QLineEdit>(editor, "TextDatabaseUserName"), "nobody");
    QTest::keyClicks(control<QLineEdit>(editor, "TextDatabasePassword"), "pa55word");
    control<QPushButton>(editor, "CommandTestConnection")->click();

    ASSERT_EQ(display().messages.size(), 1);
    const RecordingDisplay::Message& shown = display().messages.first();
    EXPECT_EQ(shown.title, kAppTitle);
    EXPECT_EQ(shown.icon, MessageIcon::Error);
    // The report opens with the preview string between CRLF line breaks. Because the preview is
    // masked, the password must not appear anywhere in the text, as the next check confirms.
    EXPECT_TRUE(shown.text.startsWith("Connection string: \r\n" + Preview(editor) + "\r\n"));
    EXPECT_FALSE(shown.text.contains("pa55word"));
    EXPECT_TRUE(shown.text.endsWith(
        "Please check that the database server name, username and password are correct."));
}

}  // namespace
}  // namespace quorvane::testing
