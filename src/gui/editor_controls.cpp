/*
 * Builds the editor windows' controls so that parent, object name and tooltip are set in one
 * place, leaving layout to the caller. A label takes its object name from its buddy's. The dialog
 * helper fixes size and modality once a layout exists. List rows keep their record ID as
 * Qt::UserRole data, so SelectedID reads back what AddRowWithID stored.
 */
#include "gui/editor_controls.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorvane::editors {

QGroupBox* MakeFrame(const QString& name, const QString& caption, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

QPushButton* MakeButton(const QString& name, const QString& caption, const QString& toolTip,
                        QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    // Return must not press a button the user did not choose.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* MakeTextBox(const QString& name, int maxLength, const QString& toolTip,
                       QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // A limit of zero or less keeps the line edit's own default maximum length.
    if (maxLength > 0) box->setMaxLength(maxLength);
    box->setToolTip(toolTip);
    return box;
}

QPlainTextEdit* MakeTextArea(const QString& name, const QString& toolTip, QWidget* parent) {
    auto* area = new QPlainTextEdit(parent);
    area->setObjectName(name);
    area->setToolTip(toolTip);
    // Tab moves to the next control instead of typing a tab character into the text.
    area->setTabChangesFocus(true);
    return area;
}

QCheckBox* MakeCheck(const QString& name, const QString& caption, const QString& toolTip,
                     QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setToolTip(toolTip);
    return box;
}

QListWidget* MakeList(const QString& name, const QString& toolTip, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setToolTip(toolTip);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

QLabel* MakeLabel(const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    // Captions such as "Include this HTML in <HEAD>:" would otherwise be taken for markup and
    // lose their tag.
    label->setTextFormat(Qt::PlainText);
    // Only the first matching kind prefix is dropped: TextDatabaseServer gives
    // LabelDatabaseServer, ComboFromParse gives LabelFromParse and CheckConnectionString gives
    // LabelConnectionString. A name with none of these prefixes is kept whole after Label.
    QString name = buddy->objectName();
    for (const char* kind : {"Text", "Combo", "List", "Check"}) {
        if (name.startsWith(kind)) {
            name.remove(0, static_cast<int>(qstrlen(kind)));
            break;
        }
    }
    label->setObjectName("Label" + name);
    label->setBuddy(buddy);
    return label;
}

void MakeFixedDialog(QDialog& dialog, const QString& name, const QString& caption) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setModal(true);
    // The fixed size is set on the layout, so this only takes effect when the dialog's layout
    // already exists; call it after the controls are laid out.
    if (QLayout* layout = dialog.layout()) layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AddRowWithID(QListWidget& list, const QString& text, qint32 id) {
    // Passing the list as parent appends the row and gives the list ownership of it.
    auto* row = new QListWidgetItem(text, &list);
    row->setData(Qt::UserRole, id);
}

qint32 SelectedID(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    // Under single selection the first selected row is the only one. A row whose data does not
    // convert to an integer also yields 0.
    return selected.isEmpty() ? 0 : selected.first()->data(Qt::UserRole).toInt();
}

}  // namespace quorvane::editors
