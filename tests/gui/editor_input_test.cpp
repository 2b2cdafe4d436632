// Bad input in the editors: refused with a message, nothing stored, the editor left open to
// correct it; good input stored as before.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "commands/connections.h"
#include "commands/databases.h"
#include "commands/projects.h"
#include "connection_editor_fixture.h"
#include "project_editor_fixture.h"
#include "support/product.h"

namespace quorvane::testing {
namespace {

// The last message shown must contain expected, with the warning icon; an empty expected
// means no message at all.
void ExpectMessage(const RecordingDisplay& display, qsizetype before, const QString& expected) {
    // With no message expected, the only check is that the count has not grown since before.
    if (expected.isEmpty()) {
        EXPECT_EQ(display.messages.size(), before);
        return;
    }
    // Exactly one message must have been added, and only that last message is checked.
    ASSERT_EQ(display.messages.size(), before + 1);
    EXPECT_EQ(display.messages.last().title, kAppTitle);
    EXPECT_EQ(display.messages.last().icon, MessageIcon::Warning);
    EXPECT_TRUE(display.messages.last().text.contains(expected))
        << display.messages.last().text.toStdString();
}

using ProjectInputTest = ProjectEditorTest;

TEST_F(ProjectInputTest, ProjectEditorRefusesANameOrColourItCannotUse) {
    ProjectRow row{"Quarterly"};
    // Every flag is set and every text is filled, so any change to the stored settings shows up in
    // the comparisons below.
    row.flags.fill(true);
    row.texts = {"#8888DD", "#BBBBDD", "#000000", "#000000", "<meta>", "<hr>"};
    const qint32 projectID = addProject(row);
    // The second project gives the name check something to collide with. The case types 'annual'
    // in lower case, so the collision ignores letter case.
    addProject("Annual");
    main_ = &start();
    RecordingDisplay& display = seed_.display();
    // Messages from the running window go to the recording display, so ExpectMessage can count
    // them.
    main_->context().session.reporter().setDisplay(display);

    struct Case {
        const char* name;
        const char* box;
        QString value;
        QString message;  // empty: accepted and stored
    };
    // '#12345' has five digits, "#ff'00" has a quote and 'light blue' has a space, and all are
    // refused. A name in capitals, the three-digit '#abc' and an empty box are accepted and
    // stored.
    const Case cases[] = {
        {"empty name", "TextProjectName", "", "The project has no name"},
        {"blank name", "TextProjectName", "   ", "The project has no name"},
        {"another project's name", "TextProjectName", "annual",
         "Another project is named 'annual' already"},
        {"header foreground", "TextHeaderFGColour", "nope",
         "The header foreground colour 'nope' is not a colour"},
        {"header background", "TextHeaderBGColour", "#12345", "The header background colour"},
        {"body foreground", "TextBodyFGColour", "#ff'00", "The body foreground colour"},
        {"body background", "TextBodyBGColour", "light blue", "The body background colour"},
        {"colour name in capitals", "TextHeaderFGColour", "NAVY", {}},
        {"short hexadecimal colour", "TextBodyBGColour", "#abc", {}},
        {"empty colour: the default", "TextBodyFGColour", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The project is selected again and read from the store before each case, so the
        // comparison uses what is stored at that moment.
        clickProject("Quarterly");
        const auto before = LoadProjectByName(main_->context().session, "Quarterly");
        ASSERT_TRUE(before.has_value());
        const qsizetype shown = display.messages.size();

        FormEditProject& editor = openProjectEditor(EditMode::EditProject);
        in<QLineEdit>(editor, c.box)->setText(c.value);
        in<QPushButton>(editor, "CommandEditProject")->click();

        ExpectMessage(display, shown, c.message);
        const auto after = LoadProjectByName(main_->context().session, "Quarterly");
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(after->ProjectID, projectID);
        if (c.message.isEmpty()) {
            EXPECT_EQ(editor.result(), QDialog::Accepted);
            const std::array<QString, 6> texts = LoadedTexts(after->settings);
            // On acceptance, the typed value must be among the six stored texts.
            EXPECT_TRUE(std::find(texts.begin(), texts.end(), c.value) != texts.end());
        } else {
            EXPECT_EQ(editor.result(), QDialog::Rejected) << "the editor stays open";
            // On refusal, nothing stored changes, and the editor's own project must still match
            // the stored texts too.
            EXPECT_EQ(LoadedTexts(after->settings), LoadedTexts(before->settings));
            EXPECT_EQ(LoadedTexts(editor.project().settings), LoadedTexts(before->settings))
                << "the window is handed what is stored, not what was refused";
        }
    }
}

// The database editor is opened from inside the project editor. Each case types a name, picks a
// connection, presses the button, and then lists what the project stores.
TEST_F(ProjectInputTest, DatabaseEditorRefusesANameOrConnectionItCannotUse) {
    const qint32 projectID = addProject("Sales");
    const qint32 connectionID = addConnection("db1");
    ASSERT_TRUE(AddDatabase(seed_.session(), projectID, "shop", connectionID));
    ASSERT_TRUE(AddDatabase(seed_.session(), projectID, "stock", connectionID));
    main_ = &start();
    clickProject("Sales");
    RecordingDisplay& display = seed_.display();
    main_->context().session.reporter().setDisplay(display);

    struct Case {
        const char* name;
        EditMode mode;
        int row;  // of the project's database list, for an edit
        QString databaseName;
        int connection;  // position in the drop-down list; -1: none chosen
        QString message;
        QStringList stored;  // the project's databases afterwards
    };
    const QStringList unchanged{"shop", "stock"};
    // A name of only blanks counts as no name. The duplicate check skips the database being
    // edited, so row 0 keeping 'shop' is accepted, while row 1 ('stock') renamed to 'shop' is
    // refused.
    const Case cases[] = {
        {"empty name", EditMode::AddDatabase, -1, "", 0, "The database has no name", unchanged},
        {"blank name", EditMode::AddDatabase, -1, "  ", 0, "The database has no name", unchanged},
        {"no connection", EditMode::AddDatabase, -1, "orders", -1, "No connection is chosen",
         unchanged},
        {"listed already", EditMode::AddDatabase, -1, "shop", 0,
         "The project lists the database 'shop' already.", unchanged},
        {"renamed to another's name", EditMode::EditDatabase, 1, "shop", 0,
         "The project lists the database 'shop' already.", unchanged},
        {"edited name cleared", EditMode::EditDatabase, 0, "", 0, "The database has no name",
         unchanged},
        {"kept its own name", EditMode::EditDatabase, 0, "shop", 0, {}, unchanged},
        {"a new database", EditMode::AddDatabase, -1, "orders", 0, {}, {"orders", "shop", "stock"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype shown = display.messages.size();
        FormEditProject& project = openProjectEditor(EditMode::EditProject);
        if (c.row >= 0) in<QListWidget>(project, "ListDatabases")->setCurrentRow(c.row);
        FormEditDatabase& editor = openDatabaseEditor(c.mode);
        in<QLineEdit>(editor, "TextDatabaseName")->setText(c.databaseName);
        // Index -1 leaves the drop-down with nothing chosen, and index 0 is db1, the only
        // connection.
        in<QComboBox>(editor, "ComboConnection")->setCurrentIndex(c.connection);
        in<QPushButton>(editor, "CommandEditProject")->click();

        ExpectMessage(display, shown, c.message);
        EXPECT_EQ(editor.result(), c.message.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
        QStringList stored;
        for (const DatabaseEntry& entry : ListProjectDatabases(seed_.session(), projectID)) {
            stored << entry.DatabaseName;
            // Every stored database, the new one included, must point at db1, the only connection
            // there is.
            EXPECT_EQ(entry.fk_ConnectionID, connectionID) << entry.DatabaseName.toStdString();
        }
        // The expected lists come back in name order, so 'orders' precedes 'shop' and 'stock'.
        EXPECT_EQ(stored, c.stored);
    }
}

// Every label shows its whole caption: none is taken for markup, none is cut by the layout.
TEST_F(ProjectInputTest, EditorLabelsShowTheirWholeCaption) {
    addProject("Sales");
    addConnection("db1");
    main_ = &start();
    clickProject("Sales");
    FormEditProject& project = openProjectEditor(EditMode::EditProject);
    FormEditDatabase& database = openDatabaseEditor(EditMode::AddDatabase);
    FormEditConnections connections(main_->context().session, nullptr);
    FormConnection connection(main_->context().session, EditMode::AddConnection, 0, nullptr);
    for (QDialog* dialog :
         std::initializer_list<QDialog*>{&project, &database, &connections, &connection}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
        // The connections list is the one dialog not required to have labels.
        if (dialog != &connections) {
            EXPECT_FALSE(labels.isEmpty());
        }
        for (const QLabel* label : labels) {
            if (label->window() != dialog) continue;  // an editor this one opened
            // The caption's width in the label's own font is the least room it needs. Both the
            // size hint and the laid-out width must reach it. A caption read as markup, which
            // shortens the shown text, or a label squeezed by the layout therefore fails.
            const int whole = label->fontMetrics().horizontalAdvance(label->text());
            EXPECT_GE(label->sizeHint().width(), whole) << label->text().toStdString();
            EXPECT_GE(label->width(), whole) << label->text().toStdString();
        }
        dialog->hide();
    }
}

using ConnectionInputTest = ConnectionEditorTest;

// Each case opens a new list, selects the db1 row, and opens the editor in add or edit mode. It
// then fills the server box, ticks the own-string box if asked, fills the string, presses OK, and
// reads back every stored server.
TEST_F(ConnectionInputTest, ConnectionEditorRefusesAConnectionWithoutAServer) {
    const qint32 stored = addConnection("db1", "reader", "secret");
    struct Case {
        const char* name;
        EditMode mode;
        QString server;
        bool ownString;
        QString connectionString;
        QString message;
        QStringList servers;  // the stored servers afterwards, in list order
    };
    // With its own string ticked, a connection needs no server but does need a non-empty string.
    // 'DSN=reports;' is stored with an empty server, which then lists before db1. Accepted adds
    // build up across cases, so the last case expects three servers.
    const Case cases[] = {
        {"no server",
         EditMode::AddConnection,
         "",
         false,
         {},
         "The connection has no server",
         {"db1"}},
        {"blank server",
         EditMode::AddConnection,
         "   ",
         false,
         {},
         "The connection has no server",
         {"db1"}},
        {"server cleared",
         EditMode::EditConnection,
         "",
         false,
         {},
         "The connection has no server",
         {"db1"}},
        {"own string left empty",
         EditMode::AddConnection,
         "",
         true,
         "",
         "The connection string is empty",
         {"db1"}},
        {"own string, no server needed",
         EditMode::AddConnection,
         "",
         true,
         "DSN=reports;",
         {},
         {"", "db1"}},
        {"a server", EditMode::AddConnection, "db2", false, {}, {}, {"", "db1", "db2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype shown = display().messages.size();
        // The editor is reset before openList replaces list_. Destroying the list deletes its
        // child editor, which would leave editor_ deleting it a second time.
        editor_.reset();  // a child of the list it was opened from
        openList();
        const QList<ConnectionListEntry> listed = ListConnections(context());
        for (int row = 0; row < listed.size(); ++row) {
            // The row is found by ID because the list order shifts as servers are added; once the
            // empty server exists, db1 is row 1.
            if (listed[row].ConnectionID == stored) selectRow(row);
        }
        FormConnection& editor = openEditor(c.mode);
        control<QLineEdit>(editor, "TextDatabaseServer")->setText(c.server);
        if (c.ownString) control<QCheckBox>(editor, "CheckConnectionString")->click();
        control<QPlainTextEdit>(editor, "TextConnectionString")->setPlainText(c.connectionString);
        control<QPushButton>(editor, "CommandOK")->click();

        ExpectMessage(display(), shown, c.message);
        EXPECT_EQ(editor.result(), c.message.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
        QStringList servers;
        for (const ConnectionListEntry& entry : ListConnections(context()))
            servers << entry.DatabaseServer;
        EXPECT_EQ(servers, c.servers);
        // In every case db1 keeps its server. A refused edit changed nothing, and an accepted add
        // wrote a new row.
        EXPECT_EQ(LoadConnection(context(), stored).DatabaseServer, "db1");
    }
}

// Alpha is used by a database in each project, beta by one database, and gamma by none. The list
// rows 0, 1 and 2 are alpha, beta and gamma.
TEST_F(ConnectionInputTest, DeleteNeedsASelectionAndNamesTheDatabasesThatUseIt) {
    const qint32 shared = addConnection("alpha");
    const qint32 other = addConnection("beta");
    addConnection("gamma");
    QString first, second;
    const qint32 sales = InsertNewProject(context(), QDateTime::currentDateTime(), first);
    // The names given to the two new projects are written into first and second, and the expected
    // refusal lines use them.
    const qint32 stock =
        InsertNewProject(context(), QDateTime::currentDateTime().addSecs(1), second);
    ASSERT_TRUE(AddDatabase(context(), sales, "orders", shared));
    ASSERT_TRUE(AddDatabase(context(), stock, "items", shared));
    ASSERT_TRUE(AddDatabase(context(), sales, "archive", other));

    struct Case {
        const char* name;
        int row;  // -1: nothing selected
        bool deleteEnabled;
        QStringList named;  // the databases the refusal names; empty: asked and deleted
    };
    const Case cases[] = {
        {"nothing selected", -1, false, {}},
        {"used twice",
         0,
         true,
         {"  Database 'orders' in project '" + first + "'",
          "  Database 'items' in project '" + second + "'"}},
        {"used once", 1, true, {"  Database 'archive' in project '" + first + "'"}},
        {"unused", 2, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The records are cleared each round, so index 0 and the counts below refer to this case
        // alone.
        display().messages.clear();
        display().questions.clear();
        openList();
        selectRow(c.row);
        auto* remove = control<QPushButton>(*list_, "CommandDeleteConnection");
        EXPECT_EQ(remove->isEnabled(), c.deleteEnabled);
        // Edit and Delete are enabled together, and only when a row is selected.
        EXPECT_EQ(control<QPushButton>(*list_, "CommandEditConnection")->isEnabled(),
                  c.deleteEnabled);
        if (!c.deleteEnabled) continue;
        remove->click();
        // An unused connection is deleted after one question with no message shown, leaving alpha
        // and beta.
        if (c.named.isEmpty()) {
            EXPECT_TRUE(display().messages.isEmpty());
            EXPECT_EQ(display().questions.size(), 1);
            EXPECT_EQ(ListConnections(context()).size(), 2);
            EXPECT_FALSE(remove->isEnabled()) << "the refilled list has nothing selected";
            continue;
        }
        ASSERT_EQ(display().messages.size(), 1);
        QStringList named;
        // The refusal's lines are split on CRLF, and only the lines naming a database are kept.
        // They are compared as a set, so their order does not matter, and the size check catches a
        // duplicate.
        for (const QString& line : display().messages[0].text.split("\r\n")) {
            if (line.startsWith("  Database ")) named << line;
        }
        EXPECT_EQ(QSet<QString>(named.begin(), named.end()),
                  QSet<QString>(c.named.begin(), c.named.end()));
        EXPECT_EQ(named.size(), c.named.size());
        // A refused delete keeps all three connections.
        EXPECT_EQ(ListConnections(context()).size(), 3);
    }
}

}  // namespace
}  // namespace quorvane::testing
