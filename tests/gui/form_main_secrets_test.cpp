// One window session as a user has it: Extract Data, Create Documentation, then a connection
// added in the connection editor and opened again. Afterwards no file of the program folder
// but the DataStore holds a password.
#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "commands/connections.h"
#include "commands/databases.h"
#include "datastore/datastore_file.h"
#include "form_main_fixture.h"
#include "integration/test_server.h"
#include "support/text_functions.h"

namespace quorvane::testing {
namespace {

const QString kTypedServer = QStringLiteral("typed.example");
const QString kTypedPassword = QStringLiteral("typed'pass \"word");

// Queued, so that a button that opens a modal window does not block the caller.
void ClickLater(QPushButton* button) {
    QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
}

// Drives the connections list that "Edit Connections" opens: adds a connection in the editor,
// opens it again, and closes the list. Each step waits for the window it acts on.
class ConnectionSession {
  public:
    ConnectionSession() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { step(); });
        poll_.start(10);
    }
    // The password box as the editor showed it when the connection was opened again.
    QString reopenedPassword;
    bool finished = false;

  private:
    void step() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        const QString window = dialog->objectName();
        const auto button = [dialog](const char* name) {
            return dialog->findChild<QPushButton*>(name);
        };
        if (state_ == 0 && window == "FormEditConnections") {
            ClickLater(button("CommandAddConnection"));
            state_ = 1;
        } else if (state_ == 1 && window == "FormConnection") {
            QTest::keyClicks(dialog->findChild<QLineEdit*>("TextDatabaseServer"), kTypedServer);
            QTest::keyClicks(dialog->findChild<QLineEdit*>("TextDatabaseUserName"), "typist");
            QTest::keyClicks(dialog->findChild<QLineEdit*>("TextDatabasePassword"), kTypedPassword);
            ClickLater(button("CommandOK"));
            state_ = 2;
        } else if (state_ == 2 && window == "FormEditConnections") {
            auto* list = dialog->findChild<QListWidget*>("ListConnections");
            const QList<QListWidgetItem*> found = list->findItems(kTypedServer, Qt::MatchExactly);
            if (found.size() != 1) return;
            list->setCurrentItem(found.first());
            ClickLater(button("CommandEditConnection"));
            state_ = 3;
        } else if (state_ == 3 && window == "FormConnection") {
            reopenedPassword = dialog->findChild<QLineEdit*>("TextDatabasePassword")->text();
            ClickLater(button("CommandCancel"));
            state_ = 4;
        } else if (state_ == 4 && window == "FormEditConnections") {
            ClickLater(button("CommandOK"));
            state_ = 5;
            finished = true;
        }
    }

    QTimer poll_;
    int state_ = 0;
};

// Every file under folder but the DataStore itself, by path relative to folder.
QStringList FilesBesideTheDataStore(const QString& folder) {
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        if (QFileInfo(path).fileName().startsWith(kDataStoreFileName)) continue;
        files << QDir(folder).relativeFilePath(path);
    }
    return files;
}

TEST_F(FormMainTest, NoPasswordReachesALogOrPageAfterExtractingAddingAndOpeningAConnection) {
    const auto login = TestServer::fromEnvironment();
    ASSERT_TRUE(login) << kNoTestServer;
    ProjectRow sales{"Sales"};
    sales.flags.fill(true);
    sales.flags[1] = false;  // no HTML Help compile: the pages are what is read here
    const qint32 project = addProject(sales);
    ConnectionRecord server;
    server.DatabaseServer = login->server;
    server.DatabaseUserName = login->user;
    server.DatabasePassword = login->password;
    const qint32 connectionID = AddConnection(seed_.session(), server);
    ASSERT_TRUE(AddDatabase(seed_.session(), project, "qv_shop", connectionID));

    FormMain& window = start();
    ASSERT_TRUE(window.context().session.dataStore().enhancedLogging());
    clickProject("Sales");
    control<QPushButton>("CommandExtractProjectData")->click();
    ASSERT_GT(window.context().SelectedParseID, 0);
    control<QPushButton>("CommandDocumentProject")->click();
    ASSERT_TRUE(QFileInfo(seed_.path("Reports/Sales/Default.htm")).isFile());

    ConnectionSession session;
    control<QPushButton>("CommandConnections")->click();
    ASSERT_TRUE(session.finished);
    EXPECT_EQ(session.reopenedPassword, kTypedPassword) << "the connection was opened again";

    const QStringList files = FilesBesideTheDataStore(seed_.folder());
    ASSERT_TRUE(files.contains("Logs/Sales_DocGeneration_Log.txt"))
        << files.join(", ").toStdString();
    const QString currentLog = ReadFileText(window.context().session.reporter().currentLogFile());
    EXPECT_TRUE(currentLog.contains("INSERT INTO t_Connections"))
        << "the connection's statements were logged";
    for (const QString& file : files) {
        const QString text = ReadFileText(seed_.path(file));
        for (const QString& password : {kTypedPassword, login->password}) {
            for (const QString& form : {password, EscapeSQLText(password)}) {
                EXPECT_FALSE(text.contains(form))
                    << file.toStdString() << " holds " << form.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace quorvane::testing
