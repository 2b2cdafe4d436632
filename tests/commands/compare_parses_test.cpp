/*
 * Tests ChooseParsePair, which fills the IDs left as 0 in a ParsePair from a newest-first list of
 * ParseEntry values. The third member of each entry is the extraction error count: 0 clean, above
 * 0 failed, -1 unfinished. Only clean parses are picked, a given ID is kept as it is, and a side
 * with nothing to pick stays 0.
 */
#include "commands/compare_parses.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ChooseParsePair, FillsTheIDsLeftOutFromParsesWithoutErrors) {
    // Newest first: 9 failed, 8 and 6 clean, 7 never finished, 5 clean.
    const QList<ParseEntry> parses = {{9, {}, 2}, {8, {}, 0}, {7, {}, -1}, {6, {}, 0}, {5, {}, 0}};
    struct Case {
        const char* name;
        QList<ParseEntry> parses;
        ParsePair given;
        ParsePair chosen;
    };
    // With only the earlier ID given, the later one is the newest clean parse after it, so from 5
    // the pick is 8, not 6.
    const Case cases[] = {
        {"the two newest clean parses", parses, {0, 0}, {6, 8}},
        {"the later one given", parses, {0, 6}, {5, 6}},
        {"a failed later one given", parses, {0, 9}, {8, 9}},
        {"the earlier one given", parses, {5, 0}, {5, 8}},
        {"nothing clean newer than the earlier one", parses, {8, 0}, {8, 0}},
        {"both given", parses, {9, 7}, {9, 7}},
        {"no clean parse before the later one", parses, {0, 5}, {0, 5}},
        {"one clean parse", {{2, {}, 1}, {1, {}, 0}}, {0, 0}, {0, 1}},
        {"no parse", {}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsePair chosen = ChooseParsePair(c.parses, c.given);
        EXPECT_EQ(chosen.fromID, c.chosen.fromID);
        EXPECT_EQ(chosen.toID, c.chosen.toID);
    }
}

}  // namespace
}  // namespace quorvane
