/*
 * Gathers the real object page writers into ObjectPageBuilders, one for each field, in the order
 * of the fields.
 */
#include "docbuilder/object_pages.h"

namespace quorvane {

ObjectPageBuilders DefaultObjectPageBuilders() {
    return {&CreateTablesListAndTablesPages,
            &CreateViewsListAndTablesPages,
            &CreateStoredProceduresListAndTablesPages,
            &CreateTriggersListAndTablesPages,
            &CreateEventsListAndEventPages,
            &CreateDiagramsPages};
}

}  // namespace quorvane
