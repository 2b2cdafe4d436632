#pragma once

#include <QString>

namespace quorvane {

// One HTML Help index item: a documented object with the page (and anchor) that shows it.
// Its texts are kept whole, whatever characters a name holds.
struct HTMLHelpIndexItem {
    QString ItemName;      // as shown in index and contents
    QString ItemType;      // "Table", "Column", "View", "Stored Procedure", "Function", ...
    QString ItemFileName;  // the page that documents it
    QString ItemBookmark;  // anchor inside that page, or empty
    qint32 ItemDatabaseID = 0;
    qint32 ItemTableID = 0;  // tables, their columns and keys; otherwise 0
    qint32 ItemViewID = 0;   // views and their columns; otherwise 0
};

}  // namespace quorvane
