/*
 * Lists the stored connections by server name. It opens the connection editor to add or change
 * one, or deletes the selected one through the session. Each row carries its ConnectionID, which
 * the editor and Delete read back through SelectedID. After a save or a delete the list is rebuilt
 * from the session with its signals blocked. Edit and Delete are enabled only while a row is
 * selected.
 */
#include "gui/form_edit_connections.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "commands/connections.h"
#include "commands/session.h"
#include "gui/editor_controls.h"
#include "gui/form_connection.h"
#include "support/product.h"

namespace quorvane {

using editors::MakeButton;

FormEditConnections::FormEditConnections(Session& session, QWidget* owner)
    : QDialog(owner), session_(session) {
    buildControls();
    editors::MakeFixedDialog(*this, "FormEditConnections", "Edit Database Connections");
    UpdateFormSettings();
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
        // Blocking signals keeps clear from firing a selection change into ListConnections_Click
        // in the middle of the rebuild.
        const QSignalBlocker blocker(ListConnections);
        ListConnections->clear();
    }

    const QSignalBlocker blocker(ListConnections);
    // Qualified because the member ListConnections would otherwise hide the free function of that
    // name.
    for (const ConnectionListEntry& connection : quorvane::ListConnections(session_)) {
        editors::AddRowWithID(*ListConnections, connection.DatabaseServer, connection.ConnectionID);
    }
    // Called directly because the blocked list emitted no selection change; a fresh list has no
    // selection, so Edit and Delete end up disabled.
    ListConnections_Click();
}

// Edit and Delete work on the selected connection: without one there is nothing to act on.
void FormEditConnections::ListConnections_Click() {
    const bool selected = !ListConnections->selectedItems().isEmpty();
    CommandEditConnection->setEnabled(selected);
    CommandDeleteConnection->setEnabled(selected);
}

void FormEditConnections::CommandAddConnection_Click() {
    // The returned editor lives only until the end of this statement, so it is destroyed once exec
    // returns.
    connectionEditor(EditMode::AddConnection)->exec();
}

void FormEditConnections::CommandEditConnection_Click() {
    // Guards against a call with no row selected, where the editor would get ID 0.
    if (!ListConnections->selectedItems().isEmpty()) {
        connectionEditor(EditMode::EditConnection)->exec();
    }
}

void FormEditConnections::CommandDeleteConnection_Click() {
    // With no selection SelectedID gives 0; the list is refilled only when the outcome is Deleted.
    if (DeleteConnection(session_, editors::SelectedID(*ListConnections)) ==
        DeleteOutcome::Deleted) {
        UpdateFormSettings();
    }
}

std::unique_ptr<FormConnection> FormEditConnections::connectionEditor(EditMode mode) {
    auto editor = std::make_unique<FormConnection>(session_, mode,
                                                   editors::SelectedID(*ListConnections), this);
    // Refilling only on accepted means a cancelled editor leaves the list and its selection as
    // they were.
    connect(editor.get(), &QDialog::accepted, this, &FormEditConnections::UpdateFormSettings);
    return editor;
}

}  // namespace quorvane
