/*
 * Lets the user name a database and pick the connection it is read through, then adds it to a
 * project or updates an existing one. The constructor builds the controls and fills the connection
 * choices. Only when editing does it then load the stored database into them; adding starts with
 * no connection chosen. Saving first runs the project-database check. If the check refuses, its
 * message is shown and the dialog stays open; otherwise the entry is written through AddDatabase
 * or UpdateDatabase and the dialog is accepted, which is the signal an opener listens for.
 */
#include "gui/form_edit_database.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "commands/databases.h"
#include "commands/session.h"
#include "commands/settings_checks.h"
#include "gui/editor_controls.h"
#include "support/product.h"

namespace quorvane {

using editors::MakeButton;
using editors::MakeLabel;

namespace {

// Length given to the name box.
constexpr int kNameLength = 255;

}  // namespace

FormEditDatabase::FormEditDatabase(Session& session, EditMode mode, qint32 projectID,
                                   qint32 databaseID, QWidget* owner)
    : QDialog(owner),
      session_(session),
      mode_(mode),
      ProjectID(projectID),
      DatabaseID(mode == EditMode::EditDatabase ? databaseID : 0) {
    buildControls();
    editors::MakeFixedDialog(*this, "FormEditDatabase", "Edit Database");

    const bool editing = mode_ == EditMode::EditDatabase;
    // The button is built reading Update; only here does it change to Add for a new database.
    CommandEditProject->setText(editing ? "Update" : "Add");
    // The choices must be listed before loadDatabase runs, because its findData searches them for
    // the stored connection.
    listConnections();
    if (editing) {
        loadDatabase();
    } else {
        // Index -1 leaves no choice shown, so a save without picking one passes connection 0 to
        // the check.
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

// Each choice carries its ConnectionID as item data.
void FormEditDatabase::listConnections() {
    ComboConnection->clear();
    for (const ConnectionListEntry& connection : ListConnectionChoices(session_)) {
        ComboConnection->addItem(connection.DatabaseServer, connection.ConnectionID);
    }
}

// Shows the stored name and connection; a connection no longer listed selects the first one.
void FormEditDatabase::loadDatabase() {
    const DatabaseEntry database = LoadDatabase(session_, DatabaseID);
    TextDatabaseName->setText(database.DatabaseName);
    // Identities are unique, so the one choice that carries the stored ID is the last as well.
    const int stored = ComboConnection->findData(database.fk_ConnectionID);
    // Example: with three choices and a stored ID not among them, findData gives -1 and max picks
    // index 0; with an empty list, -1 stays and nothing is shown.
    ComboConnection->setCurrentIndex(ComboConnection->count() > 0 ? std::max(stored, 0) : -1);
}

void FormEditDatabase::CommandEditProject_Click() {
    const QString name = TextDatabaseName->text();
    // 0 when no connection is chosen.
    const qint32 connectionID = ComboConnection->currentData().toInt();
    // An empty message means the name and connection passed; any other text is the reason to show,
    // and the dialog stays open with the entries as typed.
    if (const QString problem =
            ProjectDatabaseProblem(session_, ProjectID, DatabaseID, name, connectionID);
        !problem.isEmpty()) {
        session_.display().showMessage(kAppTitle, problem, MessageIcon::Warning);
        return;
    }
    if (mode_ == EditMode::EditDatabase) {
        UpdateDatabase(session_, DatabaseID, name, connectionID);
    } else {
        AddDatabase(session_, ProjectID, name, connectionID);
    }
    // Accepting only after the write lets the accepted signal stand for a stored change.
    accept();
}

}  // namespace quorvane
