// The changes page: written against the newest earlier parse of the project extracted without
// errors, linked from the navigation page, the summary page and the HTML Help contents only
// when it is written, and its whole content for a small pair of parses (tests/golden/changes;
// QUORVANE_UPDATE_GOLDEN=1 rewrites it).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <functional>

#include "build_fixture.h"
#include "datastore/datastore_class.h"
#include "platform/text_file.h"

namespace quorvane::testing {
namespace {

// WithCLocaleDates swaps only this one day's long form, so the golden page stays the same on any
// machine only as long as this is the only long date that the compared page shows.
const QDate kFirstParseDay(2024, 3, 5);  // the day ParseSeed gives its first parse

// An unreadable or missing file gives an empty array instead of failing here; the golden check
// below treats empty as "no expected page".
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The long dates follow the machine's regional settings; the expected file holds the C
// locale's form.
QByteArray WithCLocaleDates(QByteArray bytes) {
    // Both forms are encoded the same way before the swap, so the replacement works byte for byte;
    // when the system locale already gives the C form, local equals c and nothing changes.
    const QByteArray local = EncodeText(
        QLocale::system().toString(kFirstParseDay, QLocale::LongFormat), TextEncoding::HtmlAscii);
    const QByteArray c = EncodeText(QLocale::c().toString(kFirstParseDay, QLocale::LongFormat),
                                    TextEncoding::HtmlAscii);
    // replace changes every occurrence; the argument was taken by value, so the caller's array is
    // left as it was.
    return bytes.replace(local, c);
}

// count is spliced into the SQL as text, so a case can pass "Null" to clear the recorded outcome
// as well as pass a number.
void SetExtractionErrors(TestContext& t, qint32 parseID, const QString& count) {
    ConnectedDataStore(t.dataStore())
        .ExecuteSQL("UPDATE t_Parses SET ExtractionErrorCount = " + count +
                    " WHERE ParseID = " + QString::number(parseID));
}

// One change of every kind between the seed's first parse and a newer one, which it returns.
qint32 SeedChangedPair(ParseSeed& seed) {
    // Both databases sit on one connection; "archive" gets the same single table in both parses,
    // so it gives the comparison nothing to report.
    const qint32 shop = seed.database("shop", seed.connection("db.example"));
    const qint32 unchanged = seed.database("archive", seed.connection("db.example"));

    qint32 items = seed.table(shop, "items", "Items");
    seed.column(items, {"id", "int(11)", 11, false, true});
    seed.column(items, {"qty"});
    seed.column(items, {"note", "varchar(80)", 80, true});
    seed.trigger(items, {"items_ai", true, false, false, "BEGIN\n  SET @n = 1;\nEND"});
    seed.table(shop, "old_log");
    seed.view(shop, "v_orders", "SELECT id\nFROM items");
    seed.routine(shop, "p_report", false, "BEGIN\nEND");
    seed.routine(shop, "f_total", true, "RETURN 1");
    seed.event(shop, {"nightly", "EVERY 1 DAY STARTS '2024-01-01 00:00:00'"});
    seed.table(unchanged, "kept");

    // From here on, the seed writes into the newer parse. Anything not seeded again is absent from
    // it, as old_log, the note column and f_total are.
    const qint32 newer = seed.newerParse();
    seed.useParse(newer);
    // Same table name with a new description whose ampersand must be escaped on the page.
    items = seed.table(shop, "items", "Line items & more");
    seed.column(items, {"id", "int(11)", 11, false, true});
    // The id of qty is kept so that the new index ix_qty can be built on it.
    const qint32 qty = seed.column(items, {"qty", "bigint(20)", 20});
    seed.column(items, {"price", "decimal(10,2)", 10});
    seed.trigger(items, {"items_ai", true, false, false, "BEGIN\n  SET @n = 2;\nEND"});
    seed.indexColumn(seed.index(items, "ix_qty"), qty);
    // A new table whose name holds every HTML special character, to test escaping.
    seed.table(shop, "a<b>&\"c\"");
    seed.view(shop, "v_orders", "SELECT id, qty\nFROM items WHERE qty > 0");
    // p_report is seeded again unchanged, so it must not be listed as a change.
    seed.routine(shop, "p_report", false, "BEGIN\nEND");
    seed.routine(shop, "f_sum", true, "RETURN 2");
    seed.event(shop, {"nightly", "EVERY 1 HOUR STARTS '2024-01-01 00:00:00'"});
    seed.table(unchanged, "kept");
    return newer;
}

// The golden comparison needs every byte to be stable, so the table colours are fixed rather than
// left to the project defaults.
TEST(ChangesPage, SmallPairMatchesTheExpectedPage) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");
    const qint32 newer = SeedChangedPair(seed);
    t.project() = AllKindsProject("Shop");
    t.project().ReportTableHeaderBGColour = "#8888DD";
    t.project().ReportTableHeaderFGColour = "#000000";
    t.project().ReportTableBodyBGColour = "#BBBBDD";
    t.project().ReportTableBodyFGColour = "#000000";
    const QString folder = BuildSite(t, newer);
    ASSERT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();

