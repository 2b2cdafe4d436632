// Choosing projects and parses in the two lists.

#include <QAction>
#include <QDir>
#include <QLocale>
#include <QPushButton>

#include "form_main_fixture.h"

namespace quorvane::testing {
namespace {

// The list text of a parse made at date and time.
QString ParseText(QDate date, QTime time) {
    // Builds the text from the system locale's long date and long time formats joined by one
    // space, so the expected list text follows whatever locale the test machine uses instead of a
    // fixed string.
    const QLocale locale = QLocale::system();
    return locale.toString(date, QLocale::LongFormat) + " " +
           locale.toString(time, QLocale::LongFormat);
}

// A project whose settings differ from the defaults in as many ways as the row allows, so that
// loading them can be checked field by field.
ProjectRow Sales() {
    // The apostrophe in the name checks that a quoted name survives storing, listing and the
    // output folder path unchanged.
    ProjectRow row{"O'Brien's Sales"};
    // Twelve flags alternating from true, the exact opposite of Stock, so a value left over from
    // the previously loaded project shows up as a mismatch.
    row.flags = {true, false, true, false, true, false, true, false, true, false, true, false};
    row.documentJobs = true;
    row.texts = {"#111111", "#222222", "#333333", "#444444", "<b>head</b>", "<i>foot</i>"};
    return row;
}

// The opposite of Sales in every flag, with Null texts.
ProjectRow Stock() {
    // Texts stay unset, and the project switch test expects six default-constructed strings after
    // loading.
    ProjectRow row{"Stock"};
    row.flags = {false, true, false, true, false, true, false, true, false, true, false, true};
    return row;
}

// The parses are added oldest first, so the newest-first order in the list comes from the window
// and not from insertion order.
TEST_F(FormMainTest, ProjectClickLoadsSettingsAndListsParsesNewestFirst) {
    const qint32 sales = addProject(Sales());
    const qint32 older = addParse(sales, "2024-03-05 14:07:09");
    const qint32 newer = addParse(sales, "2024-11-20 08:30:00");
    FormMain& form = start();

    clickProject("O'Brien's Sales");

    const WindowContext& context = form.context();
    EXPECT_EQ(context.SelectedProjectID, sales);
    // Clicking a project selects no parse, which is why Create Documentation and Delete Parse are
    // expected to be disabled below.
    EXPECT_EQ(context.SelectedParseID, 0);
    EXPECT_EQ(context.CurrentProject.ProjectName, "O'Brien's Sales");
    EXPECT_EQ(LoadedFlags(context.CurrentProject), Sales().flags);
    EXPECT_FALSE(context.CurrentProject.DocumentJobs);
    EXPECT_EQ(LoadedTexts(context.CurrentProject), Sales().texts);
    // The output folder is the program folder, then Reports, then the project name kept exactly as
    // stored, apostrophe included.
    EXPECT_EQ(context.ProjectOutputFolder, seed_.folder() + "/Reports/O'Brien's Sales");

    EXPECT_EQ(itemTexts(form.listParses()), (QStringList{ParseText({2024, 11, 20}, {8, 30, 0}),
                                                         ParseText({2024, 3, 5}, {14, 7, 9})}));
    // The row IDs must follow the same newest-first order as the texts, so each row still maps to
    // its own parse.
    EXPECT_EQ(RowIDs(*form.listParses()), (QList<qint32>{newer, older}));

    EXPECT_TRUE(control<QPushButton>("CommandExtractProjectData")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("CommandEditProject")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("CommandDocumentProject")->isEnabled());
    EXPECT_TRUE(control<QAction>("DeleteProject")->isEnabled());
    EXPECT_FALSE(control<QAction>("DeleteParse")->isEnabled());
}

TEST_F(FormMainTest, FirstParseClickSelectsTheNewestParse) {
    const qint32 sales = addProject(Sales());
    addParse(sales, "2024-03-05 14:07:09");
    const qint32 newest = addParse(sales, "2024-03-06 09:00:00");
    FormMain& form = start();
    clickProject("O'Brien's Sales");

    // Row 0 holds the newest parse, made on 2024-03-06, because the list is sorted newest first.
    clickRow(form.listParses(), 0);

    EXPECT_EQ(form.context().SelectedParseID, newest);
    EXPECT_TRUE(control<QPushButton>("CommandDocumentProject")->isEnabled());
    EXPECT_TRUE(control<QAction>("DeleteParse")->isEnabled());
}

TEST_F(FormMainTest, SecondProjectReplacesTheFirstAndItsParseSelection) {
    const qint32 sales = addProject(Sales());
    addParse(sales, "2024-03-05 14:07:09");
    const qint32 stock = addProject(Stock());
    const qint32 stockParse = addParse(stock, "2025-01-02 03:04:05");
    FormMain& form = start();
    clickProject("O'Brien's Sales");
    clickRow(form.listParses(), 0);
    // Makes sure a parse really was selected before the switch, so the reset to 0 below proves
    // something.
    ASSERT_GT(form.context().SelectedParseID, 0);

    clickProject("Stock");

    const WindowContext& context = form.context();
    EXPECT_EQ(context.SelectedProjectID, stock);
    EXPECT_EQ(context.SelectedParseID, 0);
    EXPECT_EQ(context.CurrentProject.ProjectName, "Stock");
    EXPECT_EQ(LoadedFlags(context.CurrentProject), Stock().flags);
    // Stock sets no texts, so all six must load as default strings rather than keep the Sales
    // texts.
    EXPECT_EQ(LoadedTexts(context.CurrentProject), (std::array<QString, 6>{}));
    EXPECT_EQ(itemTexts(form.listParses()), QStringList{ParseText({2025, 1, 2}, {3, 4, 5})});
    EXPECT_EQ(RowIDs(*form.listParses()), QList<qint32>{stockParse});
    // No row may remain selected in the new project's parse list, which matches SelectedParseID
    // being 0.
    EXPECT_TRUE(form.listParses()->selectedItems().isEmpty());
    EXPECT_FALSE(control<QPushButton>("CommandDocumentProject")->isEnabled());
    EXPECT_FALSE(control<QAction>("DeleteParse")->isEnabled());
}

TEST_F(FormMainTest, ProjectWithoutParsesKeepsCreateDocumentationDisabled) {
    addProject("Empty");
    FormMain& form = start();

    clickProject("Empty");

    EXPECT_EQ(form.listParses()->count(), 0);
    EXPECT_FALSE(control<QPushButton>("CommandDocumentProject")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("CommandExtractProjectData")->isEnabled());
}

// The three view buttons depend on whether the output folder exists when a project is clicked.
TEST_F(FormMainTest, ViewOutputButtonsFollowTheOutputFolder) {
    addProject("Sales");
    addProject("Stock");
    FormMain& form = start();
    const char* viewButtons[] = {"CommandViewOutputFolder", "CommandViewOutputHTML",
                                 "CommandViewOutputHTMLHelp"};

    clickProject("Sales");
    for (const char* name : viewButtons) {
        EXPECT_FALSE(control<QPushButton>(name)->isEnabled()) << name;
    }

    // The folder is created while Sales is already selected; the buttons only change after Stock
    // and then Sales are clicked again.
    ASSERT_TRUE(QDir().mkpath(form.context().ProjectOutputFolder));
    clickProject("Stock");
    clickProject("Sales");
    for (const char* name : viewButtons) {
        EXPECT_TRUE(control<QPushButton>(name)->isEnabled()) << name;
    }
}

}  // namespace
}  // namespace quorvane::testing
