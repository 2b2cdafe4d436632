#pragma once

#include <QString>
#include <optional>

namespace quorvane {

// One HTML Help index item: a documented object with the page (and anchor) that shows it.
// Stored as one text of seven fields joined by "|".
struct HTMLHelpIndexItem {
    QString ItemName;      // as shown in index and contents
    QString ItemType;      // "Table", "Column", "View", "Stored Procedure", "Function", ...
    QString ItemFileName;  // the page that documents it
    QString ItemBookmark;  // anchor inside that page, or empty
    qint32 ItemDatabaseID = 0;
    qint32 ItemTableID = 0;  // tables, their columns and keys; otherwise 0
    qint32 ItemViewID = 0;   // views and their columns; otherwise 0
};

// The stored text of an item; "|" is taken out of the four texts, so it always splits back
// into seven fields.
QString JoinHTMLHelpIndexItem(const HTMLHelpIndexItem& item);

// The item a stored text holds; nothing when it does not have seven fields.
std::optional<HTMLHelpIndexItem> SplitHTMLHelpIndexItem(const QString& record);

}  // namespace quorvane
