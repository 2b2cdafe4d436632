// The window as the display of a running command: progress bar, status and errors boxes, the
// busy state, and the Enhanced Logging check box.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "form_main_fixture.h"

namespace quorvane::testing {
namespace {

// Traced from maximum 10 and value 8: step 5 would give 13 and step 3 would give 11, so both leave
// 8; step 2 reaches exactly 10; step 1 would pass it and is dropped; step 0 keeps 10. An increment
// past the maximum is ignored, not clamped.
TEST_F(FormMainTest, IncrementProgressNeverPassesTheMaximum) {
    FormMain& form = start();
    form.setProgressMaximum(10);
    form.setProgressValue(8);

    const struct {
        qint32 step;
        double value;
    } steps[] = {{5, 8}, {3, 8}, {2, 10}, {1, 10}, {0, 10}};
    for (const auto& [step, value] : steps) {
        IncrementProgress(form, step);
        EXPECT_EQ(form.progressValue(), value) << "step " << step;
        // The display keeps a double while the bar holds an int; both must agree.
        EXPECT_EQ(form.progressBar()->value(), static_cast<int>(value)) << "step " << step;
    }
    EXPECT_EQ(form.progressBar()->maximum(), 10);
}

TEST_F(FormMainTest, StatusAndErrorsBoxesShowWhatTheyAreGiven) {
    FormMain& form = start();
    auto* errors = control<QPlainTextEdit>("TextErrors");

    form.updateStatus("Extracting");
    form.updateCurrentItem("shop..orders");
    // The errors box must hold each message with its "\r\n" shown as "\n", appended directly after
    // the previous one, with the cursor left at the end.
    form.appendError("first\r\n\r\n");
    form.appendError("second\r\n\r\n");

    EXPECT_EQ(control<QLineEdit>("TextStatus")->text(), "Extracting");
    EXPECT_EQ(control<QLineEdit>("TextCurrentItem")->text(), "shop..orders");
    EXPECT_EQ(errors->toPlainText(), "first\n\nsecond\n\n");
    EXPECT_TRUE(errors->textCursor().atEnd());

    form.clearErrors();
    EXPECT_TRUE(errors->toPlainText().isEmpty());
}

// The check box starts unchecked; after each click the DataStore's enhanced logging must match its
// new state.
TEST_F(FormMainTest, EnhancedLoggingFollowsTheCheckBoxAfterTheFirstClick) {
    FormMain& form = start();
    auto* check = control<QCheckBox>("CheckExtraDebugging");

    const struct {
        bool checked;
        bool logging;
    } clicks[] = {{true, true}, {false, false}, {true, true}};
    for (const auto& [checked, logging] : clicks) {
        QTest::mouseClick(check, Qt::LeftButton);
        EXPECT_EQ(check->isChecked(), checked);
        EXPECT_EQ(form.context().session.dataStore().enhancedLogging(), logging);
    }
}

TEST_F(FormMainTest, BusyStateLocksEverythingAndIdleRestoresTheSelectionRules) {
    const qint32 sales = addProject("Sales");
    addParse(sales, "2024-03-05 14:07:09");
    FormMain& form = start();
    clickProject("Sales");
    clickRow(form.listParses(), 0);
    form.setProgressMaximum(5);
    form.setProgressValue(3);

    const QList<QWidget*> widgets = {form.listProjects(), form.listParses(), form.progressBar(),
                                     control<QPlainTextEdit>("TextErrors"),
                                     control<QCheckBox>("CheckExtraDebugging")};
    const QList<QPushButton*> buttons = form.findChildren<QPushButton*>();
    const QList<QAction*> menus = {
        control<QMenu>("MenuFile")->menuAction(), control<QMenu>("MenuTools")->menuAction(),
        control<QMenu>("MenuHelp")->menuAction(), control<QAction>("CheckForUpdates")};
    // Nine buttons are expected, so the loops below cannot pass over an empty list.
    ASSERT_EQ(buttons.size(), 9);

    {
        // Busy lasts for this block; leaving it ends the busy state.
        const FormMain::BusyState busy(form);
        // What enables commands when idle leaves them disabled while busy.
        form.RefreshCommandStates();
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        for (QWidget* widget : widgets)
            EXPECT_FALSE(widget->isEnabled()) << widget->objectName().toStdString();
        for (QPushButton* button : buttons)
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        for (QAction* menu : menus) EXPECT_FALSE(menu->isEnabled()) << menu->text().toStdString();
        // The two text boxes are expected to be read-only while busy.
        EXPECT_TRUE(control<QLineEdit>("TextStatus")->isReadOnly());
        EXPECT_TRUE(control<QLineEdit>("TextCurrentItem")->isReadOnly());
    }
    // After busy ends the wait cursor is gone, everything is usable again, the progress value
    // drops from 3 back to 0, and Delete Parse returns because a parse is still selected.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    for (QWidget* widget : widgets)
        EXPECT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
    for (QPushButton* button : buttons)
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    for (QAction* menu : menus) EXPECT_TRUE(menu->isEnabled()) << menu->text().toStdString();
    EXPECT_EQ(form.progressValue(), 0);
    EXPECT_TRUE(control<QAction>("DeleteParse")->isEnabled());
}

// Ending busy applies the selection rules: a project without a parse allows Extract Data but not
// Create Documentation.
TEST_F(FormMainTest, IdleWithoutAParseLeavesCreateDocumentationDisabled) {
    addProject("Sales");
    FormMain& form = start();
    clickProject("Sales");

    { const FormMain::BusyState busy(form); }

    EXPECT_FALSE(control<QPushButton>("CommandDocumentProject")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("CommandExtractProjectData")->isEnabled());
}

}  // namespace
}  // namespace quorvane::testing
