// A whole output folder, built from one parse with odd names, compared byte for byte with the
// expected files under tests/golden/documentation. QUORVANE_UPDATE_GOLDEN=1 rewrites them.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <algorithm>

#include "build_fixture.h"
#include "platform/text_file.h"

namespace quorvane::testing {
namespace {

const QString kGoldenFolder = QStringLiteral(QUORVANE_GOLDEN_DIR "/documentation");
const QString kProject = QStringLiteral("Shop & Co");
// The build's "now": the summary page says when the documentation was made.
const QDateTime kBuildTime(QDate(2024, 6, 1), QTime(9, 5, 30));
const QDate kParseDay(2024, 3, 5);

struct FixtureTable {
    QString name;
    QString primaryKeyName;
    QList<SeedColumn> columns;
    QList<SeedTrigger> triggers;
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
// (two on one server), and names with markup characters, an apostrophe, a "|", Greek and CJK.
QList<FixtureDatabase> Fixture() {
    const SeedColumn id{"id", "int(11)", 11, false, true};
    return {
        {"shop",
         "Beta.example",
         "Orders & customers <main>",
         {
             {"customers",
              "",
              {id,
               {"name", "varchar(50)", 50, true, false, false, "Full name"},
               {"e-mail <primary>", "varchar(255)", 255, true}},
              {}},
             {"o'clock", "", {{"when", "datetime", 0}, {"what's", "text", 0, true}}, {}},
             {"orders",
              "PRIMARY",
              {{"order_id", "int(11)", 11, false, true},
               {"line", "int(11)", 11, false, true},
               {"customer_id", "int(11) unsigned", 11},
               {"total", "decimal(10,2)", 10, true}},
              {{"orders_bi", true, false, false, "BEGIN SET NEW.total = 0; END"},
               {"orders_ad", false, false, true, "DELETE FROM audit WHERE id = OLD.order_id"}}},
             {"prices|old", "", {{"sku|code", "varchar(20)", 20, false, true}}, {}},
         },
         {{"big <&> orders",
           "CREATE VIEW `big <&> orders` AS select order_id, total from orders where total > 100",
           "Orders over 100 & more",
           {{"order_id", "int(11)", 11}, {"total", "decimal(10,2)", 10, true}}}},
         {{"add_order",
           false,
           "CREATE PROCEDURE add_order(IN c INT)\nBEGIN\n  INSERT INTO orders (customer_id) "
           "VALUES (c); -- a new order\nEND",
           "Adds an order",
           {{"c", "int", "Input", 10}}},
          {"order_total",
           true,
           "CREATE FUNCTION order_total(o INT) RETURNS decimal(10,2)\nRETURN (SELECT SUM(total) "
           "FROM orders WHERE order_id = o)",
           "",
           {{"o", "int", "Input", 10}, {"", "decimal", "Return Value", 10.2}}}}},
        {U("Ἀρχεῖο"),
         "alpha.example",
         U("顧客データの保管庫 — archive"),
         {
             {U("Ωmega"),
              "",
              {{U("α"), "int(11)", 11, false, true}, {U("β"), "varchar(10)", 10, true}},
              {}},
             {U("顧客"),
              "",
              {{U("名前"), "varchar(40)", 40, false, false, false, U("氏名")}},
              {{U("顧客_監査"), true, true, false, U("BEGIN SET NEW.名前 = TRIM(NEW.名前); END")}}},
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

// One HTML Help index item as an object page writer records it.
struct IndexItem {
    QString name, type, fileName, bookmark;
    qint32 databaseID, tableID, viewID;
};

// The index items the object page writers record, each writer's in its order. The writers
// themselves are not part of this output yet: these stand in for their index items, so that
// the index and contents files are built from a realistic collection.
struct RecordedItems {
    QList<IndexItem> tables, views, routines, triggers;
};

RecordedItems SeedFixture(ParseSeed& seed) {
    RecordedItems items;
    QHash<QString, qint32> connections;
    for (const FixtureDatabase& database : Fixture()) {
        if (!connections.contains(database.server))
            connections[database.server] = seed.connection(database.server);
        const qint32 db =
            seed.database(database.name, connections[database.server], database.description);
        const QString d = QString::number(db);
        QList<std::pair<QString, IndexItem>> triggers;
        for (const FixtureTable& table : database.tables) {
            const qint32 tableID = seed.table(db, table.name, "", table.primaryKeyName);
            const QString page = "Database_" + d + "_Table_" + QString::number(tableID) + ".htm";
            items.tables.append({table.name, "Table", page, "", db, tableID, 0});
            qint32 keyColumns = 0;
            for (const SeedColumn& column : table.columns) {
                const qint32 columnID = seed.column(tableID, column);
                items.tables.append(
                    {column.name, "Column", page, QString::number(columnID), db, tableID, 0});
                if (column.primaryKey) ++keyColumns;
            }
            if (keyColumns > 1) {
                items.tables.append({table.primaryKeyName, "Compound Primary Key", page,
                                     table.primaryKeyName, db, tableID, 0});
            }
            for (const SeedTrigger& trigger : table.triggers) {
                const qint32 triggerID = seed.trigger(tableID, trigger);
                triggers.append(
                    {trigger.name,
                     {trigger.name, "Trigger",
                      "Database_" + d + "_Trigger_" + QString::number(triggerID) + ".htm", "", db,
                      0, 0}});
            }
        }
        for (const FixtureView& view : database.views) {
            const qint32 viewID = seed.view(db, view.name, view.text, view.description);
            const QString page = "Database_" + d + "_View_" + QString::number(viewID) + ".htm";
            items.views.append({view.name, "View", page, "", db, 0, viewID});
            for (const SeedColumn& column : view.columns) {
                const qint32 columnID = seed.viewColumn(viewID, column);
                items.views.append(
                    {column.name, "Column", page, QString::number(columnID), db, 0, viewID});
            }
        }
        for (const FixtureRoutine& routine : database.routines) {
            const qint32 routineID = seed.routine(db, routine.name, routine.isFunction,
                                                  routine.text, routine.description);
            for (const SeedParameter& parameter : routine.parameters)
                seed.parameter(routineID, parameter);
            items.routines.append(
                {routine.name, routine.isFunction ? "Function" : "Stored Procedure",
                 "Database_" + d + (routine.isFunction ? "_Function_" : "_StoredProcedure_") +
                     QString::number(routineID) + ".htm",
                 "", db, 0, 0});
        }
        // Trigger pages come in name order within each database.
        std::stable_sort(triggers.begin(), triggers.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& trigger : triggers) items.triggers.append(trigger.second);
    }
    return items;
}

std::function<void(DocBuilderClass&)> Recorder(const QList<IndexItem>& items) {
    return [items](DocBuilderClass& builder) {
        for (const IndexItem& i : items) {
            builder.StoreHTMLHelpIndexContent(i.name, i.type, i.fileName, i.bookmark, i.databaseID,
                                              i.tableID, i.viewID);
        }
    };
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

void RewriteGoldenFiles(const std::map<QString, QByteArray>& files) {
    QDir golden(kGoldenFolder);
    golden.mkpath(".");
    for (const QString& stale : golden.entryList(QDir::Files)) golden.remove(stale);
    for (const auto& [name, bytes] : files) {
        QFile file(golden.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
    }
}

TEST(GoldenOutput, WholeOutputFolderMatchesTheExpectedFiles) {
    TestContext t;
    InstallCompiler(t);
    ParseSeed seed(t.dataStore(), kProject);
    const RecordedItems items = SeedFixture(seed);

    ProjectSettings settings = AllKindsProject(kProject);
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
    t.project() = settings;

    ObjectPageBuilders pages;
    pages.CreateTablesListAndTablesPages = Recorder(items.tables);
    pages.CreateViewsListAndTablesPages = Recorder(items.views);
    pages.CreateStoredProceduresListAndTablesPages = Recorder(items.routines);
    pages.CreateTriggersListAndTablesPages = Recorder(items.triggers);
    DocBuilderClass builder(t.dataStore(), t.project(), pages);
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
    ASSERT_TRUE(actual.count(helpFile)) << "no compiled help file";
    EXPECT_FALSE(actual[helpFile].isEmpty());
    actual.erase(helpFile);
    for (auto& [name, bytes] : actual) bytes = WithCLocaleDates(bytes);

    if (qEnvironmentVariableIntValue("QUORVANE_UPDATE_GOLDEN") == 1) {
        RewriteGoldenFiles(actual);
        GTEST_SKIP() << "expected files rewritten in " << kGoldenFolder.toStdString();
    }

    const std::map<QString, QByteArray> expected = FolderFiles(kGoldenFolder);
    ASSERT_FALSE(expected.empty()) << "no expected files in " << kGoldenFolder.toStdString();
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

}  // namespace
}  // namespace quorvane::testing