    const QByteArray actual = WithCLocaleDates(ReadBytes(folder + "/Changes.htm"));
    const QString golden = QStringLiteral(QUORVANE_GOLDEN_DIR "/changes/Changes.htm");
    // Update mode writes the page and then skips the test, so a rewrite is never counted as a
    // pass.
    if (qEnvironmentVariableIntValue("QUORVANE_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(golden).path());
        QFile file(golden);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(actual);
        GTEST_SKIP() << "expected page rewritten: " << golden.toStdString();
    }
    const QByteArray expected = ReadBytes(golden);
    // Empty here means that the golden file is missing or unreadable, because ReadBytes returns
    // nothing in both cases.
    ASSERT_FALSE(expected.isEmpty()) << "no expected page " << golden.toStdString();
    // Comparing as std::string makes gtest print both pages in full when they differ.
    EXPECT_EQ(QString::fromUtf8(actual).toStdString(), QString::fromUtf8(expected).toStdString());
}

// With tables and functions turned off, the page may link only to kinds of page that the build
// still writes.
TEST(ChangesPage, LinksOnlyToPagesTheBuildWrites) {
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");
    const qint32 newer = SeedChangedPair(seed);
    t.project() = AllKindsProject("Shop");
    t.project().DocumentTables = false;
    t.project().DocumentFunctions = false;
    const QString folder = BuildSite(t, newer);

    const QString page = ReadFileText(folder + "/Changes.htm");
    // Functions still get pages while stored procedures are documented.
    for (const char* written : {"\"Database_1.htm\"", "_View_", "_Trigger_", "_Function_"})
        EXPECT_TRUE(page.contains(written)) << written;
    // No table pages are written, so the changed table must appear only as text, never as a link.
    EXPECT_FALSE(page.contains("_Table_")) << page.toStdString();
    EXPECT_TRUE(page.contains("Table items")) << page.toStdString();
}

// What a build finds to compare with, for one arrangement of parses.
struct ChoiceCase {
    // Used only to describe the case; the test names come from the index.
    const char* name;
    // Seeds the parses besides the seed's first (shop with table t1); returns the parse to
    // document.
    std::function<qint32(TestContext&, ParseSeed&, qint32 shop)> arrange;
    // Minutes only, because the page title shows the time as HH:mm. Null also means that no
    // Changes page is written and nothing links to one.
    const char* comparedDay;  // "yyyy-MM-dd hh:mm" of the parse compared with; null: no page
    // Checked only when a page is written: whether its body must be exactly the "No changes"
    // paragraph.
    bool noChanges = false;
};

// Adds one parse with the given error count and date, leaves the seed on it, and gives it a single
// table in shop.
qint32 NewerWithTable(ParseSeed& seed, qint32 shop, const QString& table, qint32 errors,
                      const QString& date) {
    const qint32 parse = seed.newerParse(errors, date);
    seed.useParse(parse);
    seed.table(shop, table);
    return parse;
}

const ChoiceCase kChoiceCases[] = {
    {"a single parse", [](TestContext&, ParseSeed& seed, qint32) { return seed.parseID(); },
     nullptr},
    {"an identical earlier parse",
     [](TestContext&, ParseSeed& seed, qint32 shop) {
         // Same single table t1 as the first parse, so the page exists and reports no changes.
         return NewerWithTable(seed, shop, "t1", 0, "2024-04-01 09:00:00");
     },
     "2024-03-05 14:07", true},
    {"an earlier parse with errors is passed over for an older one without",
     [](TestContext&, ParseSeed& seed, qint32 shop) {
         // This middle parse has errors, so it is skipped; the first parse holds t1 like the
         // documented one, so there are no changes.
         NewerWithTable(seed, shop, "t2", 2, "2024-03-20 10:30:00");
         return NewerWithTable(seed, shop, "t1", 0, "2024-04-01 09:00:00");
     },
     "2024-03-05 14:07", true},
    {"an earlier parse without a recorded outcome is passed over",
     [](TestContext& t, ParseSeed& seed, qint32 shop) {
         // This must run before NewerWithTable, while parseID() is still the first parse. A null
         // count takes it out of the choice, which leaves nothing to compare with.
         SetExtractionErrors(t, seed.parseID(), "Null");
         return NewerWithTable(seed, shop, "t1", 0, "2024-04-01 09:00:00");
     },
     nullptr},
    {"the newest clean earlier parse of several",
     [](TestContext&, ParseSeed& seed, qint32 shop) {
         // This clean middle parse is newer than the first, so it is chosen. Its t2 differs from
         // the documented t1, so noChanges stays false.
         NewerWithTable(seed, shop, "t2", 0, "2024-03-20 10:30:00");
         return NewerWithTable(seed, shop, "t1", 0, "2024-04-01 09:00:00");
     },
     "2024-03-20 10:30"},
    {"a newer parse is not an earlier one",
     [](TestContext&, ParseSeed& seed, qint32 shop) {
         // The first parse is documented, and the only other parse comes after it.
         const qint32 first = seed.parseID();
         NewerWithTable(seed, shop, "t2", 0, "2024-04-01 09:00:00");
         return first;
     },
     nullptr},
    {"another project's parse is not compared with",
     [](TestContext& t, ParseSeed&, qint32) {
         // The Shop parse holds the same table, but it belongs to another project, so no page is
         // written.
         ParseSeed other(t.dataStore(), "Other");
         other.table(other.database("shop", other.connection("db.example")), "t1");
         return other.parseID();
     },
     nullptr},
};

class ChangesPageChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChangesPageChoice, ComparesWithTheNewestEarlierCleanParseAndLinksThePageOnlyThen) {
    const ChoiceCase& c = GetParam();
    TestContext t;
    ParseSeed seed(t.dataStore(), "Shop");
    const qint32 shop = seed.database("shop", seed.connection("db.example"));
    seed.table(shop, "t1");
    const qint32 documented = c.arrange(t, seed, shop);
    t.project() = AllKindsProject("Shop");

