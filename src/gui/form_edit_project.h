#pragma once

#include <QDialog>
#include <map>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace quorvane {

struct WindowContext;
class FormMain;

// Creates a project ("ADD PROJECT": inserted at once under a generated name) or edits the
// selected one ("EDIT PROJECT"): its name, options, report colours and HTML, and the databases
// it documents. "Update" saves the settings and leaves the main window with no project selected.
class FormEditProject : public QDialog {
    Q_OBJECT

  public:
    FormEditProject(WindowContext& context, FormMain& owner);

    // Refills the database list of the selected project.
    void UpdateFormSettings();
    // A database was added or edited: the settings can now be saved.
    void EnableUpdate();

    // DatabaseID of the selected database; 0 when none is selected.
    qint32 SelectedDatabaseID() const;
    const std::map<int, qint32>& databaseIDByListIndex() const { return DatabaseIDByListIndex; }

  public slots:
    void ListDatabases_Click();
    void CommandAddDatabase_Click();
    void CommandEditDatabase_Click();
    void CommandDeleteDatabase_Click();
    void CommandEditProject_Click();

  private:
    void buildControls();
    void connectControls();
    void showProject();
    void addProject();
    void copyIntoCurrentProject();
    void leaveMainWindowUnselected();
    void openDatabaseEditor(const QString& editMode);

    WindowContext& context_;
    FormMain& owner_;
    // 0-based position in the database list -> DatabaseID.
    std::map<int, qint32> DatabaseIDByListIndex;

    QLineEdit* TextProjectName = nullptr;
    QListWidget* ListDatabases = nullptr;
    QPushButton* CommandAddDatabase = nullptr;
    QPushButton* CommandEditDatabase = nullptr;
    QPushButton* CommandDeleteDatabase = nullptr;
    QCheckBox* CheckDocumentTables = nullptr;
    QCheckBox* CheckDocumentViews = nullptr;
    QCheckBox* CheckDocumentTriggers = nullptr;
    QCheckBox* CheckDocumentFunctions = nullptr;
    QCheckBox* CheckDocumentStoredProcedures = nullptr;
    QLineEdit* TextHeaderFGColour = nullptr;
    QLineEdit* TextHeaderBGColour = nullptr;
    QLineEdit* TextBodyFGColour = nullptr;
    QLineEdit* TextBodyBGColour = nullptr;
    QPlainTextEdit* TextHeaderHTML = nullptr;
    QPlainTextEdit* TextFooterHTML = nullptr;
    QCheckBox* CheckHTML = nullptr;
    QCheckBox* CheckHTMLHelp = nullptr;
    QCheckBox* CheckText = nullptr;
    QCheckBox* CheckRTF = nullptr;
    QCheckBox* CheckColourCodeSource = nullptr;
    QPushButton* CommandEditProject = nullptr;
    QPushButton* CommandCancel = nullptr;
};

}  // namespace quorvane
