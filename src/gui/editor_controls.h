#pragma once

#include <QString>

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

// Lists show names and dates; each row carries the identity of what it shows as its
// Qt::UserRole data.
void AddRowWithID(QListWidget& list, const QString& text, qint32 id);
// The identity the selected row carries; 0 when no row is selected.
qint32 SelectedID(const QListWidget& list);

}  // namespace quorvane::editors
