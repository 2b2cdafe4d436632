/*
 * Lets the user pick two stored parses of one project and shows their comparison as text. The
 * constructor loads the project's parse list once, builds the controls, and fills both pickers
 * with the same entries, each carrying its ParseID as item data. Compare shows the text for the
 * two picked IDs, unless the session's reporter gained errors. It also keeps the text, which Save
 * writes to a path from the replaceable chooser.
 */
#include "gui/form_compare_parses.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogue/parse_diff_format.h"
#include "commands/compare_parses.h"
#include "commands/session.h"
#include "gui/editor_controls.h"
#include "platform/text_file.h"
#include "support/display.h"
#include "support/product.h"

namespace quorvane {

namespace {

constexpr int kResultWidth = 640;
constexpr int kResultHeight = 360;

// This is the default save-path chooser; it returns an empty string when the user cancels the
// native dialog.
QString ChooseSavePathNatively(QWidget* owner) {
    return QFileDialog::getSaveFileName(owner, "Save Comparison", "Comparison.txt",
                                        "Text files (*.txt);;All files (*)");
}

// A parse as the pickers show it: when it was made, and the ID the command line takes.
QString PickerText(const ParseEntry& parse) {
    // The system locale's long date and time formats are used, so the text varies by machine; the
    // trailing ID is what the command line takes.
    const QLocale locale = QLocale::system();
    return locale.toString(parse.ParseDate.date(), QLocale::LongFormat) + " " +
           locale.toString(parse.ParseDate.time(), QLocale::LongFormat) + " (ID " +
           QString::number(parse.ParseID) + ")";
}

// A picker with no current item has no data, and toInt on that gives 0.
qint32 PickedID(const QComboBox& picker) { return picker.currentData().toInt(); }

}  // namespace

FormCompareParses::FormCompareParses(Session& session, qint32 projectID, QWidget* owner)
    : QDialog(owner),
      session_(session),
      parses_(ListParses(session, projectID)),
      chooseSavePath_(ChooseSavePathNatively) {
    setObjectName("FormCompareParses");
    setWindowTitle("Compare Parses");
    setModal(true);
    // The controls must exist before fillPickers adds items to them.
    buildControls();
    fillPickers();
}

void FormCompareParses::buildControls() {
    ComboFromParse = new QComboBox(this);
    ComboFromParse->setObjectName("ComboFromParse");
    ComboFromParse->setToolTip("The earlier parse");
    ComboToParse = new QComboBox(this);
    ComboToParse->setObjectName("ComboToParse");
    ComboToParse->setToolTip("The later parse");
    CommandCompare =
        editors::MakeButton("CommandCompare", "Compare", "Compare the two parses picked", this);

    TextResult = new QPlainTextEdit(this);
    TextResult->setObjectName("TextResult");
    TextResult->setReadOnly(true);
    TextResult->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The text indents by blanks to show what belongs to what.
    TextResult->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    TextResult->setMinimumSize(kResultWidth, kResultHeight);

    CommandSave =
        editors::MakeButton("CommandSave", "Save...", "Save the comparison to a text file", this);
    CommandSave->setEnabled(false);
    CommandClose = editors::MakeButton("CommandClose", "Close", "Close this window", this);

    auto* pickers = new QGridLayout;
    int row = 0;
    for (auto [caption, picker] :
         {std::pair{"From parse:", ComboFromParse}, std::pair{"To parse:", ComboToParse}}) {
        pickers->addWidget(editors::MakeLabel(caption, picker, this), row, 0, Qt::AlignRight);
        pickers->addWidget(picker, row, 1);
        ++row;
    }
    // The Compare button spans both picker rows in the third column, and the picker column takes
    // all spare width.
    pickers->addWidget(CommandCompare, 0, 2, 2, 1, Qt::AlignVCenter);
    pickers->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandSave);
    buttons->addWidget(CommandClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pickers);
    layout->addWidget(TextResult);
    layout->addLayout(buttons);

    connect(CommandCompare, &QPushButton::clicked, this, &FormCompareParses::CommandCompare_Click);
    connect(CommandSave, &QPushButton::clicked, this, &FormCompareParses::CommandSave_Click);
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::reject);
}

void FormCompareParses::fillPickers() {
    for (const ParseEntry& parse : parses_) {
        ComboFromParse->addItem(PickerText(parse), parse.ParseID);
        ComboToParse->addItem(PickerText(parse), parse.ParseID);
    }
    ParsePair pair = ChooseParsePair(parses_, {});
    // If the chosen pair lacks an ID and there are at least two parses, the first two list entries
    // are used, the second as From. With fewer than two parses no fallback is made.
    if ((pair.fromID == 0 || pair.toID == 0) && parses_.size() >= 2) {
        pair = {parses_[1].ParseID, parses_[0].ParseID};
    }
    // findData returns -1 for an ID not in the picker, and index -1 leaves it with no current
    // item, which reads back as ID 0.
    ComboFromParse->setCurrentIndex(ComboFromParse->findData(pair.fromID));
    ComboToParse->setCurrentIndex(ComboToParse->findData(pair.toID));
    // A comparison needs two parses; with none or one, Compare is disabled.
    CommandCompare->setEnabled(parses_.size() >= 2);
}

qint32 FormCompareParses::fromParseID() const { return PickedID(*ComboFromParse); }

qint32 FormCompareParses::toParseID() const { return PickedID(*ComboToParse); }

void FormCompareParses::CommandCompare_Click() {
    // Counting the reporter's errors before and after tells whether this comparison added any,
    // whatever errors were already there.
    const qsizetype errorsBefore = session_.reporter().errors().size();
    // Reading the parses lets window events through: no second comparison meanwhile.
    CommandCompare->setEnabled(false);
    const catalogue::ParseDiff diff = CompareStoredParses(session_, {fromParseID(), toParseID()});
    // Compare is re-enabled before the error check, so a failed read still leaves it usable.
    CommandCompare->setEnabled(true);
    // A parse read in part would show its missing rows as removed objects.
    if (session_.reporter().errors().size() > errorsBefore) {
        session_.display().showMessage(kAppTitle, "The parses could not be read; nothing compared",
                                       MessageIcon::Error);
        return;
    }
    shownText_ = catalogue::DiffText(diff);
    TextResult->setPlainText(shownText_);
    // Save stays disabled until the first successful comparison and stays enabled from then on.
    CommandSave->setEnabled(true);
}

void FormCompareParses::CommandSave_Click() {
    const QString path = chooseSavePath_(this);
    // An empty path means the user cancelled; nothing is written or reported.
    if (path.isEmpty()) return;
    // WriteTextFile yields a failure only when the write did not succeed, and its description goes
    // into the error message.
    if (const auto failure =
            WriteTextFile(path, shownText_, WriteMode::Replace, TextEncoding::Utf8)) {
        session_.display().showMessage(
            kAppTitle, "The comparison could not be saved to " + path + ": " + failure->description,
            MessageIcon::Error);
    }
}

}  // namespace quorvane
