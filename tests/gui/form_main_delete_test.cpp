// The four menu commands that delete stored data: their question, the selection they reset and
// the lists they refresh; Cancel changes nothing.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <ostream>

#include "commands/connections.h"
#include "datastore/datastore_class.h"
#include "form_main_fixture.h"
#include "support/product.h"

namespace quorvane::testing {
namespace {

// Answers every message box shown while it lives with one button, and notes each box's title
// and text.
class MessageBoxAnswer : public QObject {
  public:
    // The filter sits on the application object, so it sees the Show event of every message box in
    // the program, including modal ones the window opens itself; the destructor removes it, so
    // answering stops when this object leaves scope.
    explicit MessageBoxAnswer(QMessageBox::StandardButton answer) : answer_(answer) {
        qApp->installEventFilter(this);
    }
    ~MessageBoxAnswer() override { qApp->removeEventFilter(this); }
    // One entry per box, title and text joined by "|", in the order the boxes appeared.
    QStringList shown;

  protected:
    // Answering inside the Show handler would click a box that is still being shown, so the click
    // is queued and runs once the box's event loop next processes events; returning false lets
    // every event go on to its target unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                shown << box->windowTitle() + "|" + box->text();
                // The lambda captures the answer by value, so the queued click does not read the
                // filter object later.
                QMetaObject::invokeMethod(
                    box, [box, answer = answer_] { box->button(answer)->click(); },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

  private:
    QMessageBox::StandardButton answer_;
};

// One delete command per case: its action's object name, the exact question it must ask, and what
// the lists, the selection, the connection count and the status box hold after OK.
struct Case {
    const char* action;
    const char* question;
    QStringList projectsAfter;
    int parsesAfter;  // rows left in the parse list
    bool projectStaysSelected;
    int connectionsAfter;
    const char* status;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.action; }

// Traced against the seed: DeleteParse removes only the newer Sales parse, leaving 1 of its 2 rows
// with Sales still selected; DeleteProject removes Sales, so Stock alone remains and nothing is
// selected; PurgeData keeps both projects but no parses; PurgeAll also drops the one seeded
// connection, leaving 0.
const Case kCases[] = {
    {"DeleteParse",
     "Are you sure you want to remove the data for this parse from the DataStore?",
     {"Sales", "Stock"},
     1,
     true,
     1,
     "Selected parse of project was removed from the DataStore"},
    {"DeleteProject",
     "Are you sure you want to completely remove this project from the DataStore?",
     {"Stock"},
     0,
     false,
     1,
     "Selected project was removed from the DataStore"},
    {"PurgeData",
     "Are you sure you want to purge the data from the DataStore?",
     {"Sales", "Stock"},
     0,
     true,
     1,
     "DataStore Purged"},
    {"PurgeAll",
     "Are you sure you want to purge the data, projects and connection settings from the "
     "DataStore?",
     {},
     0,
     false,
     0,
     "DataStore Purged"},
};

class FormMainDeleteTest : public FormMainTest, public ::testing::WithParamInterface<Case> {
  protected:
    // Sales with two parses, the newer one selected, and Stock with one.
    FormMain& startWithParseSelected() {
        // The IDs are kept so the tests can compare the selection with them after the command.
        sales_ = addProject("Sales");
        addParse(sales_, "2024-03-05 14:07:09");
        newer_ = addParse(sales_, "2024-11-20 08:30:00");
        addParse(addProject("Stock"), "2024-04-01 09:00:00");
        // A single connection lets connectionsAfter tell PurgeAll (0 left) apart from the other
        // three (1 left).
        ConnectionRecord connection;
        connection.DatabaseServer = "db.example";
        EXPECT_GT(AddConnection(seed_.session(), connection), 0);
        FormMain& form = start();
        clickProject("Sales");
        // Row 0 must be the newer parse, so the parse list is expected to show newest first; the
        // check below proves it before any test relies on it.
        clickRow(form.listParses(), 0);
        EXPECT_EQ(form.context().SelectedParseID, newer_);
        return form;
    }

