#pragma once

#include <QString>
#include <vector>

#include "catalogue/line_diff.h"
#include "catalogue/parse.h"

namespace quorvane::catalogue {

// A compared value that differs between the two parses. A definition (a text compared line by
// line) carries its edit script in `lines` and leaves before and after empty.
struct FieldChange {
    QString field{};  // "type", "nullable", "definition", "position", ...
    QString before{};
    QString after{};
    std::vector<DiffLine> lines{};  // removed and added lines only

    bool isText() const { return !lines.empty(); }
};

// An object found in one parse only, or in both with differences. Objects are matched by kind
// and exact name; a renamed object is one removed and one added.
struct ObjectChange {
    enum class Status { Added, Removed, Changed };

    QString kind{};  // "database", "table", "view", "procedure", "function", "column", ...
    QString name{};
    Status status = Status::Changed;
    std::vector<FieldChange> fields{};     // Changed only
    std::vector<ObjectChange> children{};  // Changed only: the objects inside that differ
};

// What changed from one parse to another: the databases that differ, each with the objects
// that differ. Within a parent, changes come grouped by kind (in the order the model lists the
// kinds: tables, views, procedures, functions; columns, indexes, foreign keys, checks,
// triggers) and by name in code point order, so the same two parses always give the same
// result.
struct ParseDiff {
    qint32 fromParseID = 0;
    QDateTime fromDate{};
    qint32 toParseID = 0;
    QDateTime toDate{};
    std::vector<ObjectChange> databases{};

    bool equal() const { return databases.empty(); }
};

// Compares two parses. Pure: the parses are usually two snapshots of one project, read with
// ParseDepth::Everything.
ParseDiff CompareParses(const Parse& from, const Parse& to);

}  // namespace quorvane::catalogue
