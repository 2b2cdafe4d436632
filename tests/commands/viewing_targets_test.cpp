/*
 * Checks how each local place a user can open, a folder or file under the program or project
 * folder, becomes a full path, a found flag and the missing or status text to show. It also checks
 * how the product's web addresses gain their query items. Each viewing case builds its files in a
 * fresh temporary folder, so found depends on what exists on disk at the moment of the call. The
 * address cases parse each result as a URL and compare its base and its ordered query items.
 */
#include "commands/viewing_targets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrlQuery>

#include "docbuilder/output_names.h"

namespace quorvane {
namespace {

// One row per LocalView gives where its target sits, whether it is a folder or a file, and the
// texts expected.
struct TargetCase {
    LocalView view;
    const char* relativePath;  // inside the program folder; "help/" is the help folder
    bool isFolder;
    const char* missingMessage;  // with {} for the full path
    const char* statusText;
};

const TargetCase kTargets[] = {
    {LocalView::OutputFolder, "Reports/Sales", true, "The output folder {} could not be found",
     "Viewing folder {}"},
    {LocalView::HTMLOutput, "Reports/Sales/Default.htm", false,
     "The HTML output file {} could not be found", "Viewing file {}"},
    {LocalView::HTMLHelpOutput, "Reports/Sales/Sales.chm", false,
     "The HTML Help output file {} could not be found", "Viewing file {}"},
    {LocalView::Logs, "Logs", true, "The logs folder {} could not be found",
     "Viewing logs folder {}"},
    {LocalView::HelpFile, "help/Quorvane.chm", false, "The Help file {} could not be found",
     "Viewing help"},
};

// Puts the full path where the text holds {}. Texts without {} come back unchanged, such as
// Viewing help.
QString WithPath(const char* text, const QString& path) {
    return QString(text).replace("{}", path);
}

// Makes a folder, or an empty file after making its parent folders. A failed ASSERT returns only
// from this helper, so the calling test is marked failed but goes on.
void Create(const QString& path, bool isFolder) {
    if (isFolder) {
        ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
        return;
    }
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(ViewingTargets, EachTargetIsLookedForBeforeItIsOpened) {
    for (const TargetCase& c : kTargets) {
        SCOPED_TRACE(c.relativePath);
        QTemporaryDir program;
        // The place is built from the temporary program folder, its help subfolder, Reports/Sales
        // and the name Sales. This is what makes each row's relative path the expected location.
        const ViewingPlace place{program.path(), program.filePath("help"),
                                 program.filePath("Reports/Sales"), "Sales"};
        const QString path = program.filePath(c.relativePath);

        LocalViewTarget target = LocalViewTargetFor(c.view, place);
        EXPECT_EQ(target.path, path);
        // Nothing has been created yet, so each target starts not found, while its path and
        // missing message are already filled in.
        EXPECT_FALSE(target.found);
        EXPECT_EQ(target.missingMessage, WithPath(c.missingMessage, path));

        // A folder where a file is expected, or a file where a folder is, is not the target.
        Create(path, !c.isFolder);
        EXPECT_FALSE(LocalViewTargetFor(c.view, place).found);
        // Removes the wrong kind just made: a file when a folder is wanted, a folder when a file
        // is.
        ASSERT_TRUE(c.isFolder ? QFile::remove(path) : QDir(path).removeRecursively());

        Create(path, c.isFolder);
        target = LocalViewTargetFor(c.view, place);
        EXPECT_TRUE(target.found);
        EXPECT_EQ(target.statusText, WithPath(c.statusText, path));
    }
}

TEST(ViewingTargets, WithoutAProjectTheProjectsFilesAreNotFound) {
    // An empty output folder and project name leave {} empty, which gives the two spaces in the
    // expected message.
    const ViewingPlace place{"/", "/", "", ""};
    EXPECT_EQ(LocalViewTargetFor(LocalView::OutputFolder, place).missingMessage,
              "The output folder  could not be found");
    for (const LocalView view :
         {LocalView::OutputFolder, LocalView::HTMLOutput, LocalView::HTMLHelpOutput}) {
        EXPECT_FALSE(LocalViewTargetFor(view, place).found) << static_cast<int>(view);
    }
}

TEST(ViewingTargets, TheHelpFileOfAProjectIsTheOneItsDocumentationWrites) {
    // A name with a separator must not lead out of the project's folder.
    const ViewingPlace place{"/p", "/p", "/p/Reports/x", "a/b"};
    // The .chm must sit directly in the output folder, under the file name ProjectFileName gives
    // for a/b.
    const QFileInfo path(LocalViewTargetFor(LocalView::HTMLHelpOutput, place).path);
    EXPECT_EQ(path.path(), "/p/Reports/x");
    EXPECT_EQ(path.fileName(), ProjectFileName("a/b", ".chm"));
}

TEST(ViewingTargets, WebPagesCarryTheVersionAndTheCommandThatAsked) {
    struct Case {
        QString address;
        QString base;
        QList<std::pair<QString, QString>> query;
    };
    // The three addresses are the product site, the documentation guide and the update page, and
    // the update page already carries a query of its own.
    const WebAddresses addresses{"https://product.test/", "https://docs.test/guide",
                                 "https://product.test/update?Code=Quorvane&Version=1.0"};
    // The product and guide addresses gain V and F items, and the guide also gets an App item
    // first. The update page keeps exactly its own query. queryItems keeps order, so the order
    // listed here is checked too.
    const Case cases[] = {
        {ProductWebsiteAddress(addresses),
         "https://product.test/",
         {{"V", "1.0"}, {"F", "HelpAbout"}}},
        {DocumentingHelpAddress(addresses),
         "https://docs.test/guide",
         {{"App", "Quorvane"}, {"V", "1.0"}, {"F", "HelpDocSoft"}}},
        {UpdateCheckAddress(addresses),
         "https://product.test/update",
         {{"Code", "Quorvane"}, {"Version", "1.0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const QUrl url(c.address);
        ASSERT_TRUE(url.isValid());
        EXPECT_EQ(url.toString(QUrl::RemoveQuery), c.base);
        EXPECT_EQ(QUrlQuery(url).queryItems(), c.query);
    }
}

// Checks only that each default parses and uses https, not which address it is.
TEST(ViewingTargets, DefaultWebAddressesAreTheProductsOwn) {
    const WebAddresses defaults = WebAddresses::Defaults();
    for (const QString& address :
         {defaults.productWebAddress, defaults.documentingHelpAddress, defaults.updateCheckPage}) {
        const QUrl url(address);
        EXPECT_TRUE(url.isValid() && url.scheme() == "https") << address.toStdString();
    }
}

}  // namespace
}  // namespace quorvane
