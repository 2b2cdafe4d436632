// Whole output folders, built from one parse with odd names and the edge cases of every page
// kind, compared byte for byte with the expected files under tests/golden/documentation (every
// option on) and tests/golden/documentation_plain (descriptions and colour coding off).
// QUORVANE_UPDATE_GOLDEN=1 rewrites them.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <algorithm>

#include "build_fixture.h"
#include "datastore/datastore_class.h"
#include "platform/text_file.h"

namespace quorvane::testing {
namespace {

const QString kProject = QStringLiteral("Shop & Co");
// The build's "now": the summary page says when the documentation was made.
const QDateTime kBuildTime(QDate(2024, 6, 1), QTime(9, 5, 30));
const QDate kParseDay(2024, 3, 5);

struct FixtureIndex {
    QString name;
    QString description;
    QStringList columns;
};

struct FixtureTable {
    QString name;
    QString description;
    QString primaryKeyName;
    QList<SeedColumn> columns;
    QList<SeedTrigger> triggers;
    QList<FixtureIndex> indexes;
};

struct FixtureView {
    QString name;
    QString text;
    QString description;
    QList<SeedColumn> columns;
};

struct FixtureRoutine {
    QString name;
    bool isFunction;
    QString text;
    QString description;
    QList<SeedParameter> parameters;
};

struct FixtureDatabase {
    QString name;
    QString server;
    QString description;
    QList<FixtureTable> tables;  // in the order the server lists them: by name
    QList<FixtureView> views;
    QList<FixtureRoutine> routines;
};

QString U(const char* text) { return QString::fromUtf8(text); }

// Two servers whose names sort differently with and without regard to case, three databases
// (two on one server; one without tables, one without views and routines), names with markup
// characters, an apostrophe, a "|", Greek and CJK; a column that is identity and primary key,
// a three-column primary key stored out of key order, indexes on one and two columns, lengths
// of 0, a nullable flag the DataStore holds no value for, triggers on several events, and
// sources with comments, markup characters, tabs and bare line feeds.
QList<FixtureDatabase> Fixture() {
    const SeedColumn id{"id", "int(11)", 11, false, true, true, {}, 1};
    return {
        {"shop",
         "Beta.example",
         "Orders & customers <main>",
         {
             {"customers",
              "People who order <b>things</b>",
              "PRIMARY",
              {id,
               {"name", "varchar(50)", 50, true, false, false, "Full name"},
               {"e-mail <primary>", "varchar(255)", 255, true}},
              {},
              {{"PRIMARY", "Primary key", {"id"}}, {"ix_name_mail", "", {"name", "e-mail <primary>"}}}},
             {"o'clock", "", "", {{"when", "datetime", 0}, {"what's", "text", 0, true}}, {}, {}},
             {"orders",
              "",
              "PRIMARY",
              {{"order_id", "int(11)", 11, false, true, true, {}, 2},
               {"line", "int(11)", 11, false, true, false, {}, 3},
               {"shop_id", "int(11)", 11, false, true, false, {}, 1},
               {"customer_id", "int(11) unsigned", 11},
               {"total", "decimal(10,2)", 10, true}},
              {{"orders_bi", true, false, false, "BEGIN SET NEW.total = 0; END"},
               {"orders_ad", false, false, true, "DELETE FROM audit WHERE id = OLD.order_id"},
               {"orders_aid", true, false, true, "INSERT INTO audit VALUES (NEW.order_id)"}},
              {{"ix_customer_total", "Plain index on customer & total",
                {"customer_id", "total"}}}},
             {"prices|old", "", "", {{"sku|code", "varchar(20)", 20, false, true}}, {}, {}},
         },
         {{"big <&> orders",
           "CREATE VIEW `big <&> orders` AS select order_id, total from orders where total > 100",
           "Orders over 100 & more",
           {{"order_id", "int(11)", 11, false, true}, {"total", "decimal(10,2)", 10, true}}}},
         {{"add_order",
           false,
           "CREATE PROCEDURE add_order(IN c INT)\nBEGIN\n\tINSERT INTO orders (customer_id) "
           "VALUES (c); -- a new order\nEND",
           "Adds an order",
           {{"c", "int", "Input", 10}}},
          {"order_total",
           true,
           "CREATE FUNCTION order_total(o INT) RETURNS decimal(10,2)\n/* sums the lines\n   of "
           "one order */\nRETURN (SELECT SUM(total) FROM orders WHERE order_id = o AND total <> "
           "0 AND note = 'a&b {x}\\\\y')",
           "",
           {{"o", "int", "Input", 10}, {"", "decimal", "Return Value", 10.2}}}}},
        {U("Ἀρχεῖο"),
         "alpha.example",
         U("顧客データの保管庫 — archive"),
         {
             {U("Ωmega"),
              U("Τελευταίο"),
              "",
              {{U("α"), "int(11)", 11, false, true}, {U("β"), "varchar(10)", 10, true}},
              {},
              {}},
             {U("顧客"),
              "",
              "",
              {{U("名前"), "varchar(40)", 40, false, false, false, U("氏名")}},
              {{U("顧客_監査"), true, true, false, U("BEGIN SET NEW.名前 = TRIM(NEW.名前); END")}},
              {}},
         },
         {},
         {}},
        {"o'reilly|logs",
         "Beta.example",
         "",
         {},
         {{"recent|entries",
           "CREATE VIEW `recent|entries` AS select now() AS `at`",
           "Entries of the last 'week'",
           {{"at", "datetime", 0}}}},
         {{"purge", false, "CREATE PROCEDURE purge()\nDELETE FROM entries", "", {}}}},
    };
}

void SeedFixture(TestContext& t, ParseSeed& seed) {
    QHash<QString, qint32> connections;
    for (const FixtureDatabase& database : Fixture()) {
        if (!connections.contains(database.server))
            connections[database.server] = seed.connection(database.server);
        const qint32 db =
            seed.database(database.name, connections[database.server], database.description);
        for (const FixtureTable& table : database.tables) {
            const qint32 tableID =
                seed.table(db, table.name, table.description, table.primaryKeyName);
            QHash<QString, qint32> columnIDs;
            for (const SeedColumn& column : table.columns)
                columnIDs[column.name] = seed.column(tableID, column);
            for (const SeedTrigger& trigger : table.triggers) seed.trigger(tableID, trigger);
            for (const FixtureIndex& index : table.indexes) {
                const qint32 indexID = seed.index(tableID, index.name, index.description);
                for (const QString& column : index.columns)
                    seed.indexColumn(indexID, columnIDs.value(column));
            }
        }
        for (const FixtureView& view : database.views) {
            const qint32 viewID = seed.view(db, view.name, view.text, view.description);
            for (const SeedColumn& column : view.columns) seed.viewColumn(viewID, column);
        }
        for (const FixtureRoutine& routine : database.routines) {
            const qint32 routineID = seed.routine(db, routine.name, routine.isFunction,
                                                  routine.text, routine.description);
            for (const SeedParameter& parameter : routine.parameters)
                seed.parameter(routineID, parameter);
        }
    }
    // A nullable flag that the DataStore holds no value for.
    ConnectedDataStore(t.dataStore())
        .ExecuteSQL("UPDATE t_TableColumns SET IsNullable = NULL WHERE ColumnName = 'line'");
}

// An hhc in the program folder that writes a small help file and one line of output.
void InstallCompiler(TestContext& t) {
    QFile script(t.path("hhc"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        "#!/bin/sh\n"
        "echo 'Compiled the help project.'\n"
        "printf compiled > \"$(basename \"$1\" .hhp).chm\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Every file of a folder, by its name, as its bytes.
std::map<QString, QByteArray> FolderFiles(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden); it.hasNext();) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly)) files[it.fileName()] = file.readAll();
    }
    return files;
}

