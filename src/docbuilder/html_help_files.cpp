// The texts of the HTML Help project, index and contents files.

#include <QHash>
#include <vector>

#include "catalogue/orders.h"
#include "docbuilder/doc_builder_class.h"
#include "docbuilder/html_help_index.h"
#include "docbuilder/markup_escaping.h"
#include "docbuilder/output_names.h"
#include "support/cconcat.h"
#include "support/display.h"
#include "support/reporter.h"

namespace quorvane {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kSitemapItem = QStringLiteral("<LI> <OBJECT type=\"text/sitemap\">");

// The project file is a list of lines: a name must not break one in two.
QString OneLine(QString text) {
    // Replaces every control character (below 0x20) and DEL with a space, keeping the length, so a
    // CR or LF in a project name cannot start a new line of the project file.
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = ' ';
    return text;
}

QString NameLine(const QString& text) {
    // The name is HTML-escaped. The space before ">" and the CRLF are part of each line written.
    return "<param name=\"Name\" value=\"" + EscapeHTML(text) + "\" > " + kCrLf;
}

QString LocalLine(const QString& fileName, const QString& bookmark) {
    QString target = FileLink(fileName);
    // The bookmark, when present, goes after '#', and each part goes through FileLink separately.
    // An empty bookmark gives a bare file link.
    if (!bookmark.isEmpty()) target += '#' + FileLink(bookmark);
    return "<param name=\"Local\" value=\"" + target + "\" > " + kCrLf;
}

// A linked entry of a section list (servers, databases, object kinds), opening its child list.
QString BranchEntry(const QString& name, const QString& fileName) {
    // Leaves its <UL> open: every caller must write a matching "</UL>" after the children.
    return kSitemapItem + kCrLf + "<param name=\"Name\" value=\"" + EscapeHTML(name) + "\">" +
           kCrLf + "<param name=\"Local\" value=\"" + FileLink(fileName) + "\" >" + kCrLf +
           "</OBJECT>" + kCrLf + "<UL>" + kCrLf;
}

// changesTitle: the changes page's entry below the summary's, when there is one.
QString SitemapHeader(const QString& projectName, const QString& changesTitle = {}) {
    // Opens the top-level <UL> and leaves it open for kSitemapEnd to close. The Summary group
    // holds the project's introduction, plus the changes page when a title is given.
    return QStringLiteral(
               "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\r\n"
               "<HTML>\r\n"
               "<HEAD>\r\n"
               "<meta name=\"GENERATOR\" content=\"Quorvane\">\r\n"
               "<!-- Sitemap 1.0 -->\r\n"
               "</HEAD><BODY>\r\n"
               "<OBJECT type=\"text/site properties\">\r\n"
               "<param name=\"ImageType\" value=\"Folder\">\r\n"
               "</OBJECT>\r\n"
               "<UL>\r\n"
               "<LI> <OBJECT type=\"text/sitemap\">\r\n"
               "<param name=\"Name\" value=\"Summary\">\r\n"
               "</OBJECT>\r\n"
               "<UL>\r\n"
               "<LI> <OBJECT type=\"text/sitemap\">\r\n") +
           NameLine(projectName) +
           QStringLiteral(
               "<param name=\"Local\" value=\"Introduction.htm\">\r\n"
               "</OBJECT>\r\n") +
           (changesTitle.isEmpty()
                ? QString()
                : kSitemapItem + kCrLf + NameLine(changesTitle) +
                      LocalLine(ChangesPageFileName(), {}) + "</OBJECT>" + kCrLf) +
           QStringLiteral("</UL>\r\n");
}

// Closes the top-level list and the document.
const QString kSitemapEnd = QStringLiteral("</UL>\r\n</BODY></HTML>\r\n");

// The sections of a database in the contents, each when the project documents its kind.
struct ContentsSection {
    // The setting member picks the ProjectSettings flag that turns the section on. The childKey
    // member picks which id of a column item links it to the object, or is nullptr when no columns
    // are nested.
    bool ProjectSettings::*setting;
    const char* name;
    const char* itemType;
    const char* suffix;
    qint32 HTMLHelpIndexItem::*childKey;  // objects whose columns are listed under them
};

// The order here is the order of the sections under each database in the contents.
const ContentsSection kContentsSections[] = {
    {&ProjectSettings::DocumentTables, "Tables", "Table", "_Tables.htm",
     &HTMLHelpIndexItem::ItemTableID},
    {&ProjectSettings::DocumentViews, "Views", "View", "_Views.htm",
     &HTMLHelpIndexItem::ItemViewID},
    {&ProjectSettings::DocumentTriggers, "Triggers", "Trigger", "_Triggers.htm", nullptr},
    {&ProjectSettings::DocumentStoredProcedures, "Stored Procedures", "Stored Procedure",
     "_StoredProcedures.htm", nullptr},
    {&ProjectSettings::DocumentFunctions, "Functions", "Function", "_Functions.htm", nullptr},
    {&ProjectSettings::DocumentEvents, "Events", "Event", "_Events.htm", nullptr},
};

// The index items grouped for the contents, each group in collection order: objects by kind
// and database, columns by their table and by their view. One pass over the items, so the
// contents grow linearly with the schema.
class IndexItemGroups {
  public:
    using Items = std::vector<const HTMLHelpIndexItem*>;

