/*
 * Orders the objects of a parse for listing. Two three-way name comparisons mimic the DataStore's
 * ordering of UTF-8 text: one exact, for object names, and one that folds ASCII case, for server
 * names. The helpers collect pointers into a parse or database and stable-sort them, so objects
 * with equal keys keep their incoming order. The returned pointers refer into the argument, so
 * they are only valid while it lives.
 */
#include "catalogue/orders.h"

namespace quorvane::catalogue {

namespace {

// UTF-16 units moved so that they compare as the code points they encode: surrogates (which
// stand for code points above U+FFFF) after U+E000..U+FFFF. The DataStore compares UTF-8 bytes,
// which is code point order.
char16_t InCodePointOrder(char16_t unit) {
    // Surrogates 0xD800..0xDFFF move up to 0xF800..0xFFFF, and 0xE000..0xFFFF moves down to
    // 0xD800..0xF7FF. The mapping stays one-to-one, so only identical strings compare equal.
    if (unit >= 0xD800 && unit <= 0xDFFF) return static_cast<char16_t>(unit + 0x2000);
    if (unit >= 0xE000) return static_cast<char16_t>(unit - 0x800);
    return unit;
}

// As the DataStore's NOCASE collation: only ASCII letters fold.
char16_t FoldAscii(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
}

template <typename Fold>
int Compare(const QString& a, const QString& b, Fold fold) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        // Case folding is applied before reordering, so a folded letter lands on its lowercase
        // code point.
        const char16_t left = InCodePointOrder(fold(a[i].unicode()));
        const char16_t right = InCodePointOrder(fold(b[i].unicode()));
        if (left != right) return left < right ? -1 : 1;
    }
    // When one name is a prefix of the other, the shorter sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

int CompareObjectNames(const QString& a, const QString& b) {
    return Compare(a, b, [](char16_t unit) { return unit; });
}

int CompareServerNames(const QString& a, const QString& b) { return Compare(a, b, FoldAscii); }

std::vector<const Database*> DatabasesByServer(const Parse& parse) {
    std::vector<const Database*> sorted;
    for (const Database& database : parse.databases)
        if (database.server) sorted.push_back(&database);
    // The sort is stable, so the databases of one server keep the order they have in the parse.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Database* a, const Database* b) {
        return CompareServerNames(*a->server, *b->server) < 0;
    });
    return sorted;
}

std::vector<TableTrigger> TriggersOf(const Database& database) {
    std::vector<TableTrigger> triggers;
    for (const Table& table : database.tables)
        for (const Trigger& trigger : table.triggers) triggers.push_back({&table, &trigger});
    // Identities grow in the order rows are written.
    std::stable_sort(
        triggers.begin(), triggers.end(),
        [](const TableTrigger& a, const TableTrigger& b) { return a.trigger->id < b.trigger->id; });
    return triggers;
}

std::vector<TableTrigger> TriggersByName(const Database& database) {
    // A stable sort over the identity order, so triggers with the same name stay in identity
    // order.
    std::vector<TableTrigger> triggers = TriggersOf(database);
    std::stable_sort(triggers.begin(), triggers.end(),
                     [](const TableTrigger& a, const TableTrigger& b) {
                         return CompareObjectNames(a.trigger->name, b.trigger->name) < 0;
                     });
    return triggers;
}

std::vector<const Column*> PrimaryKeyColumns(const Table& table) {
    std::vector<const Column*> key;
    for (const Column& column : table.columns)
        if (column.primaryKey) key.push_back(&column);
    // A stable sort, so key columns with equal sequence numbers keep their column order.
    std::stable_sort(key.begin(), key.end(), [](const Column* a, const Column* b) {
        return a->primaryKeySequence < b->primaryKeySequence;
    });
    return key;
}

}  // namespace quorvane::catalogue
