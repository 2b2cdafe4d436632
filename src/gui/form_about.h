#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace quorvane {

class DesktopOpener;

// The About window: the tool's title, version and description, and a link to its web page that
// opens through the desktop. OK, Enter and Escape close it.
class FormAbout : public QDialog {
    Q_OBJECT

  public:
    // desktop must outlive the window.
    FormAbout(const QString& productWebAddress, DesktopOpener& desktop, QWidget* owner);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    DesktopOpener& desktop_;
    QString productWebAddress_;

    // Owned by the dialog through Qt's parent chain.
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdOK = nullptr;
};

}  // namespace quorvane
