// The headless command line, run as the real executable against a fresh program folder.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "commands/connections.h"
#include "commands/databases.h"
#include "commands/projects.h"
#include "common/parse_seed.h"
#include "common/quorvane_program.h"
#include "common/test_context.h"
#include "datastore/datastore_class.h"
#include "datastore/datastore_file.h"

namespace quorvane {
namespace {

using testing::RunQuorvane;
using Result = testing::ProgramRun;

// Table name -> its columns in order, read straight from the file with SQLite.
std::map<std::string, std::vector<std::string>> ReadSchema(const QString& path) {
    // Keyed by table name, so the map comes out sorted by name whatever order the file stores its
    // tables in. Comparing it checks names and column order, not table creation order.
    std::map<std::string, std::vector<std::string>> schema;
    sqlite3* db = nullptr;
    // Opened read-only so the check cannot change the file it inspects. EXPECT rather than ASSERT
    // lets the function go on and return an empty or partial map, which then fails the caller's
    // comparison.
    EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* tables = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p "
                       "WHERE m.type = 'table' AND m.name LIKE 't\\_%' ESCAPE '\\' "
                       "ORDER BY m.name, p.cid",
                       -1, &tables, nullptr);
    while (sqlite3_step(tables) == SQLITE_ROW) {
        // operator[] creates the table's entry on its first column. Each further column of the
        // same table is then appended in cid order.
        schema[reinterpret_cast<const char*>(sqlite3_column_text(tables, 0))].push_back(
            reinterpret_cast<const char*>(sqlite3_column_text(tables, 1)));
    }
    sqlite3_finalize(tables);
    sqlite3_close(db);
    return schema;
}

// Exit code 2 marks a usage error. An unknown subcommand and a known command with an extra
// argument both get it.
TEST(CommandLine, VersionAndUsage) {
    QTemporaryDir home;
    const Result version = RunQuorvane(home.path(), {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Quorvane 1.0\n");

    const Result unknown = RunQuorvane(home.path(), {"project", "fly"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("unknown command")) << unknown.err.toStdString();
    EXPECT_EQ(RunQuorvane(home.path(), {"project", "list", "extra"}).exitCode, 2);
}

TEST(CommandLine, ProjectListOnAFreshFolderCreatesTheDataStore) {
    QTemporaryDir home;
    // On an empty folder, listing projects creates the DataStore and prints nothing, not even a
    // header line.
    const Result list = RunQuorvane(home.path(), {"project", "list"});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_EQ(list.out, "");

    const QString file = home.filePath(kDataStoreFileName);
    ASSERT_TRUE(QFileInfo::exists(file));
    // Masks out the owner read and write bits. Any bit left over, such as group, other or execute
    // access, makes the result non-zero and fails the check.
    EXPECT_EQ(QFileInfo(file).permissions() &
                  ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              0)
        << "the DataStore holds passwords: owner only";

    const std::map<std::string, std::vector<std::string>> expected = {
        {"t_Connections",
         {"ConnectionID", "DatabaseServer", "DatabaseUserName", "DatabasePassword",
          "UseTrustedConnection", "UseConnectionString", "ConnectionString",
          "fk_ConnectionVersionID"}},
        {"t_Projects",
         {"ProjectID",
          "ProjectName",
          "HTMLOutput",
          "HTMLHelpOutput",
          "TextOutput",
          "RTFOutput",
          "RTFShowDescriptions",
          "ColourCodeSource",
          "DocumentTableColumnDescriptions",
          "DocumentJobs",
          "DocumentStoredProcedures",
          "DocumentFunctions",
          "DocumentTriggers",
          "DocumentIndexes",
          "DocumentTables",
          "DocumentViews",
          "DocumentDependencies",
          "DocumentDTSPackages",
          "ReportHeaderHTML",
          "ReportFooterHTML",
          "ReportTableHeaderFGColour",
          "ReportTableHeaderBGColour",
          "ReportTableBodyFGColour",
          "ReportTableBodyBGColour",
          "DocumentEvents",
          "DocumentDiagrams"}},
        {"t_Databases",
         {"DatabaseID", "DatabaseName", "fk_ProjectID", "fk_ConnectionID", "DatabaseDescription"}},
        {"t_Parses", {"ParseID", "fk_ProjectID", "ParseDate", "ExtractionErrorCount"}},
        {"t_Tables",
         {"TableID", "fk_ParseID", "fk_DatabaseID", "TableName", "TableOwner", "PrimaryKeyName",
          "TableDescription", "TableCollation"}},
        {"t_TableColumns",
         {"ColumnID", "fk_TableID", "IsNullable", "IsIdentity", "IsPrimaryKey",
          "PrimaryKeySequence", "Length", "TypeName", "ColumnName", "ColumnDescription"}},
        {"t_Triggers",
         {"TriggerID", "fk_TableID", "TriggerName", "TriggerOwner", "IsInsert", "IsUpdate",
          "IsDelete", "TriggerDescription", "TriggerText"}},
        {"t_TableRelationships",
         {"fk_PrimaryKeyColumnID", "fk_ForeignKeyColumnID", "PrimaryKeyName", "ForeignKeyName",
          "DeleteRule", "UpdateRule"}},
        {"t_Views",
         {"ViewID", "fk_ParseID", "fk_DatabaseID", "ViewName", "ViewOwner", "ViewText",
          "ViewDescription"}},
        {"t_ViewColumns",
         {"ColumnID", "fk_ViewID", "IsNullable", "IsPrimaryKey", "Length", "TypeName",
          "ColumnName"}},
        {"t_StoredProcedures",
         {"StoredProcedureID", "fk_ParseID", "fk_DatabaseID", "StoredProcedureName",
          "StoredProcedureOwner", "StoredProcedureIsFunction", "StoredProcedureText",
          "StoredProcedureDescription"}},
        {"t_StoredProcedureColumns",
         {"fk_StoredProcedureID", "StoredProcedureColumnName", "StoredProcedureColumnTypeName",
          "StoredProcedureColumnColumnType", "StoredProcedureColumnLength",
          "StoredProcedureColumnDescription"}},
        {"t_Schemas",
         {"fk_ParseID", "fk_DatabaseID", "SchemaName", "SchemaDatabaseID", "SchemaPrincipalID",
          "SchemaDescription"}},
        {"t_TableIndexes", {"IndexID", "fk_TableID", "IndexName", "IndexDescription"}},
        {"t_TableIndexColumns", {"fk_IndexID", "fk_ColumnID"}},
        {"t_Dependencies",
         {"fk_ParseID", "fk_DatabaseID", "ObjectID", "DependsOnObjectID", "ObjectType",
          "DependencyObjectType"}},
        {"t_Packages",
         {"PackageID", "fk_ParseID", "fk_ConnectionID", "PackageName", "PackageDescription",
          "PackageOwner", "PackageCreateDate", "PackageSize"}},
        {"t_Jobs",
         {"JobID", "fk_ParseID", "fk_ConnectionID", "JobName", "JobDescription", "JobIsEnabled",
          "JobStartStepID", "JobCategory", "JobOwner", "JobCreateDate", "JobModifiedDate"}},
        {"t_JobSteps",
         {"fk_JobID", "JobStepSQLID", "JobStepName", "JobStepSubsystem", "JobStepCommand",
          "JobStepOnSuccessSQLID", "JobStepOnFailSQLID", "JobStepRetryAttempts",
          "JobStepRetryInterval", "JobStepOnSuccessActionID", "JobStepOnSuccessAction",
          "JobStepOnFailActionID", "JobStepOnFailAction"}},
        {"t_JobSchedules",
         {"JobScheduleID", "fk_JobID", "JobScheduleName", "JobScheduleFrequencyType",
          "JobScheduleFrequencyInterval", "JobScheduleDescription", "JobScheduleCreateDate",
          "JobScheduleStartDate", "JobScheduleEndDate", "JobScheduleStartTime",
          "JobScheduleEndTime", "JobScheduleIsEnabled"}},
        {"t_TableColumnDetails",
         {"ColumnDetailID", "fk_ColumnID", "HasDefault", "DefaultValue", "Extra",
          "GenerationExpression", "CharacterSetName", "CollationName"}},
        {"t_TableChecks", {"CheckID", "fk_TableID", "CheckName", "CheckClause", "CheckLevel"}},
        {"t_TablePartitions",
         {"PartitionID", "fk_TableID", "PartitionName", "PartitionMethod", "PartitionExpression",
          "PartitionDescription", "SubpartitionName", "SubpartitionMethod",
          "SubpartitionExpression"}},
        {"t_Events",
         {"EventID", "fk_ParseID", "fk_DatabaseID", "EventName", "EventDefiner", "EventSchedule",
          "EventStatus", "EventOnCompletion", "EventComment", "EventText"}},
    };
    // A std::map built from an initializer list keeps only the first of two equal keys. This count
    // therefore catches a table name written twice in the expected list.
    EXPECT_EQ(expected.size(), 24u);
    // Both sides are sorted by table name, so this fails on a missing or extra t_ table, a renamed
    // column or columns in another order.
    EXPECT_EQ(ReadSchema(file), expected);
}

TEST(CommandLine, ProjectListPrintsNamesInListOrderAndKeepsAnExistingDataStore) {
    QTemporaryDir home;
    // The first run creates the DataStore with its tables, so the INSERT below has a t_Projects to
    // write to.
    ASSERT_EQ(RunQuorvane(home.path(), {"project", "list"}).exitCode, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(home.filePath(kDataStoreFileName).toUtf8().constData(), &db), SQLITE_OK);
    // Rows go in unsorted. The doubled quote is SQL's escape for the apostrophe in O'Brien, and
    // Ωmega adds a non-ASCII name.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO t_Projects (ProjectName) VALUES ('zeta'), ('O''Brien'), "
                           "('alpha'), ('Ωmega')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    const Result list = RunQuorvane(home.path(), {"project", "list"});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    // O'Brien lands between alpha and zeta, so the listing is not plain byte order, where 'O'
    // would sort before 'a'. Ωmega, whose bytes lie above every ASCII letter, comes last.
    EXPECT_EQ(list.out, "alpha\nO'Brien\nzeta\nΩmega\n");
}

TEST(CommandLine, AnUnreadableDataStoreFailsWithTheReasonOnStderr) {
    QTemporaryDir home;
    // 4096 bytes of 'x' fill the place where SQLite expects its header, so the file exists but
    // cannot be read as a database.
    QFile garbage(home.filePath(kDataStoreFileName));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    const Result list = RunQuorvane(home.path(), {"project", "list"});
    // Exit code 1 marks a failure while running, as distinct from the usage errors that get 2.
    // Either wording of the open failure is accepted.
    EXPECT_EQ(list.exitCode, 1);
    EXPECT_EQ(list.out, "");
    EXPECT_TRUE(list.err.contains("Cannot open the DataStore") ||
                list.err.contains("not a database"))
        << list.err.toStdString();
}

// A DataStore that cannot take a new connection: the error report on stderr and in Error.log
// names the INSERT without the password it carried.
TEST(CommandLine, AConnectionThatCannotBeStoredIsReportedWithoutItsPassword) {
    // The apostrophe makes the password change when it is quoted into SQL. The loop below can
    // therefore look for both the raw form and the form with the quote doubled.
    const QString password = QStringLiteral("s3cret'pw");
    struct Case {
        const char* what;
        // Breaks the DataStore of home; what it returns must live while the command runs.
        std::function<std::shared_ptr<void>(const QString& home)> breakDataStore;
    };
    // Each case returns whatever keeps its breakage alive: the damaged file needs nothing held,
    // while the lock needs the open handle.
    const Case cases[] = {
        {"damaged",
         [](const QString& home) -> std::shared_ptr<void> {
             QFile garbage(QDir(home).filePath(kDataStoreFileName));
             EXPECT_TRUE(garbage.open(QIODevice::WriteOnly));
             garbage.write(QByteArray(4096, 'x'));
             return nullptr;
         }},
        {"locked by another program",
         [](const QString& home) -> std::shared_ptr<void> {
             // Runs the program once so the DataStore file and its tables exist before another
             // handle takes the lock.
             EXPECT_EQ(RunQuorvane(home, {"project", "list"}).exitCode, 0);
             sqlite3* db = nullptr;
             sqlite3_open(QDir(home).filePath(kDataStoreFileName).toUtf8().constData(), &db);
             // BEGIN EXCLUSIVE takes a lock that stops the program's own connection from writing
             // until this handle is closed.
             EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
             // The deleter closes the handle, and with it the open transaction, when the last copy
             // of the pointer is dropped. That happens after the command has run.
             return std::shared_ptr<void>(
                 db, [](void* held) { sqlite3_close(static_cast<sqlite3*>(held)); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        // Kept in a named variable for the whole iteration; a temporary would release the lock
        // before the command starts.
        const std::shared_ptr<void> held = c.breakDataStore(home.path());
        // The password goes on stdin, ended by a newline, rather than as a command-line argument.
        const Result added = RunQuorvane(
            home.path(),
            {"connection", "add", "--server", "db", "--user", "doc", "--password-stdin"},
            password.toUtf8() + "\n");
        EXPECT_EQ(added.exitCode, 1);
        // Reads Error.log if it exists. A missing log gives an empty string, which then fails the
        // check for the INSERT line.
        const QString errorLog = QString::fromUtf8([&] {
            QFile file(home.filePath("Error.log"));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }());
        // The report must still name the failed statement, so dropping the statement entirely
        // would not pass; only the password may be absent from it.
        EXPECT_TRUE(added.err.contains("INSERT INTO t_Connections")) << added.err.toStdString();
        EXPECT_TRUE(errorLog.contains("\tError Argument Values: INSERT INTO t_Connections"));
        // Checks both the raw password and its SQL-quoted form with the apostrophe doubled, as it
        // would appear inside a string literal of the INSERT.
        for (const QString& secret : {password, QStringLiteral("s3cret''pw")}) {
            EXPECT_FALSE(added.err.contains(secret)) << added.err.toStdString();
            EXPECT_FALSE(errorLog.contains(secret)) << errorLog.toStdString();
        }
    }
}

// Table rows as "a|b|c" lines, read straight from the file.
QStringList ReadRows(const QString& home, const char* query) {
    QStringList rows;
    sqlite3* db = nullptr;
    // The open result is not checked here; a failed open shows up as a failed prepare on the next
    // statement.
    sqlite3_open_v2(QDir(home).filePath(kDataStoreFileName).toUtf8().constData(), &db,
                    SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, query, -1, &statement, nullptr), SQLITE_OK) << query;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList fields;
        // sqlite3_column_text gives a null pointer for a NULL value, which becomes an empty field.
        // NULL and an empty string therefore both read as nothing between the bars.
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            fields << QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
        rows << fields.join('|');
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

TEST(CommandLine, SettingsRoundTripLeavesTheValuesTheEditorsWrite) {
    QTemporaryDir home;
    // The password mixes an apostrophe, a double quote, a semicolon and a brace, each of which can
    // break SQL quoting or a connection string if not escaped.
    const Result added = RunQuorvane(
        home.path(),
        {"connection", "add", "--server", "127.0.0.2", "--user", "doc", "--password-stdin"},
        "p'w \"d;x}\n");
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    // A successful add prints only the new connection's ID. A fresh DataStore hands out 1, then 2.
    EXPECT_EQ(added.out, "1\n");
    const Result own = RunQuorvane(home.path(), {"connection", "add", "--connection-string-stdin"},
                                   "DSN=mine;PWD=secret\n");
    EXPECT_EQ(own.out, "2\n");
    // Row 1 keeps the password byte for byte, with both flags 0 and an empty connection string.
    // Row 2 leaves server, user and password empty and sets UseConnectionString to 1.
    // fk_ConnectionVersionID is 0 in both rows.
    EXPECT_EQ(ReadRows(home.path(),
                       "SELECT ConnectionID, DatabaseServer, DatabaseUserName, DatabasePassword, "
                       "UseTrustedConnection, UseConnectionString, ConnectionString, "
                       "fk_ConnectionVersionID FROM t_Connections ORDER BY ConnectionID"),
              QStringList({"1|127.0.0.2|doc|p'w \"d;x}|0|0||0", "2||||0|1|DSN=mine;PWD=secret|0"}));
    const Result connections = RunQuorvane(home.path(), {"connection", "list"});
    // The second connection's string carries PWD=secret, so this also requires that the list not
    // print that string as stored.
    EXPECT_FALSE(connections.out.contains("secret")) << "passwords are never listed";
    EXPECT_FALSE(connections.out.contains("p'w"));

    EXPECT_EQ(RunQuorvane(home.path(), {"project", "add", "O'Brien's"}).out, "1\n");
    EXPECT_EQ(RunQuorvane(home.path(), {"project", "add", "O'Brien's"}).exitCode, 1)
        << "names are unique";
    QFile header(home.filePath("header.html"));
    ASSERT_TRUE(header.open(QIODevice::WriteOnly));
    // The header holds both quote kinds and the UTF-8 bytes of Ω, which must reach the column
    // unchanged as text.
    header.write("<meta name='x' content=\"\xce\xa9\">");
    header.close();
    // Only some switches are given. Every column not named keeps the value that project add wrote.
    const Result set =
        RunQuorvane(home.path(), {"project", "set", "O'Brien's", "--html-help", "on", "--rtf",
                                  "off", "--views", "off", "--events", "off", "--diagrams", "off",
                                  "--header-bg", "Navy", "--header-html-file", header.fileName()});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    // Columns come in schema order: ID and name, then HTML 1, HTML help 1, text 1, RTF 0, RTF
    // descriptions 0, then the document flags with views and dependencies at 0. Next come the
    // header file's text, an empty footer and the four colours, with Navy stored as given rather
    // than as #RRGGBB. Events 0 and diagrams 0 end the row.
    EXPECT_EQ(
        ReadRows(home.path(), "SELECT * FROM t_Projects"),
        QStringList(
            {"1|O'Brien's|1|1|1|0|0|1|1|1|1|1|1|1|1|0|0|1|<meta name='x' content=\"\u03a9\">||"
             "#000000|Navy|#000000|#BBBBDD|0|0"}));
    const QString shown = RunQuorvane(home.path(), {"project", "show", "O'Brien's"}).out;
    EXPECT_TRUE(shown.contains("views: off\n"));
    EXPECT_TRUE(shown.contains("events: off\n"));
    EXPECT_TRUE(shown.contains("diagrams: off\n"));
    // A bad switch value and an unknown project both exit 2, the usage-error code, not 1.
    EXPECT_EQ(
        RunQuorvane(home.path(), {"project", "set", "O'Brien's", "--views", "maybe"}).exitCode, 2);
    EXPECT_EQ(RunQuorvane(home.path(), {"project", "set", "nobody", "--views", "on"}).exitCode, 2);

    ASSERT_EQ(
        RunQuorvane(home.path(), {"database", "add", "O'Brien's", "shop", "--connection", "1"})
            .exitCode,
        0);
    // A slash in the database name is accepted as it stands.
    ASSERT_EQ(RunQuorvane(home.path(), {"database", "add", "O'Brien's", "a/b", "--connection", "1"})
                  .exitCode,
              0);
    // Connection 9 does not exist, so the add fails while running and exits 1.
    EXPECT_EQ(RunQuorvane(home.path(), {"database", "add", "O'Brien's", "x", "--connection", "9"})
                  .exitCode,
              1);
    // Sorted by name, so a/b comes before shop. Each line is the name, a tab and the connection
    // ID.
    EXPECT_EQ(RunQuorvane(home.path(), {"database", "list", "O'Brien's"}).out, "a/b\t1\nshop\t1\n");

    // While databases still use connection 1, deleting it fails even with --yes. Stderr lists each
    // such database together with its project.
    const Result guarded = RunQuorvane(home.path(), {"connection", "delete", "1", "--yes"});
    EXPECT_EQ(guarded.exitCode, 1);
    EXPECT_TRUE(guarded.err.contains("  Database 'shop' in project 'O'Brien's'"))
        << guarded.err.toStdString();
    EXPECT_TRUE(guarded.err.contains("  Database 'a/b' in project 'O'Brien's'"));
    ASSERT_EQ(RunQuorvane(home.path(), {"database", "remove", "O'Brien's", "shop"}).exitCode, 0);
    ASSERT_EQ(RunQuorvane(home.path(), {"database", "remove", "O'Brien's", "a/b"}).exitCode, 0);
    // With both databases removed, the only refusal left is the missing --yes.
    EXPECT_EQ(RunQuorvane(home.path(), {"connection", "delete", "1"}).exitCode, 1) << "needs --yes";
    EXPECT_EQ(RunQuorvane(home.path(), {"connection", "delete", "1", "--yes"}).exitCode, 0);
    // Only the connection-string entry remains, so the delete removed just the named connection.
    EXPECT_EQ(ReadRows(home.path(), "SELECT ConnectionID FROM t_Connections"), QStringList({"2"}));
}

// One check of a command's output.
struct Expect {
    // The kind picks the branch in Check. For the Has and Lacks kinds, text is a substring; for
    // OutLinesMatch it is a regular expression; ErrProgressOnce leaves it empty.
    enum Kind { OutHas, OutLacks, ErrHas, ErrLacks, OutLinesMatch, ErrProgressOnce } kind;
    QString text;
};
Expect OutHas(const QString& text) { return {Expect::OutHas, text}; }
Expect OutLacks(const QString& text) { return {Expect::OutLacks, text}; }
Expect ErrHas(const QString& text) { return {Expect::ErrHas, text}; }
Expect ErrLacks(const QString& text) { return {Expect::ErrLacks, text}; }
// Every line of stdout matches the pattern.
Expect OutLinesMatch(const QString& pattern) { return {Expect::OutLinesMatch, pattern}; }
// The "Progress: N%" lines of stderr go up from 0% to 100%, each step once.
Expect ErrProgressOnce() { return {Expect::ErrProgressOnce, {}}; }

// Applies one expectation to a finished run and prints the whole stream on failure, so a failing
// row shows what the command wrote.
void Check(const Expect& expect, const Result& run) {
    switch (expect.kind) {
        case Expect::OutHas:
            EXPECT_TRUE(run.out.contains(expect.text)) << run.out.toStdString();
            break;
        case Expect::OutLacks:
            EXPECT_FALSE(run.out.contains(expect.text)) << run.out.toStdString();
            break;
        case Expect::ErrHas:
            EXPECT_TRUE(run.err.contains(expect.text)) << run.err.toStdString();
            break;
        case Expect::ErrLacks:
            EXPECT_FALSE(run.err.contains(expect.text)) << run.err.toStdString();
            break;
        case Expect::OutLinesMatch: {
            const QRegularExpression line(expect.text);
            // SkipEmptyParts drops the piece after the final newline, so output that ends in a
            // newline is not judged by an empty line.
            const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
            // Without this, empty output would pass the loop below with no lines to check.
            EXPECT_FALSE(lines.isEmpty());
            for (const QString& text : lines)
                EXPECT_TRUE(line.match(text).hasMatch()) << text.toStdString();
            break;
        }
        case Expect::ErrProgressOnce: {
            QList<int> steps;
            for (const QString& text : run.err.split('\n')) {
                // mid(10) skips the ten characters of "Progress: " and chopped(1) removes the
                // percent sign, so "Progress: 45%" gives 45. Text that is not a number gives 0.
                if (text.startsWith("Progress: ")) steps << text.mid(10).chopped(1).toInt();
            }
            // ASSERT here ends only this call to Check, not the test, so the row's later
            // expectations still run.
            ASSERT_FALSE(steps.isEmpty()) << run.err.toStdString();
            EXPECT_EQ(steps.first(), 0) << run.err.toStdString();
            EXPECT_EQ(steps.last(), 100) << run.err.toStdString();
            // Steps must rise strictly: a repeated step such as 0, 50, 50, 100 fails, as does any
            // drop.
            for (qsizetype i = 1; i < steps.size(); ++i)
                EXPECT_LT(steps[i - 1], steps[i]) << run.err.toStdString();
            break;
        }
    }
}

// The command line as a user meets it: help, usage errors, refusals and what each command
// prints. The rows run in order over one program folder, each seeing what the rows before
// it stored.
TEST(CommandLine, AnswersEachCallAsAUserExpects) {
    // The rows run the program on t.folder(), while this setup writes to the same DataStore
    // through t.session() and t.dataStore().
    testing::TestContext t;
    ConnectionRecord server;
    // No server listens here: an extraction fails at once.
    server.DatabaseServer = "127.0.0.31";
    server.DatabaseUserName = "doc";
    // The first connection gets ID 1, which the rows pass as --connection 1 and expect in the
    // connection list.
    ASSERT_EQ(AddConnection(t.session(), server), 1);
    QString generated;
    // The call fills in the generated string; the project gets its name only from SaveProject
    // below.
    const qint32 sales = InsertNewProject(t.session(), QDateTime::currentDateTime(), generated);
    ProjectSettings salesSettings = DefaultProjectSettings();
    salesSettings.ProjectName = "Sales";
    ASSERT_TRUE(SaveProject(t.session(), sales, salesSettings));
    ASSERT_TRUE(AddDatabase(t.session(), sales, "shop", 1));
    // Empty gets a parse but no database, so extracting it fails before any progress is printed.
    // Docs gets one database of seven one-column tables to document.
    testing::ParseSeed empty(t.dataStore(), "Empty");
    testing::ParseSeed docs(t.dataStore(), "Docs");
    const qint32 database = docs.database("inventory", 1);
    for (int i = 0; i < 7; ++i) {
        docs.column(docs.table(database, "table" + QString::number(i)), {"id"});
    }
    // Switches on HTML output and table documentation for Docs, so the document row has tables to
    // write.
    ASSERT_TRUE(ConnectedDataStore(t.dataStore())
                    .ExecuteSQL("UPDATE t_Projects SET HTMLOutput = True, DocumentTables = True "
                                "WHERE ProjectID = " +
                                QString::number(docs.projectID())));

    struct Row {
        const char* name;
        QStringList arguments;
        QByteArray input;
        int exitCode;
        QList<Expect> expects;
    };
    // This line appears only in the full usage. Finding it in a stream shows the whole usage was
    // printed; its absence shows only one group's or one command's usage was.
    const QString fullUsage = "quorvane document PROJECT [--parse ID]";
    // Later rows rely on earlier ones. The failed database adds must leave "nothing was added"
    // true, and "project show" sees the Lavender set by the row before it.
    const Row rows[] = {
        {"help",
         {"--help"},
         {},
         0,
         {OutHas("Usage: quorvane "), OutHas("quorvane connection add --server SERVER"),
          OutHas("quorvane project set NAME"), OutHas(fullUsage)}},
        {"help of a group",
         {"project", "--help"},
         {},
         0,
         {OutHas("Usage: quorvane project list\n"), OutHas("quorvane project set NAME"),
          OutLacks("connection")}},
        {"help of a command",
         {"project", "set", "--help"},
         {},
         0,
         {OutHas("Usage: quorvane project set NAME [--html-help"), OutHas("#RRGGBB"),
          OutLacks("project show")}},
        {"help word",
         {"help", "database", "add"},
         {},
         0,
         {OutHas("Usage: quorvane database add PROJECT DBNAME --connection ID\n"),
          OutLacks("database list")}},
        {"no display and no command", {}, {}, 1, {ErrHas("no display"), ErrHas("quorvane --help")}},
        {"unknown command",
         {"fly"},
         {},
         2,
         {ErrHas("quorvane: unknown command: fly\n"), ErrHas(fullUsage)}},
        {"unknown subcommand",
         {"project", "fly"},
         {},
         2,
         {ErrHas("quorvane: unknown command: project fly\n"), ErrHas("quorvane project set"),
          ErrLacks("connection")}},
        {"group without its command",
         {"database"},
         {},
         2,
         {ErrHas("database needs a command"), ErrHas("quorvane database remove"),
          ErrLacks("project")}},
        {"unknown option: that command's usage only",
         {"document", "Docs", "--all"},
         {},
         2,
         {ErrHas("unknown option --all"), ErrHas("Usage: quorvane document PROJECT [--parse ID]\n"),
          ErrLacks("project set")}},
        {"bad option value: that command's usage only",
         {"project", "set", "Sales", "--views", "maybe"},
         {},
         2,
         {ErrHas("--views takes on or off"), ErrHas("Usage: quorvane project set NAME"),
          ErrLacks("project show"), ErrLacks(fullUsage)}},
        {"missing required option",
         {"database", "add", "Sales", "stock"},
         {},
         2,
         {ErrHas("database add needs --connection"),
          ErrHas("Usage: quorvane database add PROJECT DBNAME --connection ID"),
          ErrLacks("database list")}},
        {"connection without a server",
         {"connection", "add", "--user", "u", "--password-stdin"},
         "pw\n",
         2,
         {ErrHas("connection add needs --server")}},
        {"connection without a user",
         {"connection", "add", "--server", "s", "--password-stdin"},
         "pw\n",
         2,
         {ErrHas("connection add needs --user")}},
        {"connection without a password source",
         {"connection", "add", "--server", "s", "--user", "u"},
         {},
         2,
         {ErrHas("connection add needs --password-stdin")}},
        {"connection string that is empty",
         {"connection", "add", "--connection-string-stdin"},
         "\n",
         1,
         {ErrHas("The connection string is empty")}},
        {"connection list: a header line, then the rows",
         {"connection", "list"},
         {},
         0,
         {OutHas("ID\tServer\tUser\tConnection string\n1\t127.0.0.31\tdoc\t-\n")}},
        {"database the project lists already",
         {"database", "add", "Sales", "shop", "--connection", "1"},
         {},
         1,
         {ErrHas("The project lists the database 'shop' already.")}},
        {"database without a stored connection",
         {"database", "add", "Sales", "stock", "--connection", "9"},
         {},
         1,
         {ErrHas("There is no connection 9")}},
        {"nothing was added",
         {"database", "list", "Sales"},
         {},
         0,
         {OutHas("shop\t1\n"), OutLacks("shop\t1\nshop"), OutLacks("stock")}},
        {"project name another project has",
         {"project", "add", "SALES"},
         {},
         1,
         {ErrHas("Another project is named 'SALES' already")}},
        {"colour that is not a colour",
         {"project", "set", "Sales", "--header-fg", "nope"},
         {},
         1,
         {ErrHas("The header foreground colour 'nope' is not a colour")}},
        {"colour name", {"project", "set", "Sales", "--body-bg", "Lavender"}, {}, 0, {}},
        {"project show: one key style",
         {"project", "show", "Sales"},
         {},
         0,
         {OutLinesMatch("^[a-z]+(-[a-z]+)*: "), OutHas("name: Sales\n"),
          OutHas("header-fg: #000000\n"), OutHas("body-bg: Lavender\n"), OutHas("html: on\n")}},
        {"extract of a project without databases",
         {"extract", "Empty"},
         {},
         1,
         {ErrHas("project 'Empty' has no databases"), ErrLacks("Progress")}},
        {"extract: progress once from 0 to 100%, even when the server fails",
         {"extract", "Sales"},
         {},
         1,
         {ErrProgressOnce()}},
        {"document: progress once from 0 to 100%",
         {"document", "Docs"},
         {},
         0,
         {ErrProgressOnce(), OutHas("Reports/Docs\n")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Result run = RunQuorvane(t.folder(), row.arguments, row.input);
        EXPECT_EQ(run.exitCode, row.exitCode) << run.err.toStdString();
        // Exit code 2 is the usage-error code. For every such row stdout must stay empty, whatever
        // the row itself expects.
        if (run.exitCode == 2) {
            EXPECT_EQ(run.out, "") << "a usage error prints no result";
        }
        for (const Expect& expect : row.expects) Check(expect, run);
    }
}

}  // namespace
}  // namespace quorvane
