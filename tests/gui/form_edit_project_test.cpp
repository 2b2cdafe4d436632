// The project editor: a new project, saving settings and the project's database list.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "commands/databases.h"
#include "commands/projects.h"
#include "project_editor_fixture.h"
#include "support/product.h"

namespace quorvane::testing {
namespace {

using FormEditProjectTest = ProjectEditorTest;

TEST_F(FormEditProjectTest, NewProjectIsStoredAtOnceAndSavableAfterItsFirstDatabase) {
    const qint32 connectionID = addConnection("db1");
    // Add mode inserts the project at once under a generated "NewProject " name, so
    // LoadProjectByName can find it while the editor is still open.
    FormEditProject& editor = openProjectEditor(EditMode::AddProject);
    WindowContext& context = main_->context();

    const QString name = in<QLineEdit>(editor, "TextProjectName")->text();
    EXPECT_TRUE(name.startsWith("NewProject ")) << name.toStdString();
    const auto stored = LoadProjectByName(context.session, name);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(editor.project().ProjectID, stored->ProjectID);
    EXPECT_EQ(editor.project().settings.ProjectName, name);

    // The boxes show the settings the project was stored with.
    struct Check {
        const char* name;
        bool ticked;
    };
    for (const Check& c :
         {Check{"CheckHTML", true}, Check{"CheckHTMLHelp", false}, Check{"CheckText", true},
          Check{"CheckRTF", true}, Check{"CheckColourCodeSource", true},
          Check{"CheckDocumentTables", true}, Check{"CheckDocumentViews", true},
          Check{"CheckDocumentTriggers", true}, Check{"CheckDocumentFunctions", true},
          Check{"CheckDocumentStoredProcedures", true}, Check{"CheckDocumentEvents", true},
          Check{"CheckDocumentDiagrams", true}}) {
        EXPECT_EQ(in<QCheckBox>(editor, c.name)->isChecked(), c.ticked) << c.name;
    }
    // HTML output is ticked and cannot be unticked here.
    EXPECT_FALSE(in<QCheckBox>(editor, "CheckHTML")->isEnabled());
    EXPECT_EQ(in<QLineEdit>(editor, "TextHeaderBGColour")->text(),
              stored->settings.ReportTableHeaderBGColour);
    EXPECT_EQ(in<QLineEdit>(editor, "TextBodyBGColour")->text(),
              stored->settings.ReportTableBodyBGColour);

    auto* update = in<QPushButton>(editor, "CommandEditProject");
    // Update stays disabled while the project has no database. Edit and Delete database stay
    // disabled while the list is empty.
    EXPECT_FALSE(update->isEnabled());
    EXPECT_FALSE(in<QPushButton>(editor, "CommandEditDatabase")->isEnabled());
    EXPECT_FALSE(in<QPushButton>(editor, "CommandDeleteDatabase")->isEnabled());

    // A database editor cancelled writes nothing and leaves the settings unsavable.
    FormEditDatabase& cancelled = openDatabaseEditor(EditMode::AddDatabase);
    QTest::keyClicks(in<QLineEdit>(cancelled, "TextDatabaseName"), "dropped");
    cancelled.show();
    QTest::keyClick(&cancelled, Qt::Key_Escape);
    EXPECT_FALSE(update->isEnabled());
    EXPECT_TRUE(ListProjectDatabases(context.session, stored->ProjectID).isEmpty());

    FormEditDatabase& adding = openDatabaseEditor(EditMode::AddDatabase);
    auto* choice = in<QComboBox>(adding, "ComboConnection");
    EXPECT_EQ(in<QPushButton>(adding, "CommandEditProject")->text(), "Add");
    // A new database starts with no connection chosen. Index 0 is the only connection, db1.
    EXPECT_EQ(choice->currentIndex(), -1);
    QTest::keyClicks(in<QLineEdit>(adding, "TextDatabaseName"), "o'sales");
    choice->setCurrentIndex(0);
    in<QPushButton>(adding, "CommandEditProject")->click();

    // Adding the first database is what makes the project's settings savable.
    EXPECT_TRUE(update->isEnabled());
    const QList<DatabaseEntry> databases = ListProjectDatabases(context.session, stored->ProjectID);
    ASSERT_EQ(databases.size(), 1);
    EXPECT_EQ(databases[0].DatabaseName, "o'sales");
    EXPECT_EQ(databases[0].fk_ConnectionID, connectionID);
    EXPECT_EQ(in<QListWidget>(editor, "ListDatabases")->count(), 1);

    // Cancel writes nothing, and the inserted project stays: the main window selects it.
    editor.show();
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(ListProjectNames(context.session).contains(name));
    EXPECT_EQ(context.SelectedProjectID, stored->ProjectID);
    EXPECT_EQ(main_->ProjectListText(), name);
}

TEST_F(FormEditProjectTest, UpdateSavesSettingsAndLeavesNoProjectSelected) {
    ProjectRow row{"Quarterly"};
    // Twelve flags and six texts seed the project. The later checks place HTML help at flag 1,
    // text output at flag 2, header and body foreground colours at texts 2 and 3, and the header
    // and footer HTML at texts 4 and 5.
    row.flags = {true, false, true, true, true, true, false, true, true, true, true, true};
    row.texts = {"#111111", "#222222", "#333333", "#444444", "<meta>", "<hr>"};
    const qint32 projectID = addProject(row);
    addParse(projectID, "2024-03-05 14:07:09");
    main_ = &start();
    clickProject("Quarterly");
    // A parse is selected so that DeleteParse is enabled, which lets the test show that Update
    // clears it.
    clickRow(main_->listParses(), 0);
    ASSERT_EQ(main_->context().SelectedProjectID, projectID);
    ASSERT_TRUE(control<QAction>("DeleteParse")->isEnabled());

    FormEditProject& editor = openProjectEditor(EditMode::EditProject);
    EXPECT_EQ(editor.windowTitle(), "Edit Project");
    auto* name = in<QLineEdit>(editor, "TextProjectName");
    EXPECT_EQ(name->text(), "Quarterly");
    EXPECT_EQ(in<QLineEdit>(editor, "TextBodyFGColour")->text(), "#444444");
    EXPECT_EQ(in<QPlainTextEdit>(editor, "TextFooterHTML")->toPlainText(), "<hr>");
    EXPECT_TRUE(in<QPushButton>(editor, "CommandEditProject")->isEnabled());

    name->setText("Quarterly 'Q1'");
    in<QCheckBox>(editor, "CheckText")->setChecked(false);
    in<QCheckBox>(editor, "CheckHTMLHelp")->setChecked(true);
    ASSERT_TRUE(in<QCheckBox>(editor, "CheckDocumentEvents")->isChecked())
        << "a project stored without the setting documents events";
    // Events and diagrams are not among the twelve seeded flags, which is why they start ticked
    // and are checked by name after saving.
    in<QCheckBox>(editor, "CheckDocumentEvents")->setChecked(false);
    ASSERT_TRUE(in<QCheckBox>(editor, "CheckDocumentDiagrams")->isChecked())
        << "a project stored without the setting draws diagrams";
    in<QCheckBox>(editor, "CheckDocumentDiagrams")->setChecked(false);
    in<QLineEdit>(editor, "TextHeaderFGColour")->setText("red");
    in<QPlainTextEdit>(editor, "TextHeaderHTML")->setPlainText("<meta name='q'>");
    in<QPushButton>(editor, "CommandEditProject")->click();

    const auto saved = LoadProjectByName(main_->context().session, "Quarterly 'Q1'");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->ProjectID, projectID);
    const ProjectSettings& s = saved->settings;
    // Only flags 1 and 2 change, from false to true and from true to false. Flag 6 stays false as
    // seeded.
    EXPECT_EQ(LoadedFlags(s), (std::array<bool, 12>{true, true, false, true, true, true, false,
                                                    true, true, true, true, true}));
    EXPECT_EQ(LoadedTexts(s), (std::array<QString, 6>{"#111111", "#222222", "red", "#444444",
                                                      "<meta name='q'>", "<hr>"}));
    EXPECT_FALSE(s.DocumentEvents);
    EXPECT_FALSE(s.DocumentDiagrams);

