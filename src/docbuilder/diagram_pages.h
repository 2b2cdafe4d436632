#pragma once

#include <QString>

#include "catalogue/parse.h"
#include "docbuilder/diagram_dot.h"

namespace quorvane {

class DocBuilderClass;

// The "Diagram" section of a table page: the table, the tables it references and the tables
// that reference it. Empty for a table no foreign key joins.
QString TableDiagramSection(DocBuilderClass& builder, qint32 databaseID,
                            const catalogue::Table& table, const RelationshipGraph& graph,
                            const DiagramLimits& limits = {});

}  // namespace quorvane
