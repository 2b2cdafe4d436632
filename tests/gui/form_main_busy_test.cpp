// A running command holds the window busy: whatever happens while the run yields to window
// events (the project list losing the focus, a close request), no command becomes usable and
// the window stays open until the run has ended.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "commands/connections.h"
#include "commands/databases.h"
#include "form_main_fixture.h"

namespace quorvane::testing {
namespace {

// Hands every display call of a run on to the window and, at each call, notes the commands a
// user could reach at that moment; then runs duringRun, as a user acting while the run yields.
class WatchingDisplay : public Display {
  public:
    WatchingDisplay(FormMain& window, std::function<void()> duringRun)
        : window_(window), duringRun_(std::move(duringRun)) {}

    void updateStatus(const QString& text) override {
        watch();
        window_.updateStatus(text);
    }
    void updateCurrentItem(const QString& text) override {
        watch();
        window_.updateCurrentItem(text);
    }
    double progressValue() const override { return window_.progressValue(); }
    double progressMaximum() const override { return window_.progressMaximum(); }
    void setProgressMaximum(double maximum) override {
        watch();
        window_.setProgressMaximum(maximum);
    }
    void setProgressValue(double value) override {
        watch();
        window_.setProgressValue(value);
    }
    void processEvents() override {
        watch();
        window_.processEvents();
    }
    bool processesEvents() const override { return window_.processesEvents(); }
    void appendError(const QString& message) override {
        watch();
        window_.appendError(message);
    }
    void clearErrors() override {
        watch();
        window_.clearErrors();
    }
    void showMessage(const QString& title, const QString& text, MessageIcon icon) override {
        window_.showMessage(title, text, icon);
    }
    bool askOkCancel(const QString& title, const QString& text) override {
        return window_.askOkCancel(title, text);
    }

    int calls = 0;
    // Every command found usable at some call, once each, joined by blanks.
    QString usable;

  private:
    void watch() {
        ++calls;
        for (QWidget* widget : window_.findChildren<QWidget*>()) {
            const bool command =
                qobject_cast<QAbstractButton*>(widget) || qobject_cast<QListWidget*>(widget);
            if (command && widget->isVisible() && widget->isEnabled()) {
                note(widget->objectName());
            }
        }
        // The menus and the top-level entry of the menu bar.
        for (QAction* entry : window_.menuBar()->actions()) {
            if (entry->isEnabled()) note(entry->text());
        }
        if (duringRun_) duringRun_();
    }

    void note(const QString& name) {
        if (!usable.split(' ').contains(name)) usable += (usable.isEmpty() ? "" : " ") + name;
    }

    FormMain& window_;
    std::function<void()> duringRun_;
};

struct RunCommand {
    const char* button;
    bool needsParse;
};

void PrintTo(const RunCommand& run, std::ostream* os) { *os << run.button; }

// Each case runs one command, in a fresh program folder.
class FormMainBusyTest : public FormMainTest, public ::testing::WithParamInterface<RunCommand> {
  protected:
    // A project with one parse and one database on a server that refuses at once, so that a run
    // reports its work quickly; the window is started and active.
    FormMain& startWithProject() {
        const qint32 project = addProject("Sales");
        addParse(project, "2024-01-01 10:00:00");
        ConnectionRecord connection;
        connection.DatabaseServer = "127.0.0.3";  // nothing listens there
        connection.DatabaseUserName = "doc";
        const qint32 connectionID = AddConnection(seed_.session(), connection);
        EXPECT_TRUE(AddDatabase(seed_.session(), project, "shop", connectionID));
        FormMain& window = start();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }

    // Selects the project (and its parse when the command needs one) and leaves the keyboard
    // focus in the project list, as a user who has just clicked a project does.
    void selectWithFocusInProjectList(FormMain& window, bool withParse) {
        clickProject("Sales");
        if (withParse) clickRow(window.listParses(), 0);
        window.listProjects()->setFocus();
        ASSERT_TRUE(window.listProjects()->hasFocus());
    }
};

TEST_P(FormMainBusyTest, NoCommandIsUsableWhileARunStartedFromTheProjectListRuns) {
    const RunCommand& run = GetParam();
    FormMain& window = startWithProject();
    selectWithFocusInProjectList(window, run.needsParse);
    WatchingDisplay watching(window, {});
    window.context().session.reporter().setDisplay(watching);

    control<QPushButton>(run.button)->click();
    window.context().session.reporter().setDisplay(window);

    ASSERT_GT(watching.calls, 0) << "the run reports its work through the display";
    EXPECT_EQ(watching.usable.toStdString(), "");
    EXPECT_FALSE(window.isBusy());
    for (const char* command : {"CommandExtractProjectData", "CommandEditProject",
                                "CommandDocumentProject", "CommandConnections"}) {
        EXPECT_TRUE(control<QPushButton>(command)->isEnabled()) << command << " after the run";
    }
    EXPECT_TRUE(window.listProjects()->isEnabled());
}

TEST_P(FormMainBusyTest, CloseDuringARunWaitsForTheRunToEnd) {
    const RunCommand& run = GetParam();
    FormMain& window = startWithProject();
    selectWithFocusInProjectList(window, run.needsParse);
    bool closeAsked = false;
    bool closedAtOnce = false;
    bool visibleDuringRun = true;
    QString statusAfterClose;
    WatchingDisplay watching(window, [&] {
        if (!closeAsked) {
            closeAsked = true;
            closedAtOnce = window.close();
            statusAfterClose = control<QLineEdit>("TextStatus")->text();
        }
        visibleDuringRun = visibleDuringRun && window.isVisible();
    });
    window.context().session.reporter().setDisplay(watching);

    control<QPushButton>(run.button)->click();
    window.context().session.reporter().setDisplay(window);

    ASSERT_TRUE(closeAsked);
    EXPECT_FALSE(closedAtOnce);
    EXPECT_TRUE(visibleDuringRun);
    EXPECT_EQ(statusAfterClose, "Quorvane closes when the current run has ended");
    EXPECT_EQ(window.listParses()->currentRow(), 0) << "the run ended as usual";

    // The close the user asked for follows once the run has ended.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FormMainTest, TheWindowStaysBusyUntilTheOutermostBusyStateEnds) {
    addProject("Sales");
    FormMain& window = start();
    clickProject("Sales");
    auto* extract = control<QPushButton>("CommandExtractProjectData");
    {
        const FormMain::BusyState outer(window);
        { const FormMain::BusyState inner(window); }
        EXPECT_TRUE(window.isBusy());
        EXPECT_FALSE(extract->isEnabled());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_FALSE(window.isBusy());
    EXPECT_TRUE(extract->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(RunCommands, FormMainBusyTest,
                         ::testing::Values(RunCommand{"CommandExtractProjectData", false},
                                           RunCommand{"CommandDocumentProject", true}),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace
}  // namespace quorvane::testing