    // The items must outlive the groups.
    explicit IndexItemGroups(const std::vector<HTMLHelpIndexItem>& items) {
        for (const HTMLHelpIndexItem& item : items) {
            // Each column goes into both maps. A table's column has ItemViewID 0, so it also lands
            // in the 0 group of viewColumns_, and a view's column likewise lands in tableColumns_
            // under 0.
            if (item.ItemType == "Column") {
                tableColumns_[item.ItemTableID].push_back(&item);
                viewColumns_[item.ItemViewID].push_back(&item);
            } else {
                // For example, every "Trigger" item of database 3 ends up under {"Trigger", 3}, in
                // the order it was stored.
                objects_[{item.ItemType, item.ItemDatabaseID}].push_back(&item);
            }
        }
    }

    Items objects(const QString& type, qint32 databaseID) const {
        // value() gives an empty vector for a type and database with no items, which the contents
        // writer treats as a section to skip.
        return objects_.value({type, databaseID});
    }
    Items columns(qint32 HTMLHelpIndexItem::*key, qint32 id) const {
        // Any key other than ItemTableID selects the view columns.
        return (key == &HTMLHelpIndexItem::ItemTableID ? tableColumns_ : viewColumns_).value(id);
    }

  private:
    QHash<std::pair<QString, qint32>, Items> objects_;
    QHash<qint32, Items> tableColumns_;
    QHash<qint32, Items> viewColumns_;
};

// The text a producer hands over, collected whole.
QString CollectedText(const TextProducer& produce) {
    // A sink that keeps every piece, so the Get functions can return whole strings while the Write
    // functions still stream to any sink.
    class Whole final : public TextSink {
      public:
        void Cat(const QString& piece) override { text.Cat(piece); }
        CConCat text;
    } whole;
    produce(whole);
    return whole.text.Text();
}

}  // namespace

QString DocBuilderClass::GetHTMLHelpProjectFile() const {
    const QString& projectName = project_.ProjectName;
    CConCat text;
    for (const QString& line : {
             QStringLiteral("[Options]"),
             QStringLiteral("Compatibility = 1.1 Or later"),
             "Compiled file=" + ProjectFileName(projectName, ".chm"),
             "Contents File = " + ProjectFileName(projectName, ".hhc"),
             QStringLiteral("Default topic = Introduction.htm"),
             QStringLiteral("Display compile progress=No"),
             QStringLiteral("Full-text search=Yes"),
             "Index File = " + ProjectFileName(projectName, ".hhk"),
             "Error log file = " + ProjectFileName(projectName, "_HTMLHelpLog.txt"),
             QStringLiteral("Language=0x409 English (United States)"),
             "Title=" + OneLine(projectName) + " Help",
             QStringLiteral("[Files]"),
         }) {
        text.Cat(line + kCrLf);
    }
    // Lists every file in FilesCreated_, one per line, in the order they were recorded.
    for (const QString& fileName : FilesCreated_) text.Cat(fileName + kCrLf);
    return text.Text();
}

