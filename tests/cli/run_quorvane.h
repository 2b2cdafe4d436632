#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quorvane::testing {

struct QuorvaneRun {
    int exitCode;
    QString out;
    QString err;
};

// Runs the real executable on one command over the program folder home, headless as on a
// server, with input on its standard input. A non-null path replaces PATH (to hide or fake
// the programs it calls).
QuorvaneRun RunQuorvane(const QString& home, const QStringList& arguments,
                        const QByteArray& input = {}, const QString& path = {});

}  // namespace quorvane::testing
