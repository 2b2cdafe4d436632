#pragma once

#include <QString>

namespace quorvane {

// What the tool says about itself: window caption, error blocks, page footers, About window.
inline const QString kAppTitle = QStringLiteral("Quorvane");
inline const QString kProductCode = QStringLiteral("Quorvane");
inline const QString kAppDescription = QStringLiteral("Documents MySQL databases");
inline const QString kProductWebAddress = QStringLiteral("https://quorvane.example.org/");
// A site about documenting software that the Help menu points to.
inline const QString kDocumentingHelpAddress =
    QStringLiteral("https://quorvane.example.org/documenting-software");

// "major.minor" of the build.
inline QString AppVersion() {
    return QStringLiteral("%1.%2").arg(QUORVANE_VERSION_MAJOR).arg(QUORVANE_VERSION_MINOR);
}

inline QString UpdateCheckPage() {
    return kProductWebAddress + "update-check?Code=" + kProductCode + "&Version=" + AppVersion();
}

// The MySQL version the catalogue statements are chosen for.
inline constexpr qint16 kMySQLVersionMajor = 5;
inline constexpr qint16 kMySQLVersionMinor = 1;

}  // namespace quorvane
