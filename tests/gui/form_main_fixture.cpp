/*
 * Seeds a test DataStore by building INSERT statements from ProjectRow values and parse dates,
 * then starts the main window over the seeded folder and drives its lists with real mouse clicks.
 * Seeding runs through a fresh DataStoreClass per insert, given the seed's connection string.
 * clickProject and clickRow act on the started window, so they need start first.
 */
#include "form_main_fixture.h"

#include <QTest>

#include "datastore/datastore_class.h"
#include "support/text_functions.h"

namespace quorvane::testing {

namespace {

// Booleans are written as the literal words True and False in the SQL text.
QString SqlBool(bool value) { return value ? "True" : "False"; }

// A null QString becomes Null, while an empty but non-null one becomes ''; other text is escaped
// before quoting.
QString SqlText(const QString& text) {
    return text.isNull() ? QStringLiteral("Null") : "'" + EscapeSQLText(text) + "'";
}

}  // namespace

// The order matches kFlagColumns, so tests can compare the result with ProjectRow::flags element
// by element.
std::array<bool, 12> LoadedFlags(const ProjectSettings& p) {
    return {p.HTMLOutput,
            p.HTMLHelpOutput,
            p.TextOutput,
            p.RTFOutput,
            p.RTFShowDescriptions,
            p.ColourCodeSource,
            p.DocumentTableColumnDescriptions,
            p.DocumentStoredProcedures,
            p.DocumentFunctions,
            p.DocumentTriggers,
            p.DocumentTables,
            p.DocumentViews};
}

std::array<QString, 6> LoadedTexts(const ProjectSettings& p) {
    return {p.ReportTableHeaderBGColour, p.ReportTableBodyBGColour, p.ReportTableHeaderFGColour,
            p.ReportTableBodyFGColour,   p.ReportHeaderHTML,        p.ReportFooterHTML};
}

// For ProjectRow{"Sales"} this gives 20 columns: ProjectName and DocumentJobs, the 12 flags, then
// the 6 texts, with values 'Sales', False, twelve False and six Null, since default texts are
// null.
qint32 FormMainTest::addProject(const ProjectRow& row) {
    QStringList columns{"ProjectName", "DocumentJobs"};
    QStringList values{SqlText(row.name), SqlBool(row.documentJobs)};
    for (size_t i = 0; i < kFlagColumns.size(); ++i) {
        columns << kFlagColumns[i];
        values << SqlBool(row.flags[i]);
    }
    for (size_t i = 0; i < kTextColumns.size(); ++i) {
        columns << kTextColumns[i];
        values << SqlText(row.texts[i]);
    }
    DataStoreClass dataStore(seed_.dataStore());
    dataStore.SetConnectionString(seed_.dataStore().connectionString());
    // The returned identity is the new ProjectID; a value of 0 or less fails the test but is still
    // returned.
    const qint32 id = dataStore.ExecuteSQLReturnIdentity(
        "INSERT INTO t_Projects (" + columns.join(", ") + ") VALUES (" + values.join(", ") + ")");
    EXPECT_GT(id, 0) << row.name.toStdString();
    return id;
}

qint32 FormMainTest::addParse(qint32 projectID, const QString& parseDate) {
    DataStoreClass dataStore(seed_.dataStore());
    dataStore.SetConnectionString(seed_.dataStore().connectionString());
    const qint32 id = dataStore.ExecuteSQLReturnIdentity(
        "INSERT INTO t_Parses (fk_ProjectID, ParseDate) VALUES (" + QString::number(projectID) +
        ", '" + parseDate + "')");
    EXPECT_GT(id, 0);
    return id;
}

FormMain& FormMainTest::start() {
    auto desktop = std::make_unique<RecordingDesktop>();
    // The raw pointer is taken before ownership moves into the window.
    desktop_ = desktop.get();
    window_ = std::make_unique<FormMain>(seed_.folder(), std::move(desktop));
    window_->show();
    // Waiting for exposure lets later clicks reach a drawn window.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    return *window_;
}

void FormMainTest::clickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr) << "row " << row;
    // Scrolling first puts the item inside the viewport, so a click at its centre lands on it.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void FormMainTest::clickProject(const QString& name) {
    const QList<QListWidgetItem*> found =
        window_->listProjects()->findItems(name, Qt::MatchExactly);
    // Exactly one exact match is required; otherwise the assertion fails and nothing is clicked.
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    clickRow(window_->listProjects(), window_->listProjects()->row(found.first()));
}

QStringList FormMainTest::itemTexts(const QListWidget* list) const {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
}

}  // namespace quorvane::testing
