// "Compare Parses...": when the Tools menu offers it, the pair its dialog picks, and the text the
// dialog shows and saves.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "catalogue/parse_diff_format.h"
#include "commands/compare_parses.h"
#include "common/parse_seed.h"
#include "datastore/datastore_class.h"
#include "gui/form_compare_parses.h"
#include "gui/form_main_fixture.h"

namespace quorvane::testing {
namespace {

// One row per case: a project named "Sales " plus the case name gets the given number of parses,
// and the project is clicked or not before the command's state is read.
struct MenuStateCase {
    const char* name;
    int parses;            // of project "Sales"
    bool selectProject;    // click "Sales" in the project list
    bool expectedEnabled;  // "Compare Parses..."
};

// The cases run in this order against one started window, so a selection carries over between
// them. The first case clicks nothing, so its project having two parses does not matter. Each
// later case clicks its own project, so the command's state follows that project's parse count.
const MenuStateCase kMenuStateCases[] = {
    {"no project selected", 2, false, false},
    {"one parse", 1, true, false},
    {"two parses", 2, true, true},
};

// Every project is seeded before start(), so the window lists them all from the outset.
TEST_F(FormMainTest, CompareParsesNeedsAProjectWithTwoParses) {
    for (const MenuStateCase& c : kMenuStateCases) {
        SCOPED_TRACE(c.name);
        const QString project = QString("Sales ") + c.name;
        const qint32 projectID = addProject(project);
        for (int i = 0; i < c.parses; ++i) {
            // Each parse is one day later than the one before: i = 0 gives "2024-01-01 10:00:00"
            // and i = 1 gives "2024-01-02 10:00:00".
            addParse(projectID, QString("2024-01-0%1 10:00:00").arg(i + 1));
        }
    }
    FormMain& form = start();
    auto* command = control<QAction>("CompareParses");
    ASSERT_NE(command, nullptr);
    // Stripping '&' drops the mnemonic marker, so the caption compares the same whichever letter
    // is the shortcut.
    EXPECT_EQ(command->text().remove('&'), "Compare Parses...");
    EXPECT_FALSE(command->isEnabled()) << "nothing selected at start";
    for (const MenuStateCase& c : kMenuStateCases) {
        SCOPED_TRACE(c.name);
        // A case with selectProject false clicks nothing, so the selection from before it stays in
        // place.
        if (c.selectProject) clickProject(QString("Sales ") + c.name);
        EXPECT_EQ(command->isEnabled(), c.expectedEnabled);
    }

    {
        // While the busy state is in scope, the explicit refresh must disable the command. Once
        // the state is destroyed, the check after the block expects the command enabled again for
        // the still-selected "two parses" project, with no second refresh call.
        const FormMain::BusyState busy(form);
        form.RefreshCommandStates();
        EXPECT_FALSE(command->isEnabled()) << "while busy";
    }
    EXPECT_TRUE(command->isEnabled()) << "back to idle";

    // If the command runs its dialog modally, trigger() returns only after the dialog closes. The
    // timer fires every 10 ms inside that dialog's event loop, records the name of the active
    // modal dialog and rejects it. This lets trigger() return so the name can be checked.
    QString opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = dialog->objectName();
            dialog->reject();
        }
    });
    poll.start(10);
    command->trigger();
    EXPECT_EQ(opened, "FormCompareParses");
}

// Notes the text of every message box shown while it lives and closes the box at once.
class MessageBoxCatcher : public QObject {
  public:
    // The filter is installed on the application, so it sees events for every object. The
    // destructor removes it, so later code is not affected once the catcher goes out of scope.
    MessageBoxCatcher() { qApp->installEventFilter(this); }
    ~MessageBoxCatcher() override { qApp->removeEventFilter(this); }
    QStringList texts;

  protected:
    // Only the Show of a QMessageBox is acted on, and false is returned so every event still
    // reaches its target. The accept is queued so that it runs from the event loop after the box
    // has finished showing, which closes the box and lets the blocked call that opened it return.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                texts.append(box->text());
                QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

// Project "Shop": two clean parses with a change between them, and a newer one whose
// extraction failed, which the command line passes over.
class CompareParsesDialogTest : public FormMainTest {
  protected:
    // The tables seeded before useParse go into the older parse. The seed makes no tables for the
    // failed parse.
    void SetUp() override {
        ParseSeed seed(seed_.dataStore(), "Shop");
        const qint32 sales = seed.database("Sales", seed.connection("srv"));
        older_ = seed.parseID();
        newer_ = seed.newerParse();
        failed_ = seed.newerParse(3, "2024-05-01 09:00:00");
        projectID_ = seed.projectID();

        seed.column(seed.table(sales, "Orders"), {"id"});
        // From here on, rows go into newer_. The older parse has only Orders(id), while newer_ has
        // Orders(id, total) plus Invoices(id). Comparing older_ to newer_ therefore reports
        // Invoices and the total column as added.
        seed.useParse(newer_);
        const qint32 orders = seed.table(sales, "Orders", "Placed orders");
        seed.column(orders, {"id"});
        seed.column(orders, {"total", "decimal(10,2)", 10});
        seed.column(seed.table(sales, "Invoices"), {"id"});
    }

