/*
 * Edits one database connection record, given either as server, user and password fields or, with
 * the check box ticked, as a free connection string. The constructor builds the controls, fixes
 * the dialog's size, loads the record in edit mode and fills the preview. From then on, every
 * field change rebuilds the preview from the current values. OK checks the typed values with
 * ConnectionProblem. When it finds no problem, OK adds or updates the record through the session
 * and accepts the dialog, which is how an owner learns of a save.
 */
#include "gui/form_connection.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/session.h"
#include "commands/settings_checks.h"
#include "gui/editor_controls.h"
#include "support/connection_string.h"
#include "support/product.h"

namespace quorvane {

using editors::MakeButton;
using editors::MakeLabel;
using editors::MakeTextBox;

namespace {

// Each single-line field accepts at most this many characters.
constexpr int kFieldLength = 255;

}  // namespace

FormConnection::FormConnection(Session& session, EditMode mode, qint32 connectionID, QWidget* owner)
    : QDialog(owner), session_(session), mode_(mode) {
    // In add mode the passed ID is discarded, so the record starts with ConnectionID 0 whatever
    // the caller selected.
    connection_.ConnectionID = mode_ == EditMode::EditConnection ? connectionID : 0;
    buildControls();
    // This runs after buildControls, since it fixes the size on the layout that call creates.
    editors::MakeFixedDialog(*this, "FormConnection", "Edit Database Connection");
    loadConnection();
    // The preview is filled here for add mode, where no field was set and so no change signal
    // filled it.
    UpdateResultingConnectionString();
}

void FormConnection::buildControls() {
    QGroupBox* frame = editors::MakeFrame("FrameServerDetails", "MySQL Server Details", this);
    TextDatabaseServer = MakeTextBox("TextDatabaseServer", kFieldLength,
                                     "The name or IP address of the SQL Server", frame);
    TextDatabaseUserName = MakeTextBox("TextDatabaseUserName", kFieldLength,
                                       "The SQL Server database login name", frame);
    TextDatabasePassword = MakeTextBox("TextDatabasePassword", kFieldLength,
                                       "The SQL Server database password", frame);
    // The password is not shown while it is typed; the preview and the test show it masked.
    TextDatabasePassword->setEchoMode(QLineEdit::Password);
    CheckConnectionString = editors::MakeCheck("CheckConnectionString",
                                               "Use this Connection String Instead:", "", frame);
    TextConnectionString = editors::MakeTextArea("TextConnectionString", "", frame);
    TextResultingConnectionString =
        editors::MakeTextArea("TextResultingConnectionString", "", frame);
    TextResultingConnectionString->setReadOnly(true);
    QPalette palette = TextResultingConnectionString->palette();
    // The read-only preview takes the button background colour, so it does not look like a field
    // to type in.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    TextResultingConnectionString->setPalette(palette);
    for (QPlainTextEdit* area : {TextConnectionString, TextResultingConnectionString}) {
        // Both text areas are fixed at four lines of the current font's line spacing.
        area->setFixedHeight(area->fontMetrics().lineSpacing() * 4);
        area->setMinimumWidth(420);
    }
    CommandTestConnection = MakeButton("CommandTestConnection", "Test Connection",
                                       "Test this Database Connection", frame);
    CommandOK = MakeButton("CommandOK", "OK", "Save changes", this);
    CommandCancel = MakeButton("CommandCancel", "Cancel", "Cancel changes", this);

    auto* fields = new QFormLayout;
    fields->addRow(MakeLabel("Database Server:", TextDatabaseServer, frame), TextDatabaseServer);
    fields->addRow(MakeLabel("User Name:", TextDatabaseUserName, frame), TextDatabaseUserName);
    fields->addRow(MakeLabel("Password:", TextDatabasePassword, frame), TextDatabasePassword);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(fields);
    frameLayout->addWidget(CheckConnectionString);
    frameLayout->addWidget(TextConnectionString);
    frameLayout->addWidget(MakeLabel("Connection String:", TextResultingConnectionString, frame));
    frameLayout->addWidget(TextResultingConnectionString);
    frameLayout->addWidget(CommandTestConnection, 0, Qt::AlignLeft);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    for (QLineEdit* box : {TextDatabaseServer, TextDatabaseUserName, TextDatabasePassword}) {
        connect(box, &QLineEdit::textChanged, this,
                &FormConnection::UpdateResultingConnectionString);
    }
    connect(TextConnectionString, &QPlainTextEdit::textChanged, this,
            &FormConnection::UpdateResultingConnectionString);
    connect(CheckConnectionString, &QCheckBox::clicked, this,
            &FormConnection::CheckConnectionString_Click);
    connect(CommandTestConnection, &QPushButton::clicked, this,
            &FormConnection::CommandTestConnection_Click);
    connect(CommandOK, &QPushButton::clicked, this, &FormConnection::CommandOK_Click);
    // Escape rejects the dialog as Cancel does; nothing is saved.
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FormConnection::loadConnection() {
    if (mode_ != EditMode::EditConnection) {
        // A new connection starts with the check box clear, so the string area is disabled and the
        // separate fields are active.
        CommandOK->setText("Add");
        TextConnectionString->setEnabled(false);
        return;
    }
    CommandOK->setText("Update");
    // The whole record is replaced by what LoadConnection returns, its ID included.
    connection_ = LoadConnection(session_, connection_.ConnectionID);
    TextDatabaseServer->setText(connection_.DatabaseServer);
    TextDatabaseUserName->setText(connection_.DatabaseUserName);
    TextDatabasePassword->setText(connection_.DatabasePassword);
    TextConnectionString->setPlainText(connection_.ConnectionString);

    // A trusted connection disables the user name and password. Using a connection string then
    // disables all three separate fields.
    TextDatabaseUserName->setEnabled(!connection_.UseTrustedConnection);
    TextDatabasePassword->setEnabled(!connection_.UseTrustedConnection);
    if (connection_.UseConnectionString) {
        TextDatabaseServer->setEnabled(false);
        TextDatabaseUserName->setEnabled(false);
        TextDatabasePassword->setEnabled(false);
    }
    TextConnectionString->setEnabled(connection_.UseConnectionString);
    CheckConnectionString->setChecked(connection_.UseConnectionString);
}

void FormConnection::showConnectionStringChoice(bool useConnectionString) {
    // Only one way of describing the connection is editable at a time: the three fields or the
    // string.
    TextDatabaseServer->setEnabled(!useConnectionString);
    TextDatabaseUserName->setEnabled(!useConnectionString);
    TextDatabasePassword->setEnabled(!useConnectionString);
    TextConnectionString->setEnabled(useConnectionString);
}

QString FormConnection::resultingConnectionString() const {
    // Passes the separate fields, the check box state and the string together, leaving the choice
    // between them to ResultingConnectionString.
    return ResultingConnectionString(
        TextDatabaseServer->text(), TextDatabaseUserName->text(), TextDatabasePassword->text(),
        CheckConnectionString->isChecked(), TextConnectionString->toPlainText());
}

void FormConnection::UpdateResultingConnectionString() {
    TextResultingConnectionString->setPlainText(
        MaskConnectionStringPasswords(resultingConnectionString()));
}

void FormConnection::CheckConnectionString_Click() {
    // The clicked signal comes only from the user, not from setChecked in loadConnection, which is
    // why the load sets the enabled states itself.
    showConnectionStringChoice(CheckConnectionString->isChecked());
    UpdateResultingConnectionString();
}

void FormConnection::CommandTestConnection_Click() {
    // The test gets the string with the password in clear; the display then shows the test's own
    // message and icon.
    const ConnectionTestResult result =
        TestConnection(resultingConnectionString(), connection_.UseConnectionString);
    session_.display().showMessage(kAppTitle, result.message, result.icon);
}

void FormConnection::CommandOK_Click() {
    // The record is built fresh from the controls, so only the ID carries over from the loaded
    // record.
    ConnectionRecord saved;
    saved.ConnectionID = connection_.ConnectionID;
    saved.DatabaseServer = TextDatabaseServer->text();
    saved.DatabaseUserName = TextDatabaseUserName->text();
    saved.DatabasePassword = TextDatabasePassword->text();
    saved.UseConnectionString = CheckConnectionString->isChecked();
    saved.ConnectionString = TextConnectionString->toPlainText();
    // A non-empty problem text stops the save with a warning and leaves the dialog open with the
    // user's input.
    if (const QString problem = ConnectionProblem(saved); !problem.isEmpty()) {
        session_.display().showMessage(kAppTitle, problem, MessageIcon::Warning);
        return;
    }

    if (mode_ == EditMode::EditConnection) {
        UpdateConnection(session_, saved);
    } else {
        AddConnection(session_, saved);
    }
    // Accepting emits accepted, which the connections list uses to refill itself.
    accept();
}

}  // namespace quorvane
