// The window's display services: status and current item boxes, progress bar, errors box and
// message boxes.

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextCursor>
#include <algorithm>
#include <cmath>

#include "gui/form_main.h"

namespace quorvane {

namespace {

// Maps the core's icon kinds onto Qt's message box icons; an error is shown with the Critical
// icon.
QMessageBox::Icon ToBoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
    }
    // Reached only for a value outside the four named kinds, which gets a box with no icon.
    return QMessageBox::NoIcon;
}

}  // namespace

void FormMain::updateStatus(const QString& statusMessage) {
    TextStatus->setText(statusMessage);
    // repaint() paints at once instead of waiting for the event loop, so the new text shows even
    // while a long command keeps the loop from running.
    TextStatus->repaint();
}

void FormMain::updateCurrentItem(const QString& currentItem) {
    TextCurrentItem->setText(currentItem);
    TextCurrentItem->repaint();
}

// The value and maximum are kept as real numbers; the bar shows them on a whole-number scale.
double FormMain::progressValue() const { return progressValue_; }

double FormMain::progressMaximum() const { return progressMaximum_; }

void FormMain::setProgressMaximum(double maximum) {
    progressMaximum_ = maximum;
    showProgress();
}

void FormMain::setProgressValue(double value) {
    progressValue_ = value;
    showProgress();
}

// The maximum is rounded up and the value cut down, both held inside the bar's range: a maximum of
// 7.2 gives a range of 0 to 8, and a value of 3.9 shows as 3. A value of -1 shows as 0, and 12
// shows as 8. A negative maximum gives the range 0 to 0.
void FormMain::showProgress() {
    const int maximum = std::max(0, static_cast<int>(std::ceil(progressMaximum_)));
    ProgressBar->setRange(0, maximum);
    ProgressBar->setValue(std::clamp(static_cast<int>(progressValue_), 0, maximum));
    ProgressBar->repaint();
}

// Lets waiting input and paint events run in the middle of a command; BusyState calls this right
// after it disables the commands.
void FormMain::processEvents() { QCoreApplication::processEvents(); }

void FormMain::appendError(const QString& message) {
    // Moving to the end first puts the message after the existing text, wherever the user left the
    // cursor. No line break is added, so the caller supplies its own.
    TextErrors->moveCursor(QTextCursor::End);
    TextErrors->insertPlainText(message);
    TextErrors->repaint();
    // Moving to the end again and making the cursor visible scrolls the box to the newest message.
    TextErrors->moveCursor(QTextCursor::End);
    TextErrors->ensureCursorVisible();
    TextErrors->repaint();
}

void FormMain::clearErrors() {
    TextErrors->clear();
    TextErrors->repaint();
}

void FormMain::showMessage(const QString& title, const QString& text, MessageIcon icon) {
    QMessageBox box(ToBoxIcon(icon), title, text, QMessageBox::Ok, this);
    box.exec();
}

// Ok is the default button, so Enter confirms. Any other ending, such as Cancel, returns false.
bool FormMain::askOkCancel(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                    this);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace quorvane
