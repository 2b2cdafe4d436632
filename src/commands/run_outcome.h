#pragma once

#include <QString>
#include <QStringList>

namespace quorvane {

// What one Extract Data or Create Documentation run came to, for its front end to show.
struct RunOutcome {
    // Every error the run met: each failure reported through the errors box and each catalogue
    // read the server refused, with the reason the DataStore or the driver gave.
    QStringList errors;
    qint32 parseID = 0;    // the parse extracted or documented; 0 when none
    QString outputFolder;  // the project's output folder
    // Why the run did not start at all (another run held the program folder); empty when it ran.
    QString refusal;

    qint32 errorCount() const { return static_cast<qint32>(errors.size()); }
    bool succeeded() const { return errors.isEmpty() && parseID != 0; }
};

// The status text a run ends with: empty for a clean run, otherwise "{runName} finished with
// N error(s); see the log".
QString FinishedStatusText(const QString& runName, const RunOutcome& outcome);

}  // namespace quorvane
