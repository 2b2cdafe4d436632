// Window tests need a QApplication before the first widget exists.

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

int main(int argc, char** argv) {
    // Test discovery runs this binary without the test environment: never wait for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // A message box no test expects would wait for a user forever: fail the test and close it.
    QTimer unexpectedBoxes;
    QObject::connect(&unexpectedBoxes, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "Unexpected message box: " << box->text().toStdString();
            box->reject();
        }
    });
    unexpectedBoxes.start(100);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
