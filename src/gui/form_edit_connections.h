#pragma once

#include <QDialog>
#include <map>

class QListWidget;
class QPushButton;

namespace quorvane {

struct WindowContext;

// The list of database connections with the commands that add, edit and delete them. Every
// change is saved by the connection editor at once, so OK and Cancel both just close the list.
// Messages and questions go through the context's display.
class FormEditConnections : public QDialog {
    Q_OBJECT

  public:
    FormEditConnections(WindowContext& context, QWidget* owner);

    // Refills the list from the DataStore; with no connections, Edit and Delete are disabled.
    void UpdateFormSettings();
    // After a connection was added there is something to edit and delete.
    void EnableEditing();

    // ConnectionID of the selected connection; 0 when none is selected.
    qint32 SelectedConnectionID() const;
    const std::map<int, qint32>& connectionIDByListIndex() const { return ConnectionIDByListIndex; }

  public slots:
    void ListConnections_Click();
    void CommandAddConnection_Click();
    void CommandEditConnection_Click();
    void CommandDeleteConnection_Click();

  private:
    void buildControls();
    void openEditor(const QString& editMode);

    WindowContext& context_;
    // 0-based position in the list -> ConnectionID.
    std::map<int, qint32> ConnectionIDByListIndex;

    QListWidget* ListConnections = nullptr;
    QPushButton* CommandAddConnection = nullptr;
    QPushButton* CommandEditConnection = nullptr;
    QPushButton* CommandDeleteConnection = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

}  // namespace quorvane
