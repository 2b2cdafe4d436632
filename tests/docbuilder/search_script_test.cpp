// The search page's script run by a real JavaScript engine (node) over an index written from a
// small catalogue: names in several scripts and with quotes, backslash and markup, comments,
// ranking, the cap on hits, and links only to the pages the build writes.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "docbuilder/output_names.h"
#include "docbuilder/page_links.h"
#include "docbuilder/search_index.h"
#include "docbuilder/search_script.h"
#include "platform/text_file.h"

namespace quorvane {
namespace {

using catalogue::Routine;

// Reads the bytes as UTF-8; every text here beyond ASCII goes through it.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// One database, id 1, so every link starts Database_1: tables 1 to 3, trigger 5 on orders, view 4,
// function 6, procedure 7 and event 8. Comments sit where queries look for them: on Πελάτης, on
// orders (holding </script>), on ship, on nightly after a line separator, and as the last field of
// columns 21 and 31.
catalogue::Parse SmallCatalogue() {
    // The last field is where the database is shown to be, as the query for shop expects "in
    // db.example".
    catalogue::Database shop{1, "shop", "The shop", 1, QString("db.example")};
    shop.tables = {
        {1, U("Πελάτης"), "Greek customers", "", "", {{11, U("Όνομα")}, {12, "id"}}},
        {2, U("顧客"), "", "", "", {{21, U("名前"), "", 0, {}, false, false, 0, "the name"}}},
        {3,
         "orders",
         "Orders placed </script>",
         "",
         "",
         {{31, "customer_id", "", 0, {}, false, false, 0, "who ordered"},
          {32, U("say \"hi\" \\ <b>")},
          {33, U("mood_😀")}},
         {{5, "orders_bi"}}},
    };
    shop.views = {{4, "customer_view"}};
    shop.routines = {{6, "count_customers", Routine::Kind::Function},
                     {7, "ship", Routine::Kind::Procedure, "Ships to the CUSTOMER"}};
    shop.events = {{8, "nightly", "", "", "", "", U("Purges carts\u2028daily")}};
    catalogue::Parse parse;
    parse.databases.push_back(shop);
    return parse;
}

// Pages for every kind and column comments shown: the site the first test searches.
ProjectSettings EveryKind() {
    ProjectSettings settings;
    settings.DocumentTables = settings.DocumentViews = settings.DocumentTriggers = true;
    settings.DocumentStoredProcedures = settings.DocumentFunctions = true;
    settings.DocumentEvents = settings.DocumentTableColumnDescriptions = true;
    return settings;
}

// Neither tables nor views have pages, and column comments are not shown.
ProjectSettings RoutinesAndEvents() {
    // Triggers, routines and events keep their pages; a trigger still names its table as its
    // place.
    ProjectSettings settings = EveryKind();
    settings.DocumentTables = settings.DocumentViews = false;
    settings.DocumentTableColumnDescriptions = false;
    return settings;
}

// Loads the index and the script as the page does, one after the other into one global scope,
// and prints the hits of every query of queries.json.
const char* const kHarness = R"js(
var fs = require("fs"), vm = require("vm");
var page = {};
vm.createContext(page);
["SearchIndex.js", "Search.js"].forEach(function (file) {
  vm.runInContext(fs.readFileSync(file, "utf8"), page, {filename: file});
});
var prepared = page.Search.prepare(page.searchIndex);
var results = JSON.parse(fs.readFileSync("queries.json", "utf8")).map(function (c) {
  var found = page.Search.find(prepared, c.query, c.limit);
  return {total: found.total, summary: page.Search.summary(c.query, found),
          hits: found.hits.map(function (h) {
            return h.kind + " " + h.name + " in " + h.place + " -> " + h.link;
          })};
});
process.stdout.write(JSON.stringify(results));
)js";

// total stays -1 when the listed hits are all there are; limit is passed to Search.find as the cap
// on listed hits.
struct Query {
    const char* what;
    QString query;
    QStringList hits;
    int total = -1;  // the number of hits when not all are listed
    int limit = 200;
    const char* summary = nullptr;  // the line above the hits, where it is checked
};

// One query's result as the harness printed it.
struct Found {
    int total;
    QString summary;
    QStringList hits;
};

// What node prints running harness in a folder holding files (UTF-8).
QByteArray RunNode(const QString& node, const std::vector<std::pair<QString, QString>>& files,
                   const char* harness) {
    // The folder and all written into it are removed when it goes out of scope at return, after
    // node has finished.
    QTemporaryDir folder;
    for (const auto& [name, text] : files)
        EXPECT_FALSE(
            WriteTextFile(folder.filePath(name), text, WriteMode::Replace, TextEncoding::Utf8));
    EXPECT_FALSE(WriteTextFile(folder.filePath("harness.js"), QString::fromLatin1(harness),
                               WriteMode::Replace, TextEncoding::Utf8));
    QProcess run;
    run.setWorkingDirectory(folder.path());
    // Run from the folder so the harness's relative file names resolve there.
    run.start(node, {"harness.js"});
    // Waits up to two minutes; on timeout it returns an empty array, which Run reads as no
    // results, so Check's size assertion fails.
    if (!run.waitForFinished(120'000)) {
        ADD_FAILURE() << "node did not finish";
        return {};
    }
    // A non-zero exit reports node's standard error, such as a script exception.
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    return run.readAllStandardOutput();
}

// The hits of each query, found by node in a folder holding the files of a site of parse.
std::vector<Found> Run(const QString& node, const catalogue::Parse& parse,
                       const ProjectSettings& settings, const std::vector<Query>& queries) {
    // Links come from PageLinks for these settings, so the index only points at pages the build
    // writes; the third argument is whether column comments are shown, and with it false none can
    // be found.
    const QString index = SearchIndexScript(parse, PageLinks(parse, settings),
                                            settings.DocumentTableColumnDescriptions);
    // Every character beyond ASCII is escaped: no page encoding can change what it says.
    for (const QChar c : index) {
        // The halves of an emoji's surrogate pair are above 0x80 too, so they fail unless escaped.
        if (c.unicode() >= 0x80) ADD_FAILURE() << "not ASCII: U+" << std::hex << int(c.unicode());
    }
    QJsonArray cases;
    // Each query with its cap becomes one object in queries.json, which the harness maps in the
    // same order.
    for (const Query& q : queries)
        cases.append(QJsonObject{{"query", q.query}, {"limit", q.limit}});
    const QByteArray printed =
        RunNode(node,
                {{SearchIndexFileName(), index},
                 {SearchScriptFileName(), SearchScript()},
                 {"queries.json", QString::fromUtf8(QJsonDocument(cases).toJson())}},
                kHarness);
    std::vector<Found> results;
    // Results come back in query order, one per case; a missing field reads as 0 or empty.
    for (const QJsonValue result : QJsonDocument::fromJson(printed).array()) {
        QStringList hits;
        for (const QJsonValue hit : result["hits"].toArray()) hits << hit.toString();
        results.push_back({result["total"].toInt(), result["summary"].toString(), hits});
    }
    return results;
}

void Check(const QString& node, const ProjectSettings& settings,
           const std::vector<Query>& queries) {
    const auto results = Run(node, SmallCatalogue(), settings, queries);
    ASSERT_EQ(results.size(), queries.size());
    for (size_t i = 0; i < queries.size(); ++i) {
        const Query& q = queries[i];
        SCOPED_TRACE(q.what);
        // Hits joined by line ends so a failure shows the whole list in order.
        EXPECT_EQ(results[i].hits.join('\n').toStdString(), q.hits.join('\n').toStdString());
        // With no total given, every hit must be listed, so the total equals the listed count.
        EXPECT_EQ(results[i].total, q.total < 0 ? q.hits.size() : q.total);
        if (q.summary) {
            EXPECT_EQ(results[i].summary.toStdString(), q.summary);
        }
    }
}

// Looks up node, then nodejs, on the executable path; an empty result makes each test skip.
QString NodeProgram() {
    for (const char* name : {"node", "nodejs"})
        if (const QString found = QStandardPaths::findExecutable(name); !found.isEmpty())
            return found;
    return {};
}

TEST(SearchScript, FindsNamesAndCommentsInAnyScriptBestFirst) {
    const QString node = NodeProgram();
    if (node.isEmpty()) GTEST_SKIP() << "node is installed by scripts/install-deps (nodejs)";
    // Cap worked: "o" matches 9 objects; with limit 2 the first two are listed, total stays 9 and
    // the summary counts 9 − 2 = 7 more. The no-match and blank cases check only the summary: no
    // match says so, while blanks alone give an empty line.
    Check(
        node, EveryKind(),
        {
            {"a whole name, a prefix, an infix, then comments alone; kind by kind",
             "customer",
             {"Column customer_id in shop.orders -> Database_1_Table_3.htm#31",
              "View customer_view in shop -> Database_1_View_4.htm",
              "Function count_customers in shop -> Database_1_Function_6.htm",
              U("Table Πελάτης in shop -> Database_1_Table_1.htm"),
              "Procedure ship in shop -> Database_1_StoredProcedure_7.htm"}},
            {"capitals match small letters",
             "CUSTOMER_ID",
             {"Column customer_id in shop.orders -> Database_1_Table_3.htm#31"}},
            {"Greek by its start in small letters",
             U("πελ"),
             {U("Table Πελάτης in shop -> Database_1_Table_1.htm")}},
            {"Greek in capitals, with the final sigma",
             U("ΠΕΛΆΤΗΣ"),
             {U("Table Πελάτης in shop -> Database_1_Table_1.htm")}},
            {"Greek with a capital accented letter",
             U("όνομα"),
             {U("Column Όνομα in shop.Πελάτης -> Database_1_Table_1.htm#11")}},
            {"CJK table and column", U("顧"), {U("Table 顧客 in shop -> Database_1_Table_2.htm")}},
            {"CJK column in its CJK table",
             U("名前"),
             {U("Column 名前 in shop.顧客 -> Database_1_Table_2.htm#21")}},
            {"an emoji", U("😀"), {U("Column mood_😀 in shop.orders -> Database_1_Table_3.htm#33")}},
            {"quotes, backslash and markup",
             U("\"hi\" \\ <b"),
             {U("Column say \"hi\" \\ <b> in shop.orders -> Database_1_Table_3.htm#32")}},
            {"a comment holding the end of a script element",
             "</script>",
             {"Table orders in shop -> Database_1_Table_3.htm"}},
            {"a comment after a line separator",
             "daily",
             {"Event nightly in shop -> Database_1_Event_8.htm"}},
            {"a column comment",
             "who ORDERED",
             {"Column customer_id in shop.orders -> Database_1_Table_3.htm#31"}},
            {"a database by its name, in its server",
             "shop",
             {"Database shop in db.example -> Database_1.htm"}},
            {"a trigger in its table",
             "_bi",
             {"Trigger orders_bi in shop.orders -> Database_1_Trigger_5.htm"}},
            {"blanks around the query are not part of it",
             "  nightly ",
             {"Event nightly in shop -> Database_1_Event_8.htm"}},
            {"no match", "zzz", {}, -1, 200, "No matches"},
            {"nothing typed", "   ", {}, -1, 200, ""},
            {"one match",
             "nightly",
             {"Event nightly in shop -> Database_1_Event_8.htm"},
             -1,
             200,
             "1 match"},
            {"the cap: the first hits and the count of all",
             "o",
             {"Table orders in shop -> Database_1_Table_3.htm",
              "Trigger orders_bi in shop.orders -> Database_1_Trigger_5.htm"},
             9,
             2,
             "The first 2 matches, and 7 more: type more to narrow the search."},
        });
}

TEST(SearchScript, FindsOnlyObjectsWithPagesAndTheCommentsThePagesShow) {
    const QString node = NodeProgram();
    if (node.isEmpty()) GTEST_SKIP() << "node is installed by scripts/install-deps (nodejs)";
    // Same catalogue, but tables and views have no pages: the query orders finds the trigger in
    // shop.orders, not the table, and customer finds only routines.
    Check(node, RoutinesAndEvents(),
          {
              {"no tables, columns or views",
               "customer",
               {"Function count_customers in shop -> Database_1_Function_6.htm",
                "Procedure ship in shop -> Database_1_StoredProcedure_7.htm"}},
              {"a trigger keeps its page without its table's",
               "orders",
               {"Trigger orders_bi in shop.orders -> Database_1_Trigger_5.htm"}},
              {"column comments are not shown, so not found", "who ordered", {}},
          });
}

// The navigation's form and a link may open the page with the query in its address.
TEST(SearchScript, ReadsTheQueryFromTheAddress) {
    const QString node = NodeProgram();
    if (node.isEmpty()) GTEST_SKIP() << "node is installed by scripts/install-deps (nodejs)";
    // The parameter is found among others, + reads as a blank and %-escapes as UTF-8 bytes,
    // decoded after the address is split so an escaped = and & stay in the value; another name, q
    // with no value, no query at all, and bytes that are not UTF-8 all give an empty string.
    const std::pair<const char*, QString> cases[] = {
        {"?q=cust", "cust"},
        {"?a=1&q=caf%C3%A9+au+lait&b=2", U("café au lait")},
        {"?q=a%3Db%26c", "a=b&c"},
        {"?q=%CE%A0%F0%9F%98%80", U("Π😀")},
        {"?q=%E0%A4", ""},  // not UTF-8: nothing rather than a failing page
        {"?query=x", ""},
        {"?q", ""},
        {"", ""},
    };
    QJsonArray addresses;
    for (const auto& [address, query] : cases) addresses.append(address);
    // Only the script is loaded, since Search.parameter needs no index.
    const char* const harness = R"js(
var fs = require("fs"), vm = require("vm");
var page = {};
vm.createContext(page);
vm.runInContext(fs.readFileSync("Search.js", "utf8"), page);
var addresses = JSON.parse(fs.readFileSync("addresses.json", "utf8"));
process.stdout.write(JSON.stringify(addresses.map(function (a) {
  return page.Search.parameter(a, "q");
})));
)js";
    const QJsonArray read =
        QJsonDocument::fromJson(
            RunNode(node,
                    {{SearchScriptFileName(), SearchScript()},
                     {"addresses.json", QString::fromUtf8(QJsonDocument(addresses).toJson())}},
                    harness))
            .array();
    // One answer per address, in the same order.
    ASSERT_EQ(read.size(), std::size(cases));
    for (qsizetype i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        EXPECT_EQ(read[i].toString().toStdString(), cases[i].second.toStdString());
    }
}

}  // namespace
}  // namespace quorvane
