/*
 * Splits text into lines and builds a line-by-line edit script between two line lists. DiffLines
 * first matches the common leading and trailing lines. It then fills a table of
 * longest-common-subsequence lengths for the edited stretch between them, from the bottom-right
 * corner up, and walks that table forward to emit kept, removed and added lines. If either side of
 * the stretch is empty, or the table would exceed kMaxTableCells, the stretch is emitted as all of
 * its removed lines followed by all of its added lines.
 */
#include "catalogue/line_diff.h"

#include <algorithm>
#include <cstdint>

namespace quorvane::catalogue {

namespace {

// Above this many cells the longest-common-subsequence table costs more memory and time than a
// definition is worth comparing line by line.
constexpr std::int64_t kMaxTableCells = 4'000'000;

using Change = DiffLine::Change;

}  // namespace

QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        // Any other character stays part of the current line.
        if (c != '\n' && c != '\r') continue;
        lines.append(text.mid(start, i - start));
        // A CR directly followed by LF is one line end; skipping the LF keeps it from ending an
        // extra empty line. For example, "a\r\nb" gives "a", "b", the same as "a\nb".
        if (c == '\r' && i + 1 < size && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Text after the last line end forms the final line. A trailing line end adds nothing, and
    // empty text gives no lines at all.
    if (start < size) lines.append(text.mid(start));
    return lines;
}

std::vector<DiffLine> DiffLines(const QStringList& from, const QStringList& to) {
    const qsizetype fromSize = from.size();
    const qsizetype toSize = to.size();
    qsizetype head = 0;
    while (head < fromSize && head < toSize && from[head] == to[head]) ++head;
    qsizetype tail = 0;
    // The tail is limited to what the head left on each side, so no line is matched twice. For
    // example, from {a} and to {a, a} gives head 1 and tail 0, and the stretch is just the second
    // "a" added.
    while (tail < fromSize - head && tail < toSize - head &&
           from[fromSize - 1 - tail] == to[toSize - 1 - tail])
        ++tail;

    std::vector<DiffLine> script;
    script.reserve(static_cast<size_t>(std::max(fromSize, toSize) + 1));
    auto kept = [&](qsizetype f, qsizetype t) {
        // Indices are 0-based here and become 1-based line numbers in the script; the side a line
        // is absent from gets 0.
        script.push_back({Change::Kept, int(f + 1), int(t + 1), from[f]});
    };
    auto removed = [&](qsizetype f) {
        script.push_back({Change::Removed, int(f + 1), 0, from[f]});
    };
    auto added = [&](qsizetype t) { script.push_back({Change::Added, 0, int(t + 1), to[t]}); };

    for (qsizetype i = 0; i < head; ++i) kept(i, i);

    // The edited stretch: from[head, fromEnd) against to[head, toEnd).
    const qsizetype fromEnd = fromSize - tail;
    const qsizetype toEnd = toSize - tail;
    const qsizetype rows = fromEnd - head;
    const qsizetype columns = toEnd - head;
    // The sizes are widened to 64 bits before multiplying so the cell count cannot overflow.
    // Example: a stretch of 2000 by 2000 lines needs 2001 × 2001 = 4,004,001 cells, which is over
    // the limit, so it takes the whole-removed-and-added path below.
    if (rows > 0 && columns > 0 &&
        static_cast<std::int64_t>(rows + 1) * (columns + 1) <= kMaxTableCells) {
        // common[r][c]: length of the longest common subsequence of the stretches' suffixes
        // starting at r and c.
        const qsizetype width = columns + 1;
        // The extra last row and column stay 0, giving the base case (an empty suffix) that the
        // fill below reads.
        std::vector<std::int32_t> common(static_cast<size_t>((rows + 1) * width), 0);
        auto at = [&](qsizetype r, qsizetype c) -> std::int32_t& {
            return common[static_cast<size_t>(r * width + c)];
        };
        for (qsizetype r = rows - 1; r >= 0; --r) {
            for (qsizetype c = columns - 1; c >= 0; --c) {
                // Equal lines extend the common subsequence of the next suffixes by one; otherwise
                // the best is whichever side drops a line and keeps more.
                at(r, c) = from[head + r] == to[head + c] ? at(r + 1, c + 1) + 1
                                                          : std::max(at(r + 1, c), at(r, c + 1));
            }
        }
        qsizetype r = 0, c = 0;
        while (r < rows || c < columns) {
            if (r < rows && c < columns && from[head + r] == to[head + c]) {
                kept(head + r++, head + c++);
            } else if (r < rows && (c == columns || at(r + 1, c) >= at(r, c + 1))) {
                removed(head + r++);
            } else {
                added(head + c++);
            }
        }
    } else {
        // Removals come first, in keeping with the order the table walk produces.
        for (qsizetype r = head; r < fromEnd; ++r) removed(r);
        for (qsizetype c = head; c < toEnd; ++c) added(c);
    }

    // The trailing common lines, numbered from the ends of the edited stretch on each side.
    for (qsizetype i = 0; i < tail; ++i) kept(fromEnd + i, toEnd + i);
    return script;
}

}  // namespace quorvane::catalogue
