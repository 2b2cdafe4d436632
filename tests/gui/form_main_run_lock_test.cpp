// Extract Data and Create Documentation from the window while another run holds the program
// folder: refused with a message box, and the window goes back to idle as it was.
#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "commands/run_lock.h"
#include "form_main_fixture.h"

namespace quorvane::testing {
namespace {

// Notes the text of every message box shown while it lives and closes the box as soon as its
// own event loop runs, before the check for unexpected boxes can see it.
class MessageBoxCatcher : public QObject {
  public:
    MessageBoxCatcher() { qApp->installEventFilter(this); }
    ~MessageBoxCatcher() override { qApp->removeEventFilter(this); }
    QStringList texts;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                texts << box->text();
                QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

TEST_F(FormMainTest, ARunWhileAnotherHoldsTheProgramFolderIsRefusedWithAMessageBox) {
    struct Case {
        const char* button;
        const char* run;
    };
    const Case cases[] = {{"CommandExtractProjectData", "Extract Data"},
                          {"CommandDocumentProject", "Create Documentation"}};
    const qint32 project = addProject("Sales");
    const qint32 parse = addParse(project, "2024-01-01 10:00:00");
    FormMain& window = start();
    clickProject("Sales");
    clickRow(window.listParses(), 0);
    ASSERT_EQ(window.context().SelectedParseID, parse);
    // Another window's run, as far as this window can tell: a session of its own.
    const auto other = RunLock::take(seed_.session(), "Extract Data", "Sales");
    ASSERT_TRUE(std::holds_alternative<RunLock>(other));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        MessageBoxCatcher boxes;
        control<QPushButton>(c.button)->click();
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].startsWith(
            QString(c.run) + " cannot start: another run is in progress in " + seed_.folder() +
            ": Extract Data of project 'Sales' (process ID "))
            << boxes.texts[0].toStdString();
        EXPECT_EQ(itemTexts(window.listParses()).size(), 1) << "no parse was made";
        EXPECT_EQ(window.context().SelectedParseID, parse);
        EXPECT_TRUE(control<QPushButton>("CommandExtractProjectData")->isEnabled());
        EXPECT_TRUE(control<QPushButton>("CommandDocumentProject")->isEnabled());
        EXPECT_TRUE(window.listProjects()->isEnabled());
        EXPECT_FALSE(QFileInfo::exists(seed_.path("Logs")));
    }
}

}  // namespace
}  // namespace quorvane::testing