// The long dates follow the machine's regional settings; the expected files hold them in the
// C locale's form.
QByteArray WithCLocaleDates(QByteArray bytes) {
    for (const QDate& date : {kBuildTime.date(), kParseDay}) {
        const QByteArray local = EncodeText(QLocale::system().toString(date, QLocale::LongFormat),
                                            TextEncoding::HtmlAscii);
        const QByteArray c =
            EncodeText(QLocale::c().toString(date, QLocale::LongFormat), TextEncoding::HtmlAscii);
        bytes.replace(local, c);
    }
    return bytes;
}

// The first line in which two texts differ, for the failure message.
std::string FirstDifference(const QByteArray& actual, const QByteArray& expected) {
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QByteArray left = a.value(i), right = e.value(i);
        if (left != right) {
            return "line " + std::to_string(i + 1) + ":\n  actual:   " + left.toStdString() +
                   "\n  expected: " + right.toStdString();
        }
    }
    return "same lines";
}

void RewriteGoldenFiles(const QString& goldenFolder, const std::map<QString, QByteArray>& files) {
    QDir golden(goldenFolder);
    golden.mkpath(".");
    for (const QString& stale : golden.entryList(QDir::Files)) golden.remove(stale);
    for (const auto& [name, bytes] : files) {
        QFile file(golden.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
    }
}

// One configuration of the project and the folder holding its expected files.
struct GoldenCase {
    const char* folder;
    void (*configure)(ProjectSettings&);
};

const GoldenCase kGoldenCases[] = {
    // Every output and option on, the default colours.
    {"documentation",
     [](ProjectSettings& settings) {
         settings.HTMLHelpOutput = true;
         settings.TextOutput = true;
         settings.RTFOutput = true;
         settings.RTFShowDescriptions = true;
         settings.ColourCodeSource = true;
         settings.DocumentTableColumnDescriptions = true;
         settings.ReportHeaderHTML = "<meta name=\"robots\" content=\"noindex\">";
         settings.ReportFooterHTML = "<p><small>Internal &amp; confidential</small></p>";
         settings.ReportTableHeaderBGColour = "#8888DD";
         settings.ReportTableHeaderFGColour = "#000000";
         settings.ReportTableBodyBGColour = "#BBBBDD";
         settings.ReportTableBodyFGColour = "#000000";
     }},
    // No descriptions and no colour coding, the RTF report in its plain layout, the user's own
    // colours.
    {"documentation_plain",
     [](ProjectSettings& settings) {
         settings.TextOutput = true;
         settings.RTFOutput = true;
         settings.ReportTableHeaderBGColour = "#204060";
         settings.ReportTableHeaderFGColour = "#FFFFFF";
         settings.ReportTableBodyBGColour = "#F0F0E0";
         settings.ReportTableBodyFGColour = "#303030";
     }},
};

class GoldenOutput : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenOutput, WholeOutputFolderMatchesTheExpectedFiles) {
    const QString goldenFolder = QStringLiteral(QUORVANE_GOLDEN_DIR "/") + GetParam().folder;
    TestContext t;
    InstallCompiler(t);
    ParseSeed seed(t.dataStore(), kProject);
    SeedFixture(t, seed);

