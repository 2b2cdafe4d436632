#include "gui/form_edit_connections.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "commands/connections.h"
#include "gui/editor_controls.h"
#include "gui/form_connection.h"
#include "gui/window_context.h"
#include "support/product.h"

namespace quorvane {

using editors::IDAt;
using editors::MakeButton;
using editors::SelectedRow;

FormEditConnections::FormEditConnections(WindowContext& context, QWidget* owner)
    : QDialog(owner), context_(context) {
    buildControls();
    editors::MakeFixedDialog(*this, "FormEditConnections", "Edit Database Connections");
    UpdateFormSettings();
    CommandEditConnection->setEnabled(false);
}

void FormEditConnections::buildControls() {
    QGroupBox* frame = editors::MakeFrame("FrameConnections", "Database Connections", this);
    ListConnections =
        editors::MakeList("ListConnections", "Shows the available database connections", frame);
    CommandAddConnection =
        MakeButton("CommandAddConnection", "Add New", "Add a new database connection", frame);
    CommandEditConnection =
        MakeButton("CommandEditConnection", "Edit", "Edit the selected database connection", frame);
    CommandDeleteConnection = MakeButton("CommandDeleteConnection", "Delete",
                                         "Delete the selected database connection", frame);
    CommandOK = MakeButton("CommandOK", "OK", "Save changes", this);
    CommandCancel = MakeButton("CommandCancel", "Cancel", "Cancel the changes", this);

    auto* frameButtons = new QVBoxLayout;
    for (QPushButton* button :
         {CommandAddConnection, CommandEditConnection, CommandDeleteConnection}) {
        frameButtons->addWidget(button);
    }
    frameButtons->addStretch();
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(ListConnections);
    frameLayout->addLayout(frameButtons);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    connect(ListConnections, &QListWidget::itemSelectionChanged, this,
            &FormEditConnections::ListConnections_Click);
    connect(CommandAddConnection, &QPushButton::clicked, this,
            &FormEditConnections::CommandAddConnection_Click);
    connect(CommandEditConnection, &QPushButton::clicked, this,
            &FormEditConnections::CommandEditConnection_Click);
    connect(CommandDeleteConnection, &QPushButton::clicked, this,
            &FormEditConnections::CommandDeleteConnection_Click);
    connect(CommandOK, &QPushButton::clicked, this, &QDialog::accept);
    // Escape rejects the dialog as Cancel does.
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FormEditConnections::UpdateFormSettings() {
    {
        const QSignalBlocker blocker(ListConnections);
        ListConnections->clear();
    }
    ConnectionIDByListIndex.clear();

    const QList<ConnectionListEntry> connections = quorvane::ListConnections(context_.session);
    if (connections.isEmpty()) {
        CommandEditConnection->setEnabled(false);
        CommandDeleteConnection->setEnabled(false);
        return;
    }
    const QSignalBlocker blocker(ListConnections);
    for (int position = 0; position < connections.size(); ++position) {
        ListConnections->addItem(connections[position].DatabaseServer);
        ConnectionIDByListIndex[position] = connections[position].ConnectionID;
    }
}

void FormEditConnections::EnableEditing() {
    CommandEditConnection->setEnabled(true);
    CommandDeleteConnection->setEnabled(true);
}

qint32 FormEditConnections::SelectedConnectionID() const {
    return IDAt(ConnectionIDByListIndex, SelectedRow(*ListConnections));
}

void FormEditConnections::ListConnections_Click() {
    if (SelectedRow(*ListConnections) >= 0) CommandEditConnection->setEnabled(true);
}

void FormEditConnections::CommandAddConnection_Click() { openEditor("ADD CONNECTION"); }

void FormEditConnections::CommandEditConnection_Click() {
    if (SelectedRow(*ListConnections) >= 0) openEditor("EDIT CONNECTION");
}

void FormEditConnections::CommandDeleteConnection_Click() {
    if (DeleteConnection(context_.session, SelectedConnectionID()) == DeleteOutcome::Deleted) {
        UpdateFormSettings();
    }
}

void FormEditConnections::openEditor(const QString& editMode) {
    context_.EditMode = editMode;
    FormConnection editor(context_, *this);
    editor.exec();
}

}  // namespace quorvane
