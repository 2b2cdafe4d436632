#pragma once

#include <QDialog>

#include "commands/connections.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quorvane {

struct WindowContext;
class FormEditConnections;

// Adds a database connection ("ADD CONNECTION") or edits the one selected in the connections
// list ("EDIT CONNECTION"), with a live preview of the resulting connection string (passwords
// masked) and a connection test.
class FormConnection : public QDialog {
    Q_OBJECT

  public:
    // Reads EditMode and, when editing, the connection selected in owner.
    FormConnection(WindowContext& context, FormEditConnections& owner);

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

    WindowContext& context_;
    FormEditConnections& owner_;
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
