// The connections list: its rows, its commands' states and the delete guard.

#include <QDateTime>
#include <QPushButton>

#include "commands/databases.h"
#include "commands/projects.h"
#include "connection_editor_fixture.h"
#include "gui/list_rows.h"
#include "support/product.h"

namespace quorvane::testing {
namespace {

using FormEditConnectionsTest = ConnectionEditorTest;

// Compared verbatim with the recorded question, so any change to the wording fails
// DeleteAsksFirst.
const QString kDeleteQuestion = "Are you sure you want to remove this database connection?";

// The two "alpha" connections are added after "beta", so the rows must be sorted by server name
// rather than by insertion order.
TEST_F(FormEditConnectionsTest, ListsServersInOrderEachRowWithItsID) {
    const qint32 beta = addConnection("beta");
    const qint32 alpha1 = addConnection("alpha");
    const qint32 alpha2 = addConnection("alpha");
    FormEditConnections& list = openList();
    EXPECT_EQ(list.windowTitle(), "Edit Database Connections");

    auto* rows = control<QListWidget>(list, "ListConnections");
    ASSERT_EQ(rows->count(), 3);
    EXPECT_EQ(rows->item(0)->text(), "alpha");
    EXPECT_EQ(rows->item(1)->text(), "alpha");
    EXPECT_EQ(rows->item(2)->text(), "beta");
    const QList<qint32> ids = RowIDs(*rows);
    EXPECT_EQ(ids[2], beta);
    // The order between rows with the same server name is not fixed, so their IDs are compared as
    // a set.
    EXPECT_EQ(QSet<qint32>({ids[0], ids[1]}), QSet<qint32>({alpha1, alpha2}));
}

TEST_F(FormEditConnectionsTest, CommandStatesFollowRowsAndSelection) {
    // The buttons are looked up again on every use, because each openList() call may replace the
    // window that list_ points to.
    auto edit = [&] { return control<QPushButton>(*list_, "CommandEditConnection"); };
    auto remove = [&] { return control<QPushButton>(*list_, "CommandDeleteConnection"); };

    openList();
    EXPECT_FALSE(edit()->isEnabled());
    EXPECT_FALSE(remove()->isEnabled());

    addConnection("db1");
    openList();
    EXPECT_FALSE(edit()->isEnabled());
    EXPECT_FALSE(remove()->isEnabled()) << "nothing is selected yet";
    selectRow(0);
    EXPECT_TRUE(edit()->isEnabled());
    EXPECT_TRUE(remove()->isEnabled());
    // Row -1 clears the selection, which disables both commands again.
    selectRow(-1);
    EXPECT_FALSE(edit()->isEnabled());
    EXPECT_FALSE(remove()->isEnabled());
}

TEST_F(FormEditConnectionsTest, ConnectionInUseIsNotDeleted) {
    const qint32 id = addConnection("shared");
    QString project;
    // InsertNewProject writes the generated project name into `project`, which the expected
    // message lines use.
    const qint32 projectID = InsertNewProject(context(), QDateTime::currentDateTime(), project);
    ASSERT_TRUE(AddDatabase(context(), projectID, "sales", id));
    ASSERT_TRUE(AddDatabase(context(), projectID, "stock", id));
    openList();
    selectRow(0);
    control<QPushButton>(*list_, "CommandDeleteConnection")->click();

    // The guard reports with an error box that lists each database using the connection as a line
    // ending in CRLF. It asks no confirmation question and deletes nothing.
    ASSERT_EQ(display().messages.size(), 1);
    const RecordingDisplay::Message& shown = display().messages.first();
    EXPECT_EQ(shown.title, kAppTitle);
    EXPECT_EQ(shown.icon, MessageIcon::Error);
    for (const char* database : {"sales", "stock"}) {
        EXPECT_TRUE(shown.text.contains(
            QStringLiteral("  Database '%1' in project '%2'\r\n").arg(database, project)))
            << shown.text.toStdString();
    }
    EXPECT_TRUE(display().questions.isEmpty());
    EXPECT_TRUE(ConnectionExists(context(), id));
    EXPECT_EQ(control<QListWidget>(*list_, "ListConnections")->count(), 1);
}

TEST_F(FormEditConnectionsTest, DeleteAsksFirst) {
    struct Case {
        const char* name;
        int row;
        bool answerOk;
        bool deleted;
    };
    // With nothing selected Delete is disabled: there is no click to ask about.
    for (const Case& c : {Case{"cancelled", 0, false, false}, Case{"confirmed", 0, true, true}}) {
        SCOPED_TRACE(c.name);
        // The connection added in each case is the only one stored, so row 0 is always that
        // connection.
        const qint32 id = addConnection("db-" + QString(c.name));
        display().questions.clear();
        display().answerOk = c.answerOk;
        openList();
        selectRow(c.row);
        control<QPushButton>(*list_, "CommandDeleteConnection")->click();

        // The recording display stores each question as title and text joined by "|". Exactly one
        // question is expected per click.
        EXPECT_EQ(display().questions, QStringList{kAppTitle + "|" + kDeleteQuestion});
        EXPECT_EQ(ConnectionExists(context(), id), !c.deleted);
        EXPECT_EQ(control<QListWidget>(*list_, "ListConnections")->count(),
                  ListConnections(context()).size());
        // After a confirmed delete the list holds no rows, so no row is selected and Delete goes
        // back to disabled.
        if (c.deleted) {
            EXPECT_FALSE(control<QPushButton>(*list_, "CommandDeleteConnection")->isEnabled());
        }
        // Each case starts from an empty DataStore.
        display().answerOk = true;
        // A cancelled case leaves its connection behind, so it is removed here with answerOk set
        // to true.
        if (!c.deleted) DeleteConnection(context(), id);
    }
}

}  // namespace
}  // namespace quorvane::testing
