#pragma once

#include <QDialog>
#include <map>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quorvane {

struct WindowContext;
class FormEditProject;

// Adds a database to the project ("ADD DATABASE") or edits the one selected in the project
// editor ("EDIT DATABASE"): its name and the connection it is read through.
class FormEditDatabase : public QDialog {
    Q_OBJECT

  public:
    FormEditDatabase(WindowContext& context, FormEditProject& owner);

    const std::map<int, qint32>& connectionIDByListIndex() const { return ConnectionIDByListIndex; }

  public slots:
    void CommandEditProject_Click();

  private:
    void buildControls();
    void listConnections();
    void loadDatabase();

    WindowContext& context_;
    FormEditProject& owner_;
    qint32 DatabaseID = 0;
    // 0-based position in the connection drop-down list -> ConnectionID.
    std::map<int, qint32> ConnectionIDByListIndex;

    QLineEdit* TextDatabaseName = nullptr;
    QComboBox* ComboConnection = nullptr;
    QPushButton* CommandEditProject = nullptr;
    QPushButton* CommandCancel = nullptr;
};

}  // namespace quorvane
