#pragma once

#include <QString>

namespace quorvane {

// The files and folders the viewing commands hand to the desktop, each looked for first.
enum class LocalView { OutputFolder, HTMLOutput, HTMLHelpOutput, Logs, HelpFile };

// Where a viewing command looks and what it says. When found is false the command shows
// missingMessage in an error message box and opens nothing; otherwise it shows statusText and
// opens path.
struct LocalViewTarget {
    QString path;
    bool found = false;
    QString missingMessage;
    QString statusText;
};

// What the viewing commands are looked for in: the program folder (logs), the folder the tool's
// own help file is installed in, and the selected project's output folder and name (both empty
// while no project is selected).
struct ViewingPlace {
    QString programFolder;
    QString helpFolder;
    QString projectOutputFolder;
    QString projectName;
};

LocalViewTarget LocalViewTargetFor(LocalView view, const ViewingPlace& place);

// The tool's own help file, built and installed beside the executable.
inline constexpr char kHelpFileName[] = "Quorvane.chm";

// The web pages the tool points to; the defaults are the product's own pages.
struct WebAddresses {
    QString productWebAddress;
    QString documentingHelpAddress;
    // Carries its own query: the product code and the running version.
    QString updateCheckPage;

    static WebAddresses Defaults();
};

// The product page, the help site about documenting software and the update check, each with
// the query that tells the site which version and which command asked.
QString ProductWebsiteAddress(const WebAddresses& addresses);
QString DocumentingHelpAddress(const WebAddresses& addresses);
QString UpdateCheckAddress(const WebAddresses& addresses);

}  // namespace quorvane
