#pragma once

#include <QDialog>

#include "commands/connections.h"
#include "gui/edit_mode.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quorvane {

class Session;

// Adds a database connection (EditMode::AddConnection) or edits one (EditMode::EditConnection),
// with a live preview of the resulting connection string (passwords masked) and a connection
// test. A save accepts the dialog; Cancel rejects it.
class FormConnection : public QDialog {
    Q_OBJECT

  public:
    // connectionID: the connection to edit; ignored when adding.
    FormConnection(Session& session, EditMode mode, qint32 connectionID, QWidget* owner);

    // Shows the string the connection would use, its passwords masked.
    void UpdateResultingConnectionString();

  public slots:
    void CheckConnectionString_Click();
    void CommandTestConnection_Click();
    void CommandOK_Click();

  private:
    void buildControls();
    void loadConnection();
    void showConnectionStringChoice(bool useConnectionString);
    // The connection string as it would be used, password in clear.
    QString resultingConnectionString() const;

    Session& session_;
    const EditMode mode_;
    // The connection as loaded; a new connection starts empty.
    ConnectionRecord connection_;

    QLineEdit* TextDatabaseServer = nullptr;
    QLineEdit* TextDatabaseUserName = nullptr;
    QLineEdit* TextDatabasePassword = nullptr;
    QCheckBox* CheckConnectionString = nullptr;
    QPlainTextEdit* TextConnectionString = nullptr;
    QPlainTextEdit* TextResultingConnectionString = nullptr;
    QPushButton* CommandTestConnection = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

}  // namespace quorvane