    qint32 sales_ = 0;
    qint32 newer_ = 0;
};

TEST_P(FormMainDeleteTest, OkDeletesResetsTheSelectionAndRefreshesTheLists) {
    const Case& c = GetParam();
    FormMain& form = startWithParseSelected();
    MessageBoxAnswer ok(QMessageBox::Ok);

    control<QAction>(c.action)->trigger();

    // Exactly one box is expected, the question, so a successful delete shows no further message.
    EXPECT_EQ(ok.shown, QStringList{kAppTitle + "|" + c.question});
    EXPECT_EQ(itemTexts(form.listProjects()), c.projectsAfter);
    EXPECT_EQ(form.listParses()->count(), c.parsesAfter);
    // Every case ends with no parse selected, which must disable Create Documentation and Delete
    // Parse, while Delete Project stays usable only when Sales is still selected.
    EXPECT_EQ(form.context().SelectedParseID, 0);
    EXPECT_EQ(form.context().SelectedProjectID, c.projectStaysSelected ? sales_ : 0);
    EXPECT_FALSE(control<QPushButton>("CommandDocumentProject")->isEnabled());
    EXPECT_FALSE(control<QAction>("DeleteParse")->isEnabled());
    EXPECT_EQ(control<QAction>("DeleteProject")->isEnabled(), c.projectStaysSelected);
    EXPECT_EQ(control<QLineEdit>("TextStatus")->text(), c.status);
    EXPECT_EQ(ListConnections(form.context().session).size(), c.connectionsAfter);
}

TEST_P(FormMainDeleteTest, CancelDeletesNothingAndKeepsTheStatus) {
    FormMain& form = startWithParseSelected();
    const QStringList parses = itemTexts(form.listParses());
    // A known status lets the test see whether Cancel writes anything to the status box.
    control<QLineEdit>("TextStatus")->setText("before");
    MessageBoxAnswer cancel(QMessageBox::Cancel);

    control<QAction>(GetParam().action)->trigger();

    // The question is still asked once, and nothing after it.
    EXPECT_EQ(cancel.shown.size(), 1);
    EXPECT_EQ(itemTexts(form.listProjects()), (QStringList{"Sales", "Stock"}));
    EXPECT_EQ(itemTexts(form.listParses()), parses);
    EXPECT_EQ(form.context().SelectedParseID, newer_);
    EXPECT_EQ(form.context().SelectedProjectID, sales_);
    EXPECT_TRUE(control<QAction>("DeleteParse")->isEnabled());
    EXPECT_EQ(control<QLineEdit>("TextStatus")->text(), "before");
    EXPECT_EQ(ListConnections(form.context().session).size(), 1);
}

// The trigger aborts every DELETE on t_Parses; every case removes parses, so each command reaches
// a failing statement, and the test then expects projects, parses, selection and connection all to
// be as before.
TEST_P(FormMainDeleteTest, AFailedDeleteLeavesTheListsAndTheSelectionAsTheyWere) {
    FormMain& form = startWithParseSelected();
    const QStringList parses = itemTexts(form.listParses());
    ASSERT_TRUE(ConnectedDataStore(seed_.dataStore())
                    .ExecuteSQL("CREATE TRIGGER keep_parses BEFORE DELETE ON t_Parses "
                                "BEGIN SELECT RAISE(ABORT, 'parses are kept'); END"));
    MessageBoxAnswer ok(QMessageBox::Ok);

    control<QAction>(GetParam().action)->trigger();

    // The question, then the error report.
    ASSERT_EQ(ok.shown.size(), 2);
    // The second box is the error report and must carry the message raised by the trigger.
    EXPECT_TRUE(ok.shown[1].contains("parses are kept")) << ok.shown[1].toStdString();
    EXPECT_EQ(itemTexts(form.listProjects()), (QStringList{"Sales", "Stock"}));
    EXPECT_EQ(itemTexts(form.listParses()), parses);
    EXPECT_EQ(form.context().SelectedParseID, newer_);
    EXPECT_EQ(form.context().SelectedProjectID, sales_);
    EXPECT_EQ(control<QLineEdit>("TextStatus")->text(),
              "Nothing was removed from the DataStore: a statement failed (see the errors)");
    EXPECT_EQ(ListConnections(form.context().session).size(), 1);
}

// Each instance is named after its action, for example DeleteParse, instead of a running index.
INSTANTIATE_TEST_SUITE_P(Commands, FormMainDeleteTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.action);
                         });

}  // namespace
}  // namespace quorvane::testing
