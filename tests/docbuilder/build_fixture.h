#pragma once

#include <QDir>
#include <QString>

#include "common/parse_seed.h"
#include "common/test_context.h"
#include "docbuilder/doc_builder_class.h"

namespace quorvane::testing {

// Output switches of one test build.
struct BuildOutputs {
    bool htmlHelp = false;
    bool text = false;
    bool rtf = false;
};

// Builds the parse with the test's project settings into the folder "out" of the program
// folder, through the builder given (a fresh one when none is), and returns that folder.
inline QString BuildSite(TestContext& t, qint32 parseID, BuildOutputs outputs = {},
                         DocBuilderClass* builder = nullptr) {
    const QString folder = t.path("out");
    QDir().mkpath(folder);
    if (t.reporter().currentLogFile().isEmpty()) t.startLog("Test_DocGeneration_Log.txt");
    DocBuilderClass fresh(t.dataStore(), t.project());
    DocBuilderClass& used = builder ? *builder : fresh;
    used.SetDataStoreConnectionString(t.dataStore().connectionString());
    used.BuildDocumentation(parseID, folder, true, outputs.htmlHelp, outputs.text, outputs.rtf,
                            false, false);
    return folder;
}

// What a page holds between its heading and its footer: the body it was given.
inline QString PageBody(const QString& page) {
    const qsizetype start = page.indexOf("</h1>\r\n");
    const qsizetype end = page.lastIndexOf("\r\n</body>");
    if (start < 0 || end < start) return {};
    return page.mid(start + 7, end - start - 7);
}

}  // namespace quorvane::testing
