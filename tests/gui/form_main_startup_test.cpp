// The window right after start-up: caption, controls, command states and the project list.

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <functional>

#include "form_main_fixture.h"

namespace quorvane::testing {
namespace {

// A fixed size shows as equal minimum and maximum sizes, and the window must offer no maximize
// button.
TEST_F(FormMainTest, StartsFixedSizeWithTheTitleAsCaption) {
    FormMain& form = start();
    EXPECT_EQ(form.windowTitle(), "Quorvane");
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

// QAbstractButton covers both the push buttons and the Enhanced Logging check box, so one table
// checks them all.
TEST_F(FormMainTest, ControlsCarryTheirCaptionsAndToolTips) {
    start();
    const QString viewTip = "View the documentation for the selected project";
    const struct {
        // Object name used to look the control up; it is also streamed with each failure so the
        // failing row can be identified.
        const char* name;
        QString caption;
        QString toolTip;
    } buttons[] = {
        {"CommandExtractProjectData", "Extract Data",
         "Extract the database data for the selected project"},
        {"CommandDocumentProject", "Create Documentation",
         "Creates documentation for the selected parse of the specified project"},
        {"CommandViewLogs", "View Logs", ""},
        {"CommandEditProject", "Edit Project Settings", "Edit the selected project"},
        {"CommandConnections", "Edit Connections", "Edit Database Connections"},
        {"CheckExtraDebugging", "Enhanced Logging",
         "If checked then additional information is recorded in the log file"},
        {"CommandViewOutputFolder", "Open Output Folder", viewTip},
        {"CommandViewOutputHTML", "HTML Output", viewTip},
        {"CommandViewOutputHTMLHelp", "HTML Help Output", viewTip},
        {"CommandQuit", "Exit", "Leave the Quorvane"},
    };
    // An empty expected tool tip, as for View Logs, asserts that the control has no tool tip at
    // all.
    for (const auto& expected : buttons) {
        auto* button = control<QAbstractButton>(expected.name);
        // ASSERT stops the test at the first missing control instead of dereferencing a null
        // pointer below.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), expected.caption) << expected.name;
        EXPECT_EQ(button->toolTip(), expected.toolTip) << expected.name;
    }

    // Each group box must exist under its object name and carry the given title.
    const std::pair<const char*, QString> frames[] = {
        {"FrameProjects", "Projects"},      {"FrameParses", "Project Parses"},
        {"FrameJobManager", "Job Manager"}, {"FrameSettings", "Settings"},
        {"FrameViewOutput", "View Output"}, {"FrameOptions", "Options"},
        {"FrameStatus", "Status"},
    };
    for (const auto& [name, title] : frames) {
        auto* frame = control<QGroupBox>(name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), title) << name;
    }

    const std::pair<const char*, QString> labels[] = {
        {"LabelActivity", "Activity:"},
        {"LabelItem", "Item:"},
        {"LabelProgress", "Progress:"},
        {"LabelErrors", "Errors:"},
    };
    for (const auto& [name, caption] : labels) {
        auto* label = control<QLabel>(name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), caption) << name;
    }
}

// The menu title is counted as the first entry, so each expected list starts with the title.
TEST_F(FormMainTest, MenusHoldTheirEntriesInOrder) {
    start();
    const std::pair<const char*, QStringList> menus[] = {
        {"MenuFile",
         {"&File", "Add &New Project", "&Delete Selected Project",
          "Delete Selected Parse of Project", "E&xit"}},
        {"MenuTools",
         {"&Tools", "Purge &Data From DataStore", "Purge &Everything From DataStore",
          "&Compare Parses..."}},
        {"MenuHelp",
         {"&Help", "&Documentation", "Product &Website", "Help With Documenting Software",
          "&About"}},
    };
    for (const auto& [name, texts] : menus) {
        auto* menu = control<QMenu>(name);
        ASSERT_NE(menu, nullptr);
        QStringList shown{menu->title()};
        for (const QAction* action : menu->actions()) {
            // Separators are skipped, so only the order of the visible entries is compared.
            if (!action->isSeparator()) shown << action->text();
        }
        EXPECT_EQ(shown, texts) << name;
    }
    // Check for Updates belongs to none of the three listed menus, so it is looked up on its own
    // and must be visible.
    auto* updates = control<QAction>("CheckForUpdates");
    ASSERT_NE(updates, nullptr);
    EXPECT_EQ(updates->text(), "Check for &Updates");
    EXPECT_TRUE(updates->isVisible());
}

// Only commands that need a selected project are disabled at start; the view output buttons begin
// enabled, unlike after clicking a project that has no output folder.
TEST_F(FormMainTest, StartsWithNothingSelectedAndOnlyFreeCommandsEnabled) {
    FormMain& form = start();
    const std::pair<const char*, bool> buttons[] = {
        {"CommandExtractProjectData", false},
        {"CommandEditProject", false},
        {"CommandDocumentProject", false},
        {"CommandViewOutputFolder", true},
        {"CommandViewOutputHTML", true},
        {"CommandViewOutputHTMLHelp", true},
        {"CommandViewLogs", true},
        {"CommandConnections", true},
        {"CommandQuit", true},
        {"CheckExtraDebugging", true},
    };
    for (const auto& [name, enabled] : buttons) {
        auto* button = control<QAbstractButton>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), enabled) << name;
    }
    const std::pair<const char*, bool> actions[] = {
        {"AddNewProject", true}, {"DeleteProject", false},  {"DeleteParse", false},
        {"FileExit", true},      {"CheckForUpdates", true}, {"PurgeData", true},
        {"PurgeAll", true},      {"HelpAbout", true},
    };
    for (const auto& [name, enabled] : actions) {
        auto* action = control<QAction>(name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isEnabled(), enabled) << name;
    }

    // At start the check box is unchecked while the DataStore reports enhanced logging on, and the
    // test requires both.
    EXPECT_FALSE(control<QCheckBox>("CheckExtraDebugging")->isChecked());
    EXPECT_TRUE(form.context().session.dataStore().enhancedLogging());
    EXPECT_EQ(form.context().SelectedProjectID, 0);
    EXPECT_EQ(form.context().SelectedParseID, 0);
    // With no project selected, the project list text is empty and no parses are listed.
    EXPECT_EQ(form.ProjectListText(), "");
    EXPECT_EQ(form.listParses()->count(), 0);
}

