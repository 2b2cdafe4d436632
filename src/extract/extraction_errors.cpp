/*
 * Turns each failed catalogue step into one stored message line, and sets exactly one
 * connection-version flag from a version id.
 */
#include "extract/extraction_errors.h"

namespace quorvane {

void ExtractionErrors::add(const QString& step, const OdbcErrors& reasons) {
    QStringList texts;
    for (const OdbcError& reason : reasons) texts.append(reason.message);
    // With no reasons the message is the step alone, otherwise "step: reason; reason".
    messages_.append(texts.isEmpty() ? step : step + ": " + texts.join("; "));
}

void SetConnectionVersionFlags(ConnectionVersionFlags& flags, qint32 versionID) {
    flags.fill(false);
    switch (versionID) {
        case 0:
        case 2:
        case 3:
        case 4:
            flags[static_cast<size_t>(versionID)] = true;
            break;
        default:
            flags[1] = true;
    }
}

}  // namespace quorvane
