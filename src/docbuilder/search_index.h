#pragma once

#include <QString>
#include <functional>

#include "catalogue/parse.h"

namespace quorvane {

class PageLinks;

// The search index of a build as a script for the search page: it defines searchIndex, whose
// kinds are the kinds' names, places the databases and tables objects are found in, and entries
// one array per object that has a page, [kind, name, place, comment, link], kind and place
// being positions in those lists. Databases, tables, columns, views, procedures, functions,
// triggers and events, each database's objects before its columns. Column comments are listed
// when the pages show them (describeColumns). The text is ASCII: every string is a JavaScript
// literal with its characters escaped. eachEntry, when given, is called twice for every object
// (the index is written in two walks), so that the window can repaint while the index of a large
// schema is written.
QString SearchIndexScript(const catalogue::Parse& parse, const PageLinks& links,
                          bool describeColumns, const std::function<void()>& eachEntry = {});

}  // namespace quorvane
