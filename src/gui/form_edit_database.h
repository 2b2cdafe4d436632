#pragma once

#include <QDialog>

#include "gui/edit_mode.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quorvane {

class Session;

// Adds a database to a project (EditMode::AddDatabase) or edits one of its databases
// (EditMode::EditDatabase): its name and the connection it is read through. A save accepts the
// dialog; Cancel rejects it.
class FormEditDatabase : public QDialog {
    Q_OBJECT

  public:
    // projectID: the project a new database is added to. databaseID: the database to edit;
    // ignored when adding.
    FormEditDatabase(Session& session, EditMode mode, qint32 projectID, qint32 databaseID,
                     QWidget* owner);

  public slots:
    void CommandEditProject_Click();

  private:
    void buildControls();
    void listConnections();
    void loadDatabase();

    Session& session_;
    const EditMode mode_;
    const qint32 ProjectID;
    const qint32 DatabaseID;

    QLineEdit* TextDatabaseName = nullptr;
    QComboBox* ComboConnection = nullptr;
    QPushButton* CommandEditProject = nullptr;
    QPushButton* CommandCancel = nullptr;
};

}  // namespace quorvane
