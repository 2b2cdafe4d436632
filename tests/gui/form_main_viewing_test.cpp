// The viewing commands of the main window: each looks for its target first, says so in an error
// message box when it is missing and opens nothing; otherwise it shows its status text and hands
// the target to the desktop. The web commands and the About window open their addresses.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "commands/viewing_targets.h"
#include "form_main_fixture.h"

namespace quorvane::testing {
namespace {

// Title, text and icon of one message box, captured when it is shown.
struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

// Notes every message box shown while it lives and closes it as soon as its own event loop
// runs, before the check for unexpected boxes can see it.
class MessageBoxCatcher : public QObject {
  public:
    MessageBoxCatcher() { qApp->installEventFilter(this); }
    ~MessageBoxCatcher() override { qApp->removeEventFilter(this); }
    QList<ShownBox> boxes;

  protected:
    // Returning false lets the Show event reach the box, and the queued accept runs inside the
    // box's own exec loop, so the modal call returns.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                // All three values are read at Show time, because the box is closed soon after.
                boxes.append({box->windowTitle(), box->text(), box->icon()});
                QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

// isFolder decides whether the found-target test creates a directory or an empty file at the
// target path.
struct ViewingCommand {
    const char* name;     // a button or a menu entry of the window
    const char* target;   // inside the program folder
    const char* missing;  // the message with {} for the full path
    const char* status;   // with {} for the full path
    bool isFolder;
};

// Targets are relative to the program folder; the help file is found there too, because launch
// points helpFolder at that folder.
const ViewingCommand kViewingCommands[] = {
    {"CommandViewOutputFolder", "Reports/Sales", "The output folder {} could not be found",
     "Viewing folder {}", true},
    {"CommandViewOutputHTML", "Reports/Sales/Default.htm",
     "The HTML output file {} could not be found", "Viewing file {}", false},
    {"CommandViewOutputHTMLHelp", "Reports/Sales/Sales.chm",
     "The HTML Help output file {} could not be found", "Viewing file {}", false},
    {"CommandViewLogs", "Logs", "The logs folder {} could not be found", "Viewing logs folder {}",
     true},
    {"HelpDocumentation", "Quorvane.chm", "The Help file {} could not be found", "Viewing help",
     false},
};

// Replaces every "{}" with the path; for example "Viewing folder {}" with path F/Reports/Sales
// gives "Viewing folder F/Reports/Sales".
QString WithPath(const char* text, const QString& path) {
    return QString(text).replace("{}", path);
}

class FormMainViewingTest : public FormMainTest {
  protected:
    // The window, with the tool's help file looked for in the program folder.
    FormMain& launch() {
        // form_ is kept so that run and statusText act on the same window that launch returns.
        form_ = &start();
        // helpFolder is set before any command runs, so HelpDocumentation looks for Quorvane.chm
        // in the program folder.
        form_->context().helpFolder = seed_.folder();
        return *form_;
    }

    // The window over a project Sales whose output folder exists, selected.
    FormMain& launchWithSales() {
        addProject("Sales");
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns
        // void.
        EXPECT_TRUE(QDir().mkpath(seed_.path("Reports/Sales")));
        launch();
        clickProject("Sales");
        return *form_;
    }

    // Looks for a push button by the name first and otherwise treats the name as a menu action;
    // either way the command must be enabled, so a disabled one fails the test instead of doing
    // nothing.
    void run(const char* command) {
        if (auto* button = form_->findChild<QPushButton*>(command)) {
            ASSERT_TRUE(button->isEnabled()) << command;
            button->click();
        } else {
            auto* action = control<QAction>(command);
            ASSERT_TRUE(action && action->isEnabled()) << command;
            action->trigger();
        }
    }

    QString statusText() { return control<QLineEdit>("TextStatus")->text(); }

