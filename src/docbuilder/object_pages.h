#pragma once

#include <functional>

namespace quorvane {

class DocBuilderClass;

// The object page writers. Each writes, for every database of the loaded parse, its kind's list
// page and one page per object, the kind's text report and RTF sections and the kind's HTML Help
// index items, all from builder.DocParse().
void CreateTablesListAndTablesPages(DocBuilderClass& builder);
void CreateViewsListAndTablesPages(DocBuilderClass& builder);
// Stored procedures and functions alike, whichever of the two the project documents.
void CreateStoredProceduresListAndTablesPages(DocBuilderClass& builder);
void CreateTriggersListAndTablesPages(DocBuilderClass& builder);
void CreateEventsListAndEventPages(DocBuilderClass& builder);
// The Diagrams page of every database that has tables, with its drawings.
void CreateDiagramsPages(DocBuilderClass& builder);

// The writers a build calls, in this order, when the project documents that kind; an empty one
// writes nothing. Tests of the build driver put stand-ins in their place.
struct ObjectPageBuilders {
    std::function<void(DocBuilderClass&)> CreateTablesListAndTablesPages;
    std::function<void(DocBuilderClass&)> CreateViewsListAndTablesPages;
    std::function<void(DocBuilderClass&)> CreateStoredProceduresListAndTablesPages;
    std::function<void(DocBuilderClass&)> CreateTriggersListAndTablesPages;
    std::function<void(DocBuilderClass&)> CreateEventsListAndEventPages;
    // Called after the tables' writer when the project documents tables and diagrams.
    std::function<void(DocBuilderClass&)> CreateDiagramsPages;

    bool writesAny() const {
        return CreateTablesListAndTablesPages || CreateViewsListAndTablesPages ||
               CreateStoredProceduresListAndTablesPages || CreateTriggersListAndTablesPages ||
               CreateEventsListAndEventPages || CreateDiagramsPages;
    }
};

// The writers above.
ObjectPageBuilders DefaultObjectPageBuilders();

}  // namespace quorvane
