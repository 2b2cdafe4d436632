#pragma once

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <functional>

namespace quorvane {

// The folder the HTML Help compiler runs in, inside the output folder. The help file holds
// every page of the site, but the site's navigation page links the report files beside it (the
// compiled help file itself, the RTF report, the text reports), which are not inside the help
// file and would be dead links there. So the compiler gets a folder of its own, where each page
// is a link to the site's page, except the pages that are given a version of their own for the
// help file. The folder goes, with everything in it, when the object goes.
class HTMLHelpStagingFolder {
  public:
    explicit HTMLHelpStagingFolder(const QString& outputFolder);
    HTMLHelpStagingFolder(const HTMLHelpStagingFolder&) = delete;
    HTMLHelpStagingFolder& operator=(const HTMLHelpStagingFolder&) = delete;

    // Empty when the folder could not be made (see errorText).
    QString path() const;
    QString errorText() const { return folder_.errorString(); }

    // Shows fileName of the output folder in this folder; false when that fails.
    bool linkFile(const QString& fileName) const;
    // Moves fileName out of this folder into the output folder, replacing a file of that name
    // there; false when it is not here or cannot be moved.
    bool moveOut(const QString& fileName) const;
    // Removes the folder now, with everything in it. A site of thousands of pages leaves as
    // many links to remove: whileWaiting, when given, is called meanwhile, the removal running
    // on a thread of its own.
    void remove(const std::function<void()>& whileWaiting);

    // Removes the folders of outputFolder that builds stopped part-way left, last changed
    // before since; whileWaiting as for remove.
    static void RemoveInterrupted(const QString& outputFolder, const QDateTime& since,
                                  const std::function<void()>& whileWaiting);

  private:
    QString outputFolder_;
    QTemporaryDir folder_;
};

}  // namespace quorvane
