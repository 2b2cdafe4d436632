// How index rows of the server's catalogue are gathered and described.

#include "extract/table_catalogue.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Parameters come in a different order from IndexPart's fields, which are sequence, column,
// expression, prefix and descending. This lets most cases give only a sequence and a column. A
// prefix of 0 adds nothing to the description.
IndexPart Part(qint32 sequence, const QString& column, qint32 prefix = 0, bool descending = false,
               const QString& expression = {}) {
    return {sequence, column, expression, prefix, descending};
}

// The description opens with the kind. The name PRIMARY gives "Primary key", a unique index gives
// "Unique index" even with HASH, FULLTEXT and SPATIAL in any case name themselves, and anything
// else is "Index". A semicolon then introduces each part that has a prefix, a descending order or
// an expression. Plain parts and the column list are not mentioned.
TEST(DescribeIndex, NamesTheKindThenEachNotablePartThenTheComment) {
    const struct {
        const char* label;
        IndexEntry index;
        const char* description;
    } cases[] = {
        {"primary key",
         {"PRIMARY", true, "BTREE", {}, {Part(1, "a"), Part(2, "b")}},
         "Primary key"},
        {"unique", {"u", true, "BTREE", {}, {Part(1, "a")}}, "Unique index"},
        {"plain", {"i", false, "BTREE", {}, {Part(1, "a")}}, "Index"},
        {"hash unique", {"h", true, "HASH", {}, {Part(1, "a")}}, "Unique index"},
        {"fulltext", {"f", false, "FULLTEXT", {}, {Part(1, "body")}}, "Fulltext index"},
        {"spatial", {"s", false, "spatial", {}, {Part(1, "place")}}, "Spatial index"},
        {"prefix",
         {"p", false, "BTREE", {}, {Part(1, "title", 10)}},
         "Index; title: prefix length 10"},
        {"descending second part",
         {"d", false, "BTREE", {}, {Part(1, "a"), Part(2, "b", 0, true)}},
         "Index; b: descending"},
        {"prefix and descending",
         {"pd", true, "BTREE", {}, {Part(1, "t", 4, true)}},
         "Unique index; t: prefix length 4, descending"},
        {"expression",
         {"e", false, "BTREE", {}, {Part(1, {}, 0, false, "(lower(`email`))")}},
         "Index; expression (lower(`email`))"},
        {"expression not shown",
         {"e", false, "BTREE", {}, {Part(1, {}, 0, true)}},
         "Index; expression, descending"},
        {"comment",
         {"c", false, "BTREE", "It's <here> & there", {Part(1, "a")}},
         "Index; comment: It's <here> & there"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The comment comes back word for word, with its quote, < and & unescaped.
        EXPECT_EQ(DescribeIndex(c.index).toStdString(), c.description);
    }
}

TEST(AddIndexPart, GathersRowsByIndexInServerOrderWithPartsInKeyOrder) {
    // Rows as a listing may give them: parts out of key order, one index's rows interleaved
    // with another's.
    const struct {
        const char* index;
        IndexPart part;
    } rows[] = {
        {"PRIMARY", Part(3, "warehouse")}, {"other", Part(1, "x")},
        {"PRIMARY", Part(1, "product")},   {"other", Part(2, "y")},
        {"PRIMARY", Part(2, "moved")},
    };
    QList<IndexEntry> indexes;
    for (const auto& row : rows) {
        // Every row carries a dummy part with sequence 9 in its entry's parts. The expected
        // listing shows that only the row's own part is gathered.
        AddIndexPart(indexes, {row.index, false, "BTREE", {}, {Part(9, "ignored")}}, row.part);
    }
    QStringList gathered;
    for (const IndexEntry& index : indexes) {
        QStringList columns;
        for (const IndexPart& part : index.parts) columns << part.column;
        gathered << index.name + ":" + columns.join(',');
    }
    // Indexes keep the order in which their names first appear, PRIMARY then other. Parts are
    // sorted by sequence: 3, 1, 2 arrive as warehouse, product, moved and end as product, moved,
    // warehouse.
    EXPECT_EQ(gathered.join(' ').toStdString(), "PRIMARY:product,moved,warehouse other:x,y");

    TableCatalogue table;
    // An empty table has no primary key. Once the gathered indexes are set, the entry named
    // PRIMARY is found with all three parts.
    EXPECT_EQ(PrimaryKeyOf(table), nullptr);
    table.indexes = indexes;
    ASSERT_NE(PrimaryKeyOf(table), nullptr);
    EXPECT_EQ(PrimaryKeyOf(table)->parts.size(), 3);
}

TEST(ColumnDetailsFrom, TellsNoDefaultANullDefaultAndTheTextNullApart) {
    using Default = catalogue::ColumnDetails::Default;
    const struct {
        const char* label;
        std::optional<QString> listed;
        const char* generation;
        Default kind;
        const char* value;
    } cases[] = {
        {"no default", std::nullopt, "", Default::None, ""},
        {"a Null default", "NULL", "", Default::Null, ""},
        {"the text NULL comes quoted", "'NULL'", "", Default::Value, "'NULL'"},
        {"an empty text", "''", "", Default::Value, "''"},
        {"an expression", "current_timestamp()", "", Default::Value, "current_timestamp()"},
        {"a generated column has none", "NULL", "`a` * 2", Default::None, ""},
    };
    // The bare word NULL gives Default::Null, unless a generation expression is present, and then
    // it gives None like nullopt does. A quoted 'NULL', an empty '' and an expression are all
    // Value, with the text kept exactly as listed, quotes included. The extra text is passed with
    // blanks around it and comes back trimmed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const catalogue::ColumnDetails details =
            ColumnDetailsFrom(c.listed, " on update current_timestamp() ", c.generation, {}, {});
        EXPECT_EQ(details.defaultKind, c.kind);
        EXPECT_EQ(details.defaultValue.toStdString(), c.value);
        EXPECT_EQ(details.extra.toStdString(), "on update current_timestamp()");
    }
}

}  // namespace
}  // namespace quorvane
