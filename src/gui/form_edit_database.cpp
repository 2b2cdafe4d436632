#include "gui/form_edit_database.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/databases.h"
#include "gui/editor_controls.h"
#include "gui/form_edit_project.h"
#include "gui/window_context.h"
#include "support/product.h"

namespace quorvane {

using editors::IDAt;
using editors::MakeButton;
using editors::MakeLabel;

namespace {

constexpr int kNameLength = 255;

}  // namespace

FormEditDatabase::FormEditDatabase(WindowContext& context, FormEditProject& owner)
    : QDialog(&owner), context_(context), owner_(owner) {
    buildControls();
    editors::MakeFixedDialog(*this, "FormEditDatabase", "Edit Database");

    const bool editing = context_.EditMode == "EDIT DATABASE";
    CommandEditProject->setText(editing ? "Update" : "Add");
    listConnections();
    if (editing) {
        loadDatabase();
    } else {
        ComboConnection->setCurrentIndex(-1);
    }
}

void FormEditDatabase::buildControls() {
    QGroupBox* frame = editors::MakeFrame("FrameDatabaseDetails", "Database Details", this);
    TextDatabaseName =
        editors::MakeTextBox("TextDatabaseName", kNameLength, "The name of the database", frame);
    ComboConnection = new QComboBox(frame);
    ComboConnection->setObjectName("ComboConnection");
    ComboConnection->setToolTip("Select the database connection associated with this database");
    ComboConnection->setEditable(false);
    ComboConnection->setMinimumContentsLength(30);
    CommandEditProject =
        MakeButton("CommandEditProject", "Update", "Update the database settings", this);
    CommandCancel = MakeButton("CommandCancel", "Cancel", "Cancel the changes", this);

    auto* fields = new QFormLayout(frame);
    fields->addRow(MakeLabel("Database Name:", TextDatabaseName, frame), TextDatabaseName);
    fields->addRow(MakeLabel("Database Connection:", ComboConnection, frame), ComboConnection);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandEditProject);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    connect(CommandEditProject, &QPushButton::clicked, this,
            &FormEditDatabase::CommandEditProject_Click);
    // Escape rejects the dialog as Cancel does; nothing is written.
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FormEditDatabase::listConnections() {
    ComboConnection->clear();
    ConnectionIDByListIndex.clear();
    const QList<ConnectionListEntry> connections = ListConnectionChoices(context_.session);
    for (int position = 0; position < connections.size(); ++position) {
        ComboConnection->addItem(connections[position].DatabaseServer);
        ConnectionIDByListIndex[position] = connections[position].ConnectionID;
    }
}

// Shows the stored name and connection; a connection no longer listed selects the first one.
void FormEditDatabase::loadDatabase() {
    DatabaseID = owner_.SelectedDatabaseID();
    const DatabaseEntry database = LoadDatabase(context_.session, DatabaseID);
    TextDatabaseName->setText(database.DatabaseName);
    int position = 0;
    for (const auto& [listIndex, connectionID] : ConnectionIDByListIndex) {
        if (connectionID == database.fk_ConnectionID) position = listIndex;
    }
    ComboConnection->setCurrentIndex(ComboConnection->count() > 0 ? position : -1);
}

void FormEditDatabase::CommandEditProject_Click() {
    const QString name = TextDatabaseName->text();
    const qint32 connectionID = IDAt(ConnectionIDByListIndex, ComboConnection->currentIndex());
    if (context_.EditMode == "EDIT DATABASE") {
        UpdateDatabase(context_.session, DatabaseID, name, connectionID);
    } else {
        AddDatabase(context_.session, context_.SelectedProjectID, name, connectionID);
    }
    owner_.EnableUpdate();
    owner_.UpdateFormSettings();
    accept();
}

}  // namespace quorvane
