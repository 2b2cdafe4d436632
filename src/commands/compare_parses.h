#pragma once

#include <QList>

#include "catalogue/parse_diff.h"
#include "commands/projects.h"

namespace quorvane {

class Session;

// The two parses a comparison works on; 0 where none qualifies.
struct ParsePair {
    qint32 fromID = 0;
    qint32 toID = 0;
};

// Fills in the IDs left at 0 from a project's parses (newest first, as ListParses gives them),
// among those whose extraction recorded no errors: the later parse is the newest such parse
// newer than fromID, the earlier one the newest such parse older than the later one. IDs given
// are kept as they are.
ParsePair ChooseParsePair(const QList<ParseEntry>& parses, ParsePair given);

// Reads both parses whole from the session's DataStore and compares them. Failures to read are
// reported through the session's reporter, as the loader reports them.
catalogue::ParseDiff CompareStoredParses(Session& session, const ParsePair& pair);

}  // namespace quorvane
