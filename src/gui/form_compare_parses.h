#pragma once

#include <QDialog>
#include <QList>
#include <functional>

#include "commands/projects.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace quorvane {

class Session;

// Compares two parses of one project: the user picks the earlier and the later parse, and the
// dialog shows the comparison as the same text `quorvane diff` prints, read-only, and can save
// it to a file. Messages go through the session's display.
class FormCompareParses : public QDialog {
    Q_OBJECT

  public:
    // Asks the user where to save the text; an empty path means the user cancelled.
    using SavePathChooser = std::function<QString(QWidget* owner)>;

    // Lists the project's parses in both pickers (newest first) and picks the pair the command
    // line compares when given no IDs; the two newest parses when no such pair exists.
    FormCompareParses(Session& session, qint32 projectID, QWidget* owner);

    // Replaces the native save dialog, so that callers can name the file themselves.
    void setSavePathChooser(SavePathChooser chooser) { chooseSavePath_ = std::move(chooser); }

    qint32 fromParseID() const;
    qint32 toParseID() const;

  public slots:
    // Reads both picked parses and shows their comparison. When a parse cannot be read the
    // dialog says so and keeps the text it showed.
    void CommandCompare_Click();
    // Writes the shown text to the file the user picks, replacing it.
    void CommandSave_Click();

  private:
    void buildControls();
    void fillPickers();

    Session& session_;
    QList<ParseEntry> parses_;
    SavePathChooser chooseSavePath_;
    // The text of the last comparison, saved as it came rather than as the text box holds it.
    QString shownText_;

    QComboBox* ComboFromParse = nullptr;
    QComboBox* ComboToParse = nullptr;
    QPushButton* CommandCompare = nullptr;
    QPlainTextEdit* TextResult = nullptr;
    QPushButton* CommandSave = nullptr;
    QPushButton* CommandClose = nullptr;
};

}  // namespace quorvane
