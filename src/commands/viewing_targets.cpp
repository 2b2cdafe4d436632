/*
 * Maps a LocalView and the folders in a ViewingPlace to the path to open, whether it exists on
 * disk, and the texts for the missing and found cases. Also builds the tool's web addresses,
 * adding the query that names the running version and the asking command.
 */
#include "commands/viewing_targets.h"

#include <QFileInfo>

#include "docbuilder/output_names.h"
#include "support/product.h"

namespace quorvane {

namespace {

// found only when path is an existing directory; the path is appended to the viewing text to make
// the status.
LocalViewTarget Folder(const QString& path, const QString& missingWhat, const QString& viewing) {
    return {path, QFileInfo(path).isDir(),
            "The " + missingWhat + " " + path + " could not be found", viewing + " " + path};
}

// found only when path is an existing file, not a folder of that name; status is used exactly as
// given.
LocalViewTarget File(const QString& path, const QString& missingWhat, const QString& status) {
    return {path, QFileInfo(path).isFile(),
            "The " + missingWhat + " " + path + " could not be found", status};
}

}  // namespace

LocalViewTarget LocalViewTargetFor(LocalView view, const ViewingPlace& place) {
    const QString& output = place.projectOutputFolder;
    LocalViewTarget target;
    switch (view) {
        case LocalView::OutputFolder:
            target = Folder(output, "output folder", "Viewing folder");
            break;
        case LocalView::HTMLOutput: {
            // For output "/out" this looks for "/out/Default.htm".
            const QString path = output + "/Default.htm";
            target = File(path, "HTML output file", "Viewing file " + path);
            break;
        }
        case LocalView::HTMLHelpOutput: {
            const QString path = output + '/' + ProjectFileName(place.projectName, ".chm");
            target = File(path, "HTML Help output file", "Viewing file " + path);
            break;
        }
        case LocalView::Logs:
            target = Folder(place.programFolder + "/Logs", "logs folder", "Viewing logs folder");
            break;
        case LocalView::HelpFile:
            target = File(place.helpFolder + '/' + kHelpFileName, "Help file", "Viewing help");
            break;
    }
    // Without a selected project the project's files are nowhere, whatever lies at the root.
    const bool inProjectFolder = view == LocalView::OutputFolder || view == LocalView::HTMLOutput ||
                                 view == LocalView::HTMLHelpOutput;
    if (inProjectFolder && output.isEmpty()) target.found = false;
    return target;
}

WebAddresses WebAddresses::Defaults() {
    return {kProductWebAddress, kDocumentingHelpAddress, UpdateCheckPage()};
}

QString ProductWebsiteAddress(const WebAddresses& addresses) {
    // Appends the running version as V and HelpAbout as F to the stored address.
    return addresses.productWebAddress + "?V=" + AppVersion() + "&F=HelpAbout";
}

QString DocumentingHelpAddress(const WebAddresses& addresses) {
    // "&" before V: a second "?" would make the version part of the App value.
    return addresses.documentingHelpAddress + "?App=" + kProductCode + "&V=" + AppVersion() +
           "&F=HelpDocSoft";
}

// Returned unchanged; no query is added here.
QString UpdateCheckAddress(const WebAddresses& addresses) { return addresses.updateCheckPage; }

}  // namespace quorvane
