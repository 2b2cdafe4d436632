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

// Runs the quorvane executable of this build with QUORVANE_HOME set to home, feeding it input.
ProgramRun RunQuorvane(const QString& home, const QStringList& arguments,
                       const QByteArray& input = {});

}  // namespace quorvane::testing
