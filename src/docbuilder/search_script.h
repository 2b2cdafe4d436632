#pragma once

#include <QString>

namespace quorvane {

// The search page of the site, which finds documented objects by name and comment as the user
// types, from the index SearchIndexScript writes; no network, so it works from file://.

// The script Search.js: ASCII. Loaded by a page, it binds the page's search box; loaded
// elsewhere it only defines Search, whose find(Search.prepare(searchIndex), query, limit)
// gives the hits ({kind, name, place, comment, link}, best first) and their total, and
// Search.summary(query, found) the line the page shows above them.
QString SearchScript();

// The body of Search.htm: the box, the results and the two scripts, as ASCII markup.
QString SearchPageBody();

}  // namespace quorvane
