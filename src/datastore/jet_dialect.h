#pragma once

#include <QString>
#include <vector>

#include "platform/sqlite_statement_cache.h"

namespace quorvane {

// Rewrites the few statement forms of the tool's SQL that SQLite does not speak: the Boolean
// literals yes and no outside quoted text become 1 and 0, and @@identity becomes the last
// insert id of the same connection (null when the operation inserted nothing).
QString TranslateJetSql(const QString& statement);

// A translated statement together with its shape, so that every row stored with the same
// statement shape is parsed and planned once.
struct TranslatedJetSql {
    // What TranslateJetSql gives.
    QString text;
    // text with a ? in place of each value literal, empty when the statement is not one whose
    // values are lifted out.
    QString shape;
    // The lifted values in order: quoted text without its quotes, integers, yes and no as 1 and 0.
    std::vector<SqliteValue> values;

    bool lifted() const { return !shape.isEmpty(); }
};

// The same translation in the same pass, with the value literals of an INSERT ... VALUES,
// UPDATE or DELETE lifted out. What would not mean the same as a bound value stays in the shape's
// text: numbers that are not plain integers (decimals, exponents, hex), everything after ORDER
// BY, GROUP BY, LIMIT or a window, quoted names. Any other statement (SELECT, DDL, PRAGMA), and
// one holding comments, parameters or a NUL, is not lifted at all.
TranslatedJetSql TranslateJetSqlLiftingValues(const QString& statement);

}  // namespace quorvane
