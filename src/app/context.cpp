/*
 * Builds the application context and fills its run settings. The constructor normalises the
 * program folder and creates the DataStore connections that every DataStoreClass of the context
 * shares. InitialiseSettings derives DataStoreConnectionString from that folder, so it must run
 * before anything reads the DataStore.
 */
#include "app/context.h"

#include <QCoreApplication>
#include <QDir>

#include "datastore/datastore_connections.h"
#include "datastore/datastore_file.h"
#include "platform/text_file.h"

namespace quorvane {

AppContext::AppContext(QString programFolder, Display& display)
    : ProgramFolder(QDir::cleanPath(std::move(programFolder))),
      display_(&display),
      connections_(std::make_unique<DataStoreConnections>()) {}

AppContext::~AppContext() = default;

QString AppContext::DefaultProgramFolder() {
    const QString home = qEnvironmentVariable("QUORVANE_HOME");
    // An empty variable counts as unset. A relative value is made absolute against the current
    // directory.
    if (!home.isEmpty()) return QDir(home).absolutePath();
    return QCoreApplication::applicationDirPath();
}

void InitialiseSettings(AppContext& context) {
    context.AppTitle = "Quorvane";
    context.AppVersion =
        QStringLiteral("%1.%2").arg(QUORVANE_VERSION_MAJOR).arg(QUORVANE_VERSION_MINOR);
    context.ProductCode = "Quorvane";
    context.AppDescription = "Documents MySQL databases";
    context.ProductWebAddress = "https://quorvane.example.org/";
    context.UpdateCheckPage =
        "https://quorvane.example.org/update-check?Code=" + context.ProductCode +
        "&Version=" + context.AppVersion;
    context.DataStoreConnectionString = DataStoreConnectionStringFor(context.ProgramFolder);
    context.EnhancedLogging = true;
    context.MySQLVersionMajor = 5;
    context.MySQLVersionMinor = 1;
}

void SetConnectionVersionFlags(AppContext& context, qint32 versionID) {
    // Cleared first, so exactly one flag is true afterwards. versionID 3 sets index 3, while 1, 5
    // or -1 fall to default and set index 1, which keeps every index within the five slots.
    context.ConnectionVersionFlags.fill(false);
    switch (versionID) {
        case 0:
        case 2:
        case 3:
        case 4:
            context.ConnectionVersionFlags[static_cast<size_t>(versionID)] = true;
            break;
        default:
            context.ConnectionVersionFlags[1] = true;
    }
}

QString ProgramPath(const AppContext& context, const QString& name) {
    return context.ProgramFolder + '/' + name;
}

}  // namespace quorvane
