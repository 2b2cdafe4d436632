/*
 * Reads a project's parses from the DataStore, newest first, and picks from such a list the parse
 * a comparison can use as its base. ReadProjectParses and ReadSiblingParses only build the WHERE
 * condition and hand it to ReadParses, which runs one statement and fills a ParseEntry per row.
 * NewestCleanParseBefore then works on the list those readers return and depends on its
 * newest-first order.
 */
#include "datastore/parse_history.h"

#include <algorithm>

#include "datastore/datastore_class.h"
#include "datastore/field_value.h"
#include "datastore/record_reading.h"

namespace quorvane {

namespace {

QList<ParseEntry> ReadParses(Reporter& reporter, DataStoreClass& dataStore,
                             const QString& condition, const ErrorContext& where) {
    QList<ParseEntry> parses;
    RecordSet rows = dataStore.GetRecordSet("SELECT t_Parses.* FROM t_Parses WHERE " + condition +
                                            " ORDER BY ParseID DESC");
    for (; !rows.eof(); rows.moveNext()) {
        ParseEntry parse;
        ReadField(reporter, rows, "ParseID", parse.ParseID, where);
        ReadField(reporter, rows, "ParseDate", parse.ParseDate, where);
        // Read directly rather than through ReadField, which turns Null into 0, so a parse with no
        // recorded outcome keeps -1 and fails ExtractedWithoutErrors.
        if (const FieldValue errors = rows.field("ExtractionErrorCount"); !errors.isNull()) {
            parse.ExtractionErrorCount = errors.toInt();
        }
        parses.append(parse);
    }
    ReportReadFailure(reporter, rows, where);
    return parses;
}

}  // namespace

bool ExtractedWithoutErrors(const ParseEntry& parse) { return parse.ExtractionErrorCount == 0; }

qint32 NewestCleanParseBefore(const QList<ParseEntry>& parses, qint32 parseID) {
    const auto later = std::find_if(parses.begin(), parses.end(), [&](const ParseEntry& parse) {
        return parse.ParseID == parseID;
    });
    // If parseID is not in the list, there is nothing to count as older.
    if (later == parses.end()) return 0;
    // The list is newest first, so the entries after parseID's are the older ones. With IDs 9, 7,
    // 5 and counts 0, 2, 0, parseID 9 skips 7 and gives 5.
    const auto earlier = std::find_if(later + 1, parses.end(), ExtractedWithoutErrors);
    return earlier != parses.end() ? earlier->ParseID : 0;
}

QList<ParseEntry> ReadProjectParses(Reporter& reporter, DataStoreClass& dataStore, qint32 projectID,
                                    const ErrorContext& where) {
    return ReadParses(reporter, dataStore, "fk_ProjectID = " + QString::number(projectID), where);
}

QList<ParseEntry> ReadSiblingParses(Reporter& reporter, DataStoreClass& dataStore, qint32 parseID,
                                    const ErrorContext& where) {
    return ReadParses(reporter, dataStore,
                      "fk_ProjectID IN (SELECT fk_ProjectID FROM t_Parses WHERE ParseID = " +
                          QString::number(parseID) + ")",
                      where);
}

}  // namespace quorvane