    // The dialog over project "Shop", as the window opens it.
    std::unique_ptr<FormCompareParses> openDialog() {
        // start() opens the main window so the dialog can use its session. The dialog has no
        // parent and is shown without exec(), so the test can drive it without blocking. The
        // unique_ptr deletes the dialog when the test ends.
        auto dialog =
            std::make_unique<FormCompareParses>(start().context().session, projectID_, nullptr);
        dialog->show();
        return dialog;
    }

    // The text `quorvane diff` prints for the pair.
    QString commandLineText(qint32 fromID, qint32 toID) {
        // The expected text comes from the same comparison and formatting the command line uses,
        // so the dialog's text can be checked against it character for character.
        return catalogue::DiffText(CompareStoredParses(seed_.session(), {fromID, toID}));
    }

    // These are set in SetUp and stay 0 until it runs.
    qint32 projectID_ = 0;
    qint32 older_ = 0;
    qint32 newer_ = 0;
    qint32 failed_ = 0;
};

// Assumes the dialog has a QPlainTextEdit named "TextResult"; if it has none, findChild returns
// null and the call dereferences it.
QString ResultText(const QDialog& dialog) {
    return dialog.findChild<QPlainTextEdit*>("TextResult")->toPlainText();
}

TEST_F(CompareParsesDialogTest, PicksTheCommandLinePairAndShowsItsText) {
    const auto dialog = openDialog();
    auto* from = dialog->findChild<QComboBox*>("ComboFromParse");
    auto* to = dialog->findChild<QComboBox*>("ComboToParse");
    ASSERT_TRUE(from && to);
    ASSERT_EQ(from->count(), 3);
    EXPECT_EQ(from->itemData(0).toInt(), failed_) << "newest first";
    EXPECT_TRUE(from->itemText(0).endsWith("(ID " + QString::number(failed_) + ")"))
        << from->itemText(0).toStdString();
    // By default the dialog picks older_ to newer_, even though failed_ is listed first as the
    // newest.
    EXPECT_EQ(dialog->fromParseID(), older_);
    EXPECT_EQ(dialog->toParseID(), newer_) << "the failed extraction is passed over";
    // Save stays disabled until a comparison has produced text.
    EXPECT_FALSE(dialog->findChild<QPushButton*>("CommandSave")->isEnabled());

    // The result is read right after the click, so the test relies on Compare running
    // synchronously.
    dialog->findChild<QPushButton*>("CommandCompare")->click();
    const QString expected = commandLineText(older_, newer_);
    EXPECT_TRUE(expected.contains("table Invoices: added")) << expected.toStdString();
    EXPECT_TRUE(expected.contains("column total: added")) << expected.toStdString();
    EXPECT_EQ(ResultText(*dialog), expected);
    EXPECT_TRUE(dialog->findChild<QPlainTextEdit*>("TextResult")->isReadOnly());

    // Any pair the user picks, in either order.
    to->setCurrentIndex(to->findData(older_));
    // This reverses the order: failed_ to older_, with the newer parse as the "from" side. The
    // result must still match the command line's text for exactly that pair.
    from->setCurrentIndex(from->findData(failed_));
    dialog->findChild<QPushButton*>("CommandCompare")->click();
    EXPECT_EQ(ResultText(*dialog), commandLineText(failed_, older_));
    EXPECT_NE(ResultText(*dialog), expected);
}

TEST_F(CompareParsesDialogTest, SaveWritesTheShownTextToThePickedFile) {
    const auto dialog = openDialog();
    QStringList asked;
    QString answer;
    // This replaces the file dialog. Each call records the current answer and returns it, and an
    // empty answer stands for the user cancelling.
    dialog->setSavePathChooser([&](QWidget*) {
        asked << answer;
        return answer;
    });
    dialog->findChild<QPushButton*>("CommandCompare")->click();
    auto* save = dialog->findChild<QPushButton*>("CommandSave");
    ASSERT_TRUE(save->isEnabled());

    const QString path = seed_.path("changes.txt");
    answer = path;
    // The file must hold exactly the text the command line prints for the default pair.
    save->click();
    EXPECT_EQ(ReadFileText(path), commandLineText(older_, newer_));

    // Cancelling the file choice writes nothing.
    ASSERT_TRUE(QFile::remove(path));
    answer.clear();
    save->click();
    // Two entries show that the chooser was asked on both clicks, the cancelled one included.
    EXPECT_EQ(asked.size(), 2);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(CompareParsesDialogTest, AParseThatCannotBeReadLeavesTheTextAsItWas) {
    const auto dialog = openDialog();
    dialog->findChild<QPushButton*>("CommandCompare")->click();
    const QString shown = ResultText(*dialog);
    ASSERT_FALSE(shown.isEmpty());

    // Dropping the column table directly in the store makes the next read of the parses fail,
    // while the text from the first comparison is still on screen.
    ConnectedDataStore(seed_.dataStore()).ExecuteSQL("DROP TABLE t_TableColumns");
    // The catcher is created after the drop and just before the click, so only boxes raised by
    // this comparison are recorded and closed.
    MessageBoxCatcher boxes;
    dialog->findChild<QPushButton*>("CommandCompare")->click();
    ASSERT_FALSE(boxes.texts.isEmpty());
    EXPECT_EQ(boxes.texts.last(), "The parses could not be read; nothing compared");
    EXPECT_EQ(ResultText(*dialog), shown);
}

}  // namespace
}  // namespace quorvane::testing