void DocBuilderClass::WriteHTMLHelpIndexFile(TextSink& text) const {
    // Steps once per index item, so a long index does not block the display.
    PeriodicYield yield(reporter().display());
    text.Cat(SitemapHeader(project_.ProjectName));
    for (const HTMLHelpIndexItem& item : HTMLHelpIndexContents_) {
        yield.step();
        text.Cat(kSitemapItem + kCrLf);
        // Each item gets two Name params: "name, type" and then "type: file".
        text.Cat(NameLine(item.ItemName + ", " + item.ItemType));
        text.Cat(NameLine(item.ItemType + ": " + item.ItemFileName));
        text.Cat(LocalLine(item.ItemFileName, item.ItemBookmark));
        text.Cat("</OBJECT>" + kCrLf);
    }
    text.Cat(kSitemapEnd);
}

void DocBuilderClass::WriteHTMLHelpTableOfContentsFile(TextSink& text) const {
    const ProjectSettings& project = project_;
    PeriodicYield yield(reporter().display());
    // Holds pointers into HTMLHelpIndexContents_, which must not change while the contents are
    // written.
    const IndexItemGroups groups(HTMLHelpIndexContents_);
    const auto entry = [](const HTMLHelpIndexItem& item) {
        return kSitemapItem + kCrLf + NameLine(item.ItemName) +
               LocalLine(item.ItemFileName, item.ItemBookmark) + "</OBJECT>" + kCrLf;
    };

    text.Cat(SitemapHeader(project.ProjectName, Changes_ ? ChangesPageTitle() : QString()));
    const catalogue::Database* previous = nullptr;
    // Databases of the same server come one after another, so a new server entry is opened only
    // when the server differs from the previous database's.
    for (const catalogue::Database* database : catalogue::DatabasesByServer(DocParse_)) {
        const qint32 databaseID = database->id;
        // A server's entry links to the page of its first database.
        if (!previous || *database->server != *previous->server) {
            // Closes the previous server's list before the next server's entry opens.
            if (previous) text.Cat("</UL>" + kCrLf);
            text.Cat(BranchEntry(*database->server, DatabasePageFileName(databaseID)));
        }
        previous = database;
        // This database's list is closed at the end of its loop pass.
        text.Cat(BranchEntry(database->name, DatabasePageFileName(databaseID)));

        for (const ContentsSection& section : kContentsSections) {
            if (!(project.*section.setting)) continue;
            const auto objects = groups.objects(section.itemType, databaseID);
            if (objects.empty()) continue;  // a kind without objects has no section
            text.Cat(BranchEntry(section.name, DatabasePageFileName(databaseID, section.suffix)));
            for (const HTMLHelpIndexItem* object : objects) {
                yield.step();
                text.Cat(entry(*object));
                // An object of a kind with a childKey always gets a nested list, even when no
                // columns match it.
                if (!section.childKey) continue;
                text.Cat("<UL>" + kCrLf);
                for (const HTMLHelpIndexItem* column :
                     groups.columns(section.childKey, (*object).*section.childKey)) {
                    yield.step();
                    text.Cat(entry(*column));
                }
                text.Cat("</UL>" + kCrLf);
            }
            text.Cat("</UL>" + kCrLf);
        }
        text.Cat("</UL>" + kCrLf);
    }
    // With no databases no server list was opened, so nothing is closed here.
    if (previous) text.Cat("</UL>" + kCrLf);  // the last server's list
    text.Cat(kSitemapEnd);
}

QString DocBuilderClass::GetHTMLHelpIndexFile() const {
    // Builds the whole index text in memory.
    return CollectedText([this](TextSink& text) { WriteHTMLHelpIndexFile(text); });
}

QString DocBuilderClass::GetHTMLHelpTableOfContentsFile() const {
    return CollectedText([this](TextSink& text) { WriteHTMLHelpTableOfContentsFile(text); });
}

}  // namespace quorvane
