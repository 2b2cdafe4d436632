/*
 * Manages a hidden temporary folder inside the output folder, named from kNameTemplate. Output
 * files are linked into it with linkFile, and results are moved back out with moveOut, which
 * replaces any file of the same name. RemoveInterrupted deletes such folders left by earlier runs,
 * and remove deletes this one. Both deletions run through CallWhileWaiting so the caller's
 * whileWaiting can run meanwhile.
 */
#include "docbuilder/html_help_staging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/yielding_call.h"

namespace quorvane {

namespace {

// The folder's name: QTemporaryDir puts six letters or digits in place of the Xs.
const QString kNameTemplate = QStringLiteral(".htmlhelp-XXXXXX");

}  // namespace

HTMLHelpStagingFolder::HTMLHelpStagingFolder(const QString& outputFolder)
    : outputFolder_(QDir(outputFolder).absolutePath()),
      folder_(outputFolder_ + '/' + kNameTemplate) {}

QString HTMLHelpStagingFolder::path() const {
    // A folder that could not be created gives an empty path, and linkFile and moveOut then return
    // false.
    return folder_.isValid() ? folder_.path() : QString();
}

bool HTMLHelpStagingFolder::linkFile(const QString& fileName) const {
    return folder_.isValid() &&
           QFile::link(outputFolder_ + '/' + fileName, folder_.filePath(fileName));
}

bool HTMLHelpStagingFolder::moveOut(const QString& fileName) const {
    const QString source = folder_.filePath(fileName);
    const QString target = outputFolder_ + '/' + fileName;
    // A missing source returns false and leaves the target untouched. The target is removed first
    // because QFile::rename does not overwrite an existing file.
    if (!folder_.isValid() || !QFile::exists(source)) return false;
    QFile::remove(target);
    return QFile::rename(source, target);
}

void HTMLHelpStagingFolder::RemoveInterrupted(const QString& outputFolder, const QDateTime& since,
                                              const std::function<void()>& whileWaiting) {
    static const QRegularExpression name("^\\.htmlhelp-[A-Za-z0-9]{6}$");
    QStringList left;
    const QDir folder(outputFolder, QStringLiteral(".htmlhelp-*"), QDir::NoSort,
                      QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : folder.entryInfoList()) {
        // The pattern demands exactly six letters or digits, which the wildcard filter alone does
        // not. A folder modified at or after since, such as one of a run started later, is kept.
        if (name.match(entry.fileName()).hasMatch() && entry.lastModified() < since)
            left.append(entry.filePath());
    }
    if (left.isEmpty()) return;
    CallWhileWaiting(
        [&left] {
            for (const QString& path : left) QDir(path).removeRecursively();
        },
        whileWaiting);
}

void HTMLHelpStagingFolder::remove(const std::function<void()>& whileWaiting) {
    CallWhileWaiting([this] { return folder_.remove(); }, whileWaiting);
}

}  // namespace quorvane
