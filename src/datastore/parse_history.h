#pragma once

#include <QDateTime>
#include <QList>

namespace quorvane {

class DataStoreClass;
class Reporter;
struct ErrorContext;

// A parse as the lists of a project's parses show it.
struct ParseEntry {
    qint32 ParseID = 0;
    QDateTime ParseDate;
    // The errors its extraction counted; -1 when it recorded none (a run that never finished,
    // or a parse made before outcomes were recorded).
    qint32 ExtractionErrorCount = -1;
};

// Whether a parse may stand in a comparison: its extraction is known to have run to its end
// without errors. A parse without a recorded outcome does not qualify, since nothing says it
// holds the whole schema; a comparison with it would report everything it lacks as removed.
bool ExtractedWithoutErrors(const ParseEntry& parse);

// The newest parse older than parseID that was extracted without errors, among parses given
// newest first; 0 when there is none or parseID is not among them.
qint32 NewestCleanParseBefore(const QList<ParseEntry>& parses, qint32 parseID);

// A project's parses, newest first. A field that cannot be read is reported with `where`.
QList<ParseEntry> ReadProjectParses(Reporter& reporter, DataStoreClass& dataStore, qint32 projectID,
                                    const ErrorContext& where);

// The parses of the project that parse parseID belongs to, itself included, newest first.
QList<ParseEntry> ReadSiblingParses(Reporter& reporter, DataStoreClass& dataStore, qint32 parseID,
                                    const ErrorContext& where);

}  // namespace quorvane