    FormMain* form_ = nullptr;
};

TEST_F(FormMainViewingTest, AMissingTargetIsNamedInAnErrorBoxAndNothingIsOpened) {
    launchWithSales();
    // The output folder went away after the project was selected: every target is missing.
    ASSERT_TRUE(QDir(seed_.path("Reports/Sales")).removeRecursively());
    for (const ViewingCommand& c : kViewingCommands) {
        SCOPED_TRACE(c.name);
        MessageBoxCatcher catcher;
        run(c.name);
        ASSERT_EQ(catcher.boxes.size(), 1);
        EXPECT_EQ(catcher.boxes[0].title, "Quorvane");
        EXPECT_EQ(catcher.boxes[0].text, WithPath(c.missing, seed_.path(c.target)));
        EXPECT_EQ(catcher.boxes[0].icon, QMessageBox::Critical);
        // Nothing is handed to the desktop, and below the status text stays empty for every
        // missing target.
        EXPECT_TRUE(desktop().opened.isEmpty());
        EXPECT_EQ(statusText(), "");
    }
}

TEST_F(FormMainViewingTest, AFoundTargetIsOpenedAfterItsStatusText) {
    launchWithSales();
    for (const ViewingCommand& c : kViewingCommands) {
        SCOPED_TRACE(c.name);
        const QString path = seed_.path(c.target);
        // Reports/Sales already exists from launchWithSales, and mkpath still succeeds on an
        // existing folder.
        if (c.isFolder) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            QFile file(path);
            // Opening for writing creates an empty file, and QFile closes it when it goes out of
            // scope; only the file's presence matters.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // Cleared before each command, so the check below sees only the URL this command opened.
        desktop().opened.clear();
        run(c.name);
        EXPECT_EQ(desktop().opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        EXPECT_EQ(statusText(), WithPath(c.status, path));
    }
}

TEST_F(FormMainViewingTest, OpenOutputFolderBeforeAnyProjectNamesAnEmptyPath) {
    launch();
    MessageBoxCatcher catcher;
    run("CommandViewOutputFolder");
    ASSERT_EQ(catcher.boxes.size(), 1);
    // With no project selected the output folder is empty, so the message has two spaces where the
    // path would be; the button is enabled at start, so run does not fail first.
    EXPECT_EQ(catcher.boxes[0].text, "The output folder  could not be found");
    EXPECT_TRUE(desktop().opened.isEmpty());
}

TEST_F(FormMainViewingTest, DocumentationOpensTheBuiltUserGuide) {
    // helpFolder is pointed at the build's program folder, so the real guide is opened instead of
    // a file made by the test.
    launch().context().helpFolder = QStringLiteral(QUORVANE_PROGRAM_DIR);
    const QString guide = QStringLiteral(QUORVANE_PROGRAM_DIR "/Quorvane.chm");
    // The guide must be a real, non-empty file, which requires the guide to be built alongside the
    // window tests.
    ASSERT_GT(QFileInfo(guide).size(), 0) << "built with the window tests";
    run("HelpDocumentation");
    EXPECT_EQ(desktop().opened, QList<QUrl>{QUrl::fromLocalFile(guide)});
    EXPECT_EQ(statusText(), "Viewing help");
}

TEST_F(FormMainViewingTest, WebCommandsOpenTheirPagesWithoutStatusText) {
    // Each address function is applied to the window's current addresses, so the expected URL
    // follows whatever the test set.
    const std::pair<const char*, std::function<QString(const WebAddresses&)>> cases[] = {
        {"HelpWebsite", ProductWebsiteAddress},
        {"HelpDocumentingSoftware", DocumentingHelpAddress},
        {"CheckForUpdates", UpdateCheckAddress},
    };
    FormMain& window = launch();
    // The window reads the addresses from its settings when the command runs.
    window.context().webAddresses = {"https://a.test/", "https://b.test/",
                                     "https://c.test/check?Code=Quorvane&Version=1.0"};
    for (const auto& [command, address] : cases) {
        SCOPED_TRACE(command);
        desktop().opened.clear();
        run(command);
        // Each command opens exactly one URL and leaves the status text empty, unlike the file and
        // folder commands.
        EXPECT_EQ(desktop().opened, QList<QUrl>{QUrl(address(window.context().webAddresses))});
        EXPECT_EQ(statusText(), "");
    }
    // The last case opens the update check address, and its query keeps its & and = unchanged.
    EXPECT_EQ(desktop().opened.value(0).toString(),
              "https://c.test/check?Code=Quorvane&Version=1.0");
}

TEST_F(FormMainViewingTest, ATargetNoProgramOpensIsReported) {
    launch();
    // The desktop refuses to open anything, and the failure is expected to be written to the
    // errors pane.
    desktop().answer = false;
    MessageBoxCatcher catcher;
    run("HelpWebsite");
    // The open is still attempted exactly once before it is reported.
    EXPECT_EQ(desktop().opened.size(), 1);
    EXPECT_TRUE(control<QPlainTextEdit>("TextErrors")
                    ->toPlainText()
                    .contains("No program of the desktop could open https://"));
}

// Runs the About command; check sees the open window, then close closes it.
void RunAbout(QAction* about, const std::function<void(QDialog&)>& check,
              const std::function<void(QDialog&)>& close) {
    // seen makes check and close run once, although the timer keeps firing while the dialog is up.
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || seen) return;
        seen = true;
        check(*dialog);
        close(*dialog);
    });
    poll.start(10);
    // trigger blocks in the About dialog's own event loop, and the 10 ms timer fires inside that
    // loop to find the dialog.
    about->trigger();
    // If no modal dialog ever appeared, seen stays false and the test fails here.
    EXPECT_TRUE(seen);
}

TEST_F(FormMainViewingTest, AboutShowsTheToolAndOpensItsWebPage) {
    launch();
    RunAbout(
        control<QAction>("HelpAbout"),
        [&](QDialog& about) {
            EXPECT_EQ(about.objectName(), "FormAbout");
            EXPECT_EQ(about.windowTitle(), "About Quorvane");
            const std::pair<const char*, QString> labels[] = {
                {"lblTitle", "Quorvane"},
                {"lblVersion", "Version 1.0"},
                {"lblDescription", "Documents MySQL databases"},
                {"Label1", WebAddresses::Defaults().productWebAddress},
            };
            for (const auto& [name, text] : labels) {
                const auto* label = about.findChild<QLabel*>(name);
                ASSERT_NE(label, nullptr) << name;
                EXPECT_EQ(label->text(), text) << name;
            }
            auto* ok = about.findChild<QPushButton*>("cmdOK");
            ASSERT_NE(ok, nullptr);
            EXPECT_TRUE(ok->isDefault());
            // Clicking the address label must open the default product web address.
            QTest::mouseClick(about.findChild<QLabel*>("Label1"), Qt::LeftButton);
            EXPECT_EQ(desktop().opened,
                      QList<QUrl>{QUrl(WebAddresses::Defaults().productWebAddress)});
        },
        [](QDialog& about) { about.findChild<QPushButton*>("cmdOK")->click(); });
}

TEST_F(FormMainViewingTest, AboutClosesOnOKEnterAndEscape) {
    const std::pair<const char*, std::function<void(QDialog&)>> closes[] = {
        {"OK", [](QDialog& d) { d.findChild<QPushButton*>("cmdOK")->click(); }},
        {"Enter", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    launch();
    for (const auto& [key, close] : closes) {
        SCOPED_TRACE(key);
        bool closed = false;
        RunAbout(
            control<QAction>("HelpAbout"), [](QDialog&) {},
            [&](QDialog& about) {
                // Whether the dialog closed is read right after the close, while the dialog is
                // still reachable.
                close(about);
                closed = !about.isVisible();
            });
        EXPECT_TRUE(closed);
    }
}

}  // namespace
}  // namespace quorvane::testing
