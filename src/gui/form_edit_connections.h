#pragma once

#include <QDialog>
#include <memory>

#include "gui/edit_mode.h"

class QListWidget;
class QPushButton;

namespace quorvane {

class Session;
class FormConnection;

// The list of database connections with the commands that add, edit and delete them. Every
// change is saved by the connection editor at once, so OK and Cancel both just close the list.
// Messages and questions go through the session's display.
class FormEditConnections : public QDialog {
    Q_OBJECT

  public:
    FormEditConnections(Session& session, QWidget* owner);

    // Refills the list from the DataStore (each row carries its ConnectionID); nothing is
    // selected afterwards, so Edit and Delete are disabled.
    void UpdateFormSettings();

    // The connection editor for mode, over the selected connection when editing; when it saves,
    // this list is refilled. The list's buttons run it modally.
    std::unique_ptr<FormConnection> connectionEditor(EditMode mode);

  public slots:
    void ListConnections_Click();
    void CommandAddConnection_Click();
    void CommandEditConnection_Click();
    void CommandDeleteConnection_Click();

  private:
    void buildControls();

    Session& session_;

    QListWidget* ListConnections = nullptr;
    QPushButton* CommandAddConnection = nullptr;
    QPushButton* CommandEditConnection = nullptr;
    QPushButton* CommandDeleteConnection = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

}  // namespace quorvane