    ProjectSettings settings = AllKindsProject(kProject);
    GetParam().configure(settings);
    t.project() = settings;

    DocBuilderClass builder(t.dataStore(), t.project());
    builder.SetClock([] { return kBuildTime; });
    const QString folder = t.path("out");
    QDir().mkpath(folder);
    t.startLog("Test_DocGeneration_Log.txt");
    builder.SetDataStoreConnectionString(t.dataStore().connectionString());
    builder.BuildDocumentation(seed.parseID(), folder, settings.HTMLOutput, settings.HTMLHelpOutput,
                               settings.TextOutput, settings.RTFOutput,
                               settings.RTFShowDescriptions, settings.ColourCodeSource);
    ASSERT_TRUE(t.display().errorsBox.isEmpty()) << t.display().errorsBox.toStdString();

    std::map<QString, QByteArray> actual = FolderFiles(folder);
    // The compiled help file is the compiler's, not the builder's: it only has to be there.
    const QString helpFile = kProject + ".chm";
    if (settings.HTMLHelpOutput) {
        ASSERT_TRUE(actual.count(helpFile)) << "no compiled help file";
        EXPECT_FALSE(actual[helpFile].isEmpty());
        actual.erase(helpFile);
    }
    for (auto& [name, bytes] : actual) bytes = WithCLocaleDates(bytes);

    if (qEnvironmentVariableIntValue("QUORVANE_UPDATE_GOLDEN") == 1) {
        RewriteGoldenFiles(goldenFolder, actual);
        GTEST_SKIP() << "expected files rewritten in " << goldenFolder.toStdString();
    }

    const std::map<QString, QByteArray> expected = FolderFiles(goldenFolder);
    ASSERT_FALSE(expected.empty()) << "no expected files in " << goldenFolder.toStdString();
    for (const auto& [name, bytes] : expected) {
        const auto found = actual.find(name);
        if (found == actual.end()) {
            ADD_FAILURE() << "missing file: " << name.toStdString();
            continue;
        }
        EXPECT_TRUE(found->second == bytes)
            << name.toStdString() << " differs at " << FirstDifference(found->second, bytes);
    }
    for (const auto& [name, bytes] : actual) {
        EXPECT_TRUE(expected.count(name)) << "extra file: " << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, GoldenOutput, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& info) {
                             return QString(info.param.folder).remove('_').toStdString();
                         });

}  // namespace
}  // namespace quorvane::testing
