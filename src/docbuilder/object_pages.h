#pragma once

#include <functional>

namespace quorvane {

class DocBuilderClass;

// The writers of the object pages (list page and one page per object, the kind's text report
// and RTF sections, the kind's HTML Help index items). BuildDocumentation calls each one, in
// this order, when the project documents that kind; an empty one writes nothing.
struct ObjectPageBuilders {
    std::function<void(DocBuilderClass&)> CreateTablesListAndTablesPages;
    std::function<void(DocBuilderClass&)> CreateViewsListAndTablesPages;
    std::function<void(DocBuilderClass&)> CreateStoredProceduresListAndTablesPages;
    std::function<void(DocBuilderClass&)> CreateTriggersListAndTablesPages;

    bool writesAny() const {
        return CreateTablesListAndTablesPages || CreateViewsListAndTablesPages ||
               CreateStoredProceduresListAndTablesPages || CreateTriggersListAndTablesPages;
    }
};

// The object page writers every build uses. None is written yet, so a build produces the site
// frame, the database and summary pages, the reports' envelopes and the HTML Help files; the
// links those pages hold to the object pages stay unresolved until the writers exist.
ObjectPageBuilders DefaultObjectPageBuilders();

}  // namespace quorvane
