// The site's search page with its script and index.

#include "docbuilder/doc_builder_class.h"
#include "docbuilder/output_names.h"
#include "docbuilder/page_links.h"
#include "docbuilder/search_index.h"
#include "docbuilder/search_script.h"
#include "support/display.h"
#include "support/reporter.h"

namespace quorvane {

// Written as files rather than as a page: the help file has a search of its own and runs old
// script engines, so these stay out of the help project's list of pages.
void DocBuilderClass::CreateSearchPage() {
    PeriodicYield yield(reporter().display());
    CreateFile(
        DocFolderPath_, SearchIndexFileName(),
        SearchIndexScript(DocParse_, PageLinks(DocParse_, project_),
                          project_.DocumentTableColumnDescriptions, [&yield] { yield.step(); }));
    CreateFile(DocFolderPath_, SearchScriptFileName(), SearchScript());
    CreateFile(DocFolderPath_, SearchPageFileName(),
               PageHTML("Search", "Search", SearchPageBody(), true));
}

}  // namespace quorvane
