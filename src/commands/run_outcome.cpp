/*
 * Counts errors for the closing status text: one error gives "... finished with 1 error; see the
 * log", and three give "3 errors".
 */
#include "commands/run_outcome.h"

namespace quorvane {

QString FinishedStatusText(const QString& runName, const RunOutcome& outcome) {
    if (outcome.errors.isEmpty()) return {};
    const qint32 count = outcome.errorCount();
    return runName + " finished with " + QString::number(count) +
           (count == 1 ? " error" : " errors") + "; see the log";
}

}  // namespace quorvane
