#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quorvane::testing {

// What one run of the quorvane executable left behind.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the quorvane executable of this build with QUORVANE_HOME set to home, headless as on a
// server, feeding it input. A non-null path replaces PATH (to hide or fake the programs it
// calls).
ProgramRun RunQuorvane(const QString& home, const QStringList& arguments,
                       const QByteArray& input = {}, const QString& path = {});

}  // namespace quorvane::testing
