#include "docbuilder/html_help_staging.h"

#include <QDir>
#include <QFile>

#include "platform/yielding_call.h"

namespace quorvane {

HTMLHelpStagingFolder::HTMLHelpStagingFolder(const QString& outputFolder)
    : outputFolder_(QDir(outputFolder).absolutePath()),
      folder_(outputFolder_ + QStringLiteral("/.htmlhelp-XXXXXX")) {}

QString HTMLHelpStagingFolder::path() const {
    return folder_.isValid() ? folder_.path() : QString();
}

bool HTMLHelpStagingFolder::linkFile(const QString& fileName) const {
    return folder_.isValid() &&
           QFile::link(outputFolder_ + '/' + fileName, folder_.filePath(fileName));
}

bool HTMLHelpStagingFolder::moveOut(const QString& fileName) const {
    const QString source = folder_.filePath(fileName);
    const QString target = outputFolder_ + '/' + fileName;
    if (!folder_.isValid() || !QFile::exists(source)) return false;
    QFile::remove(target);
    return QFile::rename(source, target);
}

void HTMLHelpStagingFolder::remove(const std::function<void()>& whileWaiting) {
    CallWhileWaiting([this] { return folder_.remove(); }, whileWaiting);
}

}  // namespace quorvane