// The names are added out of order and with mixed case, and the list must be sorted without regard
// to case, so alpha comes before Bravo.
TEST_F(FormMainTest, ListsProjectsInNameOrderWithoutSelectingOne) {
    for (const char* name : {"Charlie", "alpha", "Bravo", "O'Brien's"}) addProject(name);
    FormMain& form = start();
    EXPECT_EQ(itemTexts(form.listProjects()),
              (QStringList{"alpha", "Bravo", "Charlie", "O'Brien's"}));
    EXPECT_TRUE(form.listProjects()->selectedItems().isEmpty());
    // With no project selected, Extract Data stays disabled even though projects exist.
    EXPECT_FALSE(control<QPushButton>("CommandExtractProjectData")->isEnabled());
}

TEST_F(FormMainTest, ExitButtonAndMenuEntryCloseTheWindow) {
    const std::function<void()> exits[] = {
        [this] { control<QPushButton>("CommandQuit")->click(); },
        [this] { control<QAction>("FileExit")->trigger(); },
    };
    // Each exit path gets a fresh window from start(), so the second path is not tested on a
    // window the first one already closed.
    for (const auto& exit : exits) {
        FormMain& form = start();
        exit();
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(FormMainTest, CreatesAMissingDataStoreAtStart) {
    // The context is created without a DataStore, and building the window directly on that folder
    // must create DataStore.mdb.
    TestContext bare(/*createDataStore=*/false);
    FormMain form(bare.folder());
    EXPECT_TRUE(QFileInfo::exists(bare.path("DataStore.mdb")));
    EXPECT_EQ(form.listProjects()->count(), 0);
}

}  // namespace
}  // namespace quorvane::testing
