/*
 * Implements the display interface by storing every status, current item, error text, message box
 * and question in public fields that tests read afterwards, and by answering each question from a
 * preset flag. Progress values are kept exactly as set, starting at 0 out of 100, and each
 * event-processing call only counts up yields.
 */
#pragma once

#include <QString>
#include <QStringList>

#include "support/display.h"

namespace quorvane::testing {

// A Display that remembers everything shown through it.
class RecordingDisplay : public Display {
  public:
    void updateStatus(const QString& statusMessage) override { statuses.append(statusMessage); }
    void updateCurrentItem(const QString& currentItem) override { items.append(currentItem); }
    double progressValue() const override { return value; }
    double progressMaximum() const override { return maximum; }
    void setProgressMaximum(double m) override { maximum = m; }
    void setProgressValue(double v) override { value = v; }
    void processEvents() override { ++yields; }
    bool processesEvents() const override { return true; }
    // Appended texts run together with no separator, so tests search or count substrings in
    // errorsBox instead of comparing lines.
    void appendError(const QString& message) override { errorsBox += message; }
    void clearErrors() override { errorsBox.clear(); }
    void showMessage(const QString& title, const QString& text, MessageIcon icon) override {
        messages.append({title, text, icon});
    }
    // The question is stored as title and text joined by a bar; setting answerOk to false before
    // the call takes the cancel path.
    bool askOkCancel(const QString& title, const QString& text) override {
        questions.append(title + "|" + text);
        return answerOk;
    }

    struct Message {
        QString title;
        QString text;
        MessageIcon icon;
    };

    QStringList statuses;
    QStringList items;
    double value = 0;
    double maximum = 100;
    int yields = 0;
    QString errorsBox;
    QList<Message> messages;
    QStringList questions;
    bool answerOk = true;
};

}  // namespace quorvane::testing
