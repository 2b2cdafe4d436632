#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace quorvane::catalogue {

// One line of an edit script that turns one text into another.
struct DiffLine {
    enum class Change { Kept, Removed, Added };
    Change change = Change::Kept;
    int fromLine = 0;  // 1-based line in the first text; 0 for an added line
    int toLine = 0;    // 1-based line in the second text; 0 for a removed line
    QString text{};

    bool operator==(const DiffLine&) const = default;
};

// The lines of a text. LF, CR LF and a lone CR all end a line, and a line end at the very end
// ends the last line rather than starting an empty one: two texts that differ only in their
// line ends have the same lines. The server hands definitions back with whatever line ends the
// client that created them sent, which says nothing about the schema.
QStringList SplitLines(const QString& text);

// A shortest edit script from `from` to `to` (every line of both, in order: kept lines once,
// removed lines before the added lines that replace them). Common leading and trailing lines
// are matched first, so an ordinary edit costs time in proportion to the text plus the square
// of the edited stretch; a stretch too large for that is shown as removed and added whole.
std::vector<DiffLine> DiffLines(const QStringList& from, const QStringList& to);

}  // namespace quorvane::catalogue
