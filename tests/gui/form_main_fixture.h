#pragma once

#include <gtest/gtest.h>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "common/test_context.h"
#include "gui/form_main.h"
#include "list_rows.h"
#include "recording_desktop.h"

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace quorvane::testing {

// A t_Projects row to seed: the twelve loaded flags in the order of kFlagColumns, DocumentJobs,
// and the six texts in the order of kTextColumns (a null QString is stored as Null).
struct ProjectRow {
    QString name;
    std::array<bool, 12> flags{};
    bool documentJobs = false;
    std::array<QString, 6> texts{};
};

inline constexpr std::array<const char*, 12> kFlagColumns = {"HTMLOutput",
                                                             "HTMLHelpOutput",
                                                             "TextOutput",
                                                             "RTFOutput",
                                                             "RTFShowDescriptions",
                                                             "ColourCodeSource",
                                                             "DocumentTableColumnDescriptions",
                                                             "DocumentStoredProcedures",
                                                             "DocumentFunctions",
                                                             "DocumentTriggers",
                                                             "DocumentTables",
                                                             "DocumentViews"};
inline constexpr std::array<const char*, 6> kTextColumns = {
    "ReportTableHeaderBGColour", "ReportTableBodyBGColour", "ReportTableHeaderFGColour",
    "ReportTableBodyFGColour",   "ReportHeaderHTML",        "ReportFooterHTML"};

// The loaded flags and texts of a project's settings, in the orders above.
std::array<bool, 12> LoadedFlags(const ProjectSettings& project);
std::array<QString, 6> LoadedTexts(const ProjectSettings& project);

// A fresh program folder with a DataStore to seed before the window starts over it.
class FormMainTest : public ::testing::Test {
  protected:
    // Inserts the project; returns its ProjectID.
    qint32 addProject(const ProjectRow& row);
    qint32 addProject(const QString& name) { return addProject(ProjectRow{name}); }
    // Inserts a parse of the project made at parseDate ("yyyy-MM-dd HH:mm:ss"); returns its ID.
    qint32 addParse(qint32 projectID, const QString& parseDate);

    // Starts the window over the seeded program folder and shows it. The window opens its
    // targets on a recording desktop, never the real one.
    FormMain& start();
    // The desktop of the started window.
    RecordingDesktop& desktop() { return *desktop_; }

    // Clicks the item at row the way a user does.
    void clickRow(QListWidget* list, int row);
    // Clicks the project of that name in the project list.
    void clickProject(const QString& name);
    QStringList itemTexts(const QListWidget* list) const;

    template <typename T>
    T* control(const char* name) {
        T* found = window_->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TestContext seed_;

  private:
    std::unique_ptr<FormMain> window_;
    RecordingDesktop* desktop_ = nullptr;  // owned by window_
};

}  // namespace quorvane::testing
