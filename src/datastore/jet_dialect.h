#pragma once

#include <QString>

namespace quorvane {

// Rewrites the few statement forms of the tool's SQL that SQLite does not speak: the Boolean
// literals yes and no outside quoted text become 1 and 0, and @@identity becomes the last
// insert id of the same connection (null when the operation inserted nothing).
QString TranslateJetSql(const QString& statement);

}  // namespace quorvane