    // The builder is kept past the build so that its HTML Help contents can be read afterwards.
    DocBuilderClass builder(t.dataStore(), t.project());
    const QString folder = BuildSite(t, documented, {}, &builder);
    ASSERT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();

    const bool written = c.comparedDay != nullptr;
    const QString page = ReadFileText(folder + "/Changes.htm");
    EXPECT_EQ(QFile::exists(folder + "/Changes.htm"), written);
    const QString link = QStringLiteral("<a href=\"Changes.htm\"");
    // Databases.htm is the navigation page and Introduction.htm is the summary page; each must
    // carry the link exactly when the page exists.
    EXPECT_EQ(ReadFileText(folder + "/Databases.htm").contains(link), written);
    EXPECT_EQ(ReadFileText(folder + "/Introduction.htm").contains(link), written);
    EXPECT_EQ(builder.GetHTMLHelpTableOfContentsFile().contains("\"Changes.htm\""), written);
    if (!written) return;

    // The title is rebuilt with the system locale, the same regional form that the page uses, so
    // no C-locale swap is needed here. For the several-parses case, the title ends in "at 10:30".
    const QDateTime compared = QDateTime::fromString(c.comparedDay, "yyyy-MM-dd HH:mm");
    const QString title = "Changes since " +
                          QLocale::system().toString(compared.date(), QLocale::LongFormat) +
                          " at " + compared.toString("HH:mm");
    EXPECT_TRUE(page.contains("<title>" + title + "</title>")) << page.toStdString();
    // PageBody cuts out what lies between the heading and the footer, so only an exact match
    // counts as an empty change list.
    EXPECT_EQ(PageBody(page) == "<p>No changes</p>\r\n", c.noChanges) << page.toStdString();
}

// The cases are named by index because their descriptions hold spaces, which gtest does not allow
// in test names.
INSTANTIATE_TEST_SUITE_P(Parses, ChangesPageChoice, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace quorvane::testing
