/*
 * Picks the pair of parses to compare and compares them. ChooseParsePair fills a missing target
 * with the first parse extracted without errors, and a missing source with the newest clean parse
 * before that target. CompareStoredParses loads both parses from one connected data store and
 * hands them to catalogue::CompareParses.
 */
#include "commands/compare_parses.h"

#include "commands/session.h"
#include "datastore/datastore_class.h"
#include "datastore/parse_loader.h"

namespace quorvane {

ParsePair ChooseParsePair(const QList<ParseEntry>& parses, ParsePair given) {
    // The scan stops at fromID, so the target is always found before fromID in the list. If fromID
    // comes first, toID stays 0.
    if (given.toID == 0) {
        for (const ParseEntry& parse : parses) {
            if (parse.ParseID == given.fromID) break;  // only a newer one compares forwards
            if (ExtractedWithoutErrors(parse)) {
                given.toID = parse.ParseID;
                break;
            }
        }
    }
    // With neither ID given, the first clean parse becomes the target and the newest clean one
    // before it becomes the source. Either may stay 0 when there is none.
    if (given.fromID == 0 && given.toID != 0)
        given.fromID = NewestCleanParseBefore(parses, given.toID);
    return given;
}

catalogue::ParseDiff CompareStoredParses(Session& session, const ParsePair& pair) {
    // One error context labels failures from loading both parses and carries both IDs.
    const ErrorContext where{
        "ModuleQuorvane", "CompareParses", "FromParseID As Long, ToParseID As Long",
        QString::number(pair.fromID) + ", " + QString::number(pair.toID), "Comparing Parses"};
    // One connected data store is shared by both loads.
    DataStoreClass dataStore = ConnectedDataStore(session.dataStore());
    const catalogue::Parse from = LoadParse(session.reporter(), dataStore, pair.fromID, where);
    const catalogue::Parse to = LoadParse(session.reporter(), dataStore, pair.toID, where);
    return catalogue::CompareParses(from, to);
}

}  // namespace quorvane
