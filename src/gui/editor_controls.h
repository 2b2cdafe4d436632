#pragma once

#include <QString>
#include <map>

class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace quorvane::editors {

// Builders for the controls of the editor windows. Every control carries its name as object
// name, so that code and tests can find it with findChild.

QGroupBox* MakeFrame(const QString& name, const QString& caption, QWidget* parent);
QPushButton* MakeButton(const QString& name, const QString& caption, const QString& toolTip,
                        QWidget* parent);
QLineEdit* MakeTextBox(const QString& name, int maxLength, const QString& toolTip, QWidget* parent);
QPlainTextEdit* MakeTextArea(const QString& name, const QString& toolTip, QWidget* parent);
QCheckBox* MakeCheck(const QString& name, const QString& caption, const QString& toolTip,
                     QWidget* parent);
QListWidget* MakeList(const QString& name, const QString& toolTip, QWidget* parent);
// The label of a control, named after it with the prefix Label instead of its kind.
QLabel* MakeLabel(const QString& caption, QWidget* buddy, QWidget* parent);

// A dialog of fixed size without minimise and maximise buttons, modal over its owner.
void MakeFixedDialog(QDialog& dialog, const QString& name, const QString& caption);

// The 0-based position of the list's selected item; -1 when none is selected.
int SelectedRow(const QListWidget& list);

// The identity a list position maps to; 0 when the position maps to none.
qint32 IDAt(const std::map<int, qint32>& idByListIndex, int position);

}  // namespace quorvane::editors
