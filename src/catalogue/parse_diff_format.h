#pragma once

#include <QJsonObject>
#include <QString>

#include "catalogue/parse_diff.h"

namespace quorvane::catalogue {

// "added", "removed" or "changed": how the text and JSON forms name a change's status.
QString StatusWord(ObjectChange::Status status);

// The comparison as text for a person: "No changes", or one line per change grouped under
// the database and the object it belongs to, each group indented two blanks deeper:
//
//   database Sales
//     table Items
//       description "Items" -> "Line items"
//       column qty: type "int(11)" -> "bigint(20)"
//       column note: added
//       trigger items_ai: definition changed
//         - SET @n = 1;
//         + SET @n = 2;
//     view v_orders: removed
//
// Parts of an object (columns, indexes, foreign keys, checks, triggers, parameters) are named
// on each of their lines; a definition shows its removed and added lines below it.
QString DiffText(const ParseDiff& diff);

// The comparison as a JSON object, its shape documented in the README beside `quorvane diff`.
QJsonObject DiffJson(const ParseDiff& diff);

}  // namespace quorvane::catalogue
