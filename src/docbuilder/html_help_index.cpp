/*
 * Appends one item per call to HTMLHelpIndexContents_, in call order, which the index file writes
 * as it stands and the contents file groups by type, database, table and view.
 */
#include "docbuilder/html_help_index.h"

#include "docbuilder/doc_builder_class.h"

namespace quorvane {

void DocBuilderClass::StoreHTMLHelpIndexContent(const QString& ItemName, const QString& ItemType,
                                                const QString& ItemFileName,
                                                const QString& ItemBookmark, qint32 ItemDatabaseID,
                                                qint32 ItemTableID, qint32 ItemViewID) {
    HTMLHelpIndexContents_.push_back(
        {ItemName, ItemType, ItemFileName, ItemBookmark, ItemDatabaseID, ItemTableID, ItemViewID});
}

}  // namespace quorvane
