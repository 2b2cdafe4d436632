/*
 * Builds the About dialog from the product constants and the given web address, stacked top to
 * bottom between two horizontal rules, and makes the address label behave as a link. The dialog
 * filters its own label's events: a left-button release hands the address to the shared
 * DesktopOpener.
 */
#include "gui/form_about.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/desktop_opener.h"
#include "gui/editor_controls.h"
#include "support/product.h"

namespace quorvane {

namespace {

QLabel* MakeNamedLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QFrame* MakeRule(const QString& name, QWidget* parent) {
    auto* rule = new QFrame(parent);
    rule->setObjectName(name);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    rule->setStyleSheet("color: gray;");
    return rule;
}

}  // namespace

FormAbout::FormAbout(const QString& productWebAddress, DesktopOpener& desktop, QWidget* owner)
    : QDialog(owner), desktop_(desktop), productWebAddress_(productWebAddress) {
    lblTitle = MakeNamedLabel("lblTitle", kAppTitle, this);
    QFont titleFont = lblTitle->font();
    // The title is drawn bold at 1.6 times the inherited point size; 9 points becomes 14.4.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = MakeNamedLabel("lblVersion", "Version " + AppVersion(), this);
    lblDescription = MakeNamedLabel("lblDescription", kAppDescription, this);
    Label1 = MakeNamedLabel("Label1", productWebAddress, this);
    Label1->setStyleSheet("color: blue; text-decoration: underline;");
    Label1->setCursor(Qt::PointingHandCursor);
    // The dialog watches this label's events itself; eventFilter turns a left click into opening
    // the address.
    Label1->installEventFilter(this);
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    // The default button answers Enter; Escape rejects the dialog: both close it.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    // A minimum width on the title keeps the dialog's column at least 320 pixels wide, however
    // short the texts are.
    lblTitle->setMinimumWidth(320);
    layout->addWidget(lblTitle);
    layout->addWidget(lblVersion);
    layout->addWidget(MakeRule("Line1", this));
    layout->addWidget(lblDescription);
    layout->addWidget(Label1);
    layout->addWidget(MakeRule("Line2", this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    layout->addLayout(buttons);

    // This runs last because it fixes the size on the layout built just above.
    editors::MakeFixedDialog(*this, "FormAbout", "About " + kAppTitle);
}

bool FormAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Whether a browser came up is the desktop's business: nothing to report here.
        desktop_.open(QUrl(productWebAddress_));
        // Returning true consumes the release, so the label does nothing further with it. Every
        // other event and object goes on to the base filter.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quorvane