    const WindowContext& context = main_->context();
    EXPECT_EQ(LoadedTexts(context.CurrentProject), LoadedTexts(s))
        << "the window holds what was saved";
    // After an Update nothing is selected: the parse list is empty and every project or parse
    // command in the window and its menus is disabled.
    EXPECT_EQ(context.SelectedProjectID, 0);
    EXPECT_EQ(context.SelectedParseID, 0);
    EXPECT_EQ(main_->listParses()->count(), 0);
    EXPECT_TRUE(main_->listProjects()->selectedItems().isEmpty());
    EXPECT_EQ(itemTexts(main_->listProjects()), QStringList{"Quarterly 'Q1'"});
    for (const char* entry : {"DeleteProject", "DeleteParse"}) {
        EXPECT_FALSE(control<QAction>(entry)->isEnabled()) << entry;
    }
    for (const char* command :
         {"CommandExtractProjectData", "CommandDocumentProject", "CommandEditProject",
          "CommandViewOutputFolder", "CommandViewOutputHTML", "CommandViewOutputHTMLHelp"}) {
        EXPECT_FALSE(in<QPushButton>(*main_->centralWidget(), command)->isEnabled()) << command;
    }
}

TEST_F(FormEditProjectTest, DeleteDatabaseAsksAndRemovesTheSelectedOne) {
    const qint32 projectID = addProject("Sales");
    const qint32 connectionID = addConnection("db1");
    ASSERT_TRUE(AddDatabase(seed_.session(), projectID, "alpha", connectionID));
    ASSERT_TRUE(AddDatabase(seed_.session(), projectID, "beta", connectionID));
    main_ = &start();
    clickProject("Sales");
    // Questions are sent to the seed's recording display, so answerOk decides them. The last line
    // of the test restores the window as the display.
    main_->context().session.reporter().setDisplay(seed_.display());

    FormEditProject& editor = openProjectEditor(EditMode::EditProject);
    auto* list = in<QListWidget>(editor, "ListDatabases");
    ASSERT_EQ(itemTexts(list), (QStringList{"alpha", "beta"}));
    EXPECT_FALSE(in<QPushButton>(editor, "CommandEditDatabase")->isEnabled());
    list->setCurrentRow(1);
    EXPECT_TRUE(in<QPushButton>(editor, "CommandEditDatabase")->isEnabled());

    const QString question =
        kAppTitle + "|" + "Are you sure you want to remove this database from the project?";
    seed_.display().answerOk = false;
    in<QPushButton>(editor, "CommandDeleteDatabase")->click();
    // With the answer "no", both databases stay listed.
    EXPECT_EQ(itemTexts(list), (QStringList{"alpha", "beta"}));

    seed_.display().answerOk = true;
    // Row 1 is selected again so that the confirmed delete removes beta.
    list->setCurrentRow(1);
    in<QPushButton>(editor, "CommandDeleteDatabase")->click();
    // Both clicks asked the same question, and only the confirmed one removed a database from the
    // list and from the store.
    EXPECT_EQ(seed_.display().questions, (QStringList{question, question}));
    EXPECT_EQ(itemTexts(list), QStringList{"alpha"});
    EXPECT_EQ(ListProjectDatabases(main_->context().session, projectID).size(), 1);
    main_->context().session.reporter().setDisplay(*main_);
}

}  // namespace
}  // namespace quorvane::testing
