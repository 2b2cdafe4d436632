#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "catalogue/parse.h"
#include "catalogue/parse_diff.h"
#include "datastore/project_settings.h"
#include "docbuilder/html_help_compiler.h"
#include "docbuilder/html_help_index.h"
#include "docbuilder/object_pages.h"
#include "platform/child_process.h"
#include "platform/text_file.h"

namespace quorvane {

class DataStoreAccess;
class DataStoreClass;
class FileRemover;
class GraphvizRenderer;
class HTMLHelpStagingFolder;
class Reporter;
struct ErrorContext;

// Turns one parse into documentation files in one output folder: the framed HTML site, a text
// report per database, the RTF report and the HTML Help project with its compiled help file.
// One instance serves one build: create it, give it the DataStore connection string, call
// BuildDocumentation once. access and project must outlive the instance.
//
// The build reads the parse from the DataStore once, into the catalogue model, and every page,
// report and help file is rendered from that model.
//
// Every file goes through CreatePage, CreateFile or AppendFile; every failure is reported through
// ReportError and the build goes on, so a build always runs to its completion line.
class DocBuilderClass {
  public:
    DocBuilderClass(DataStoreAccess& access, const ProjectSettings& project,
                    ObjectPageBuilders objectPages = DefaultObjectPageBuilders());
    ~DocBuilderClass();
    DocBuilderClass(const DocBuilderClass&) = delete;
    DocBuilderClass& operator=(const DocBuilderClass&) = delete;

    void SetDataStoreConnectionString(const QString& ConnectionString);

    // Where the summary page's creation date and time come from: the system clock unless set.
    using Clock = std::function<QDateTime()>;
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // Writes every output of the parse into FolderPath (which must exist), sizing and advancing
    // the progress bar and logging each step. The HTML pages are always written, so
    // BuildHTMLDocumentation changes nothing. Always true.
    bool BuildDocumentation(qint32 ParseID, const QString& FolderPath, bool BuildHTMLDocumentation,
                            bool BuildHTMLHelpDocumentation, bool BuildTextDocumentation,
                            bool BuildRTFDocumentation, bool UseDescriptionsInRTF,
                            bool ColourCodeSource);

    // Page and file output (page_output.cpp). HTML pages are written as ASCII with numeric
    // character references, RTF with \uN? escapes, everything else as UTF-8.

    // Wraps HTMLBody in the page skeleton and writes FolderName/FileName. The titles are plain
    // text and are escaped here; HTMLBody and the project's header and footer HTML are markup
    // and go in as they are. The file name is recorded in FilesCreated even when writing fails.
    void CreatePage(const QString& PageTitle, const QString& FolderName, const QString& FileName,
                    const QString& HTMLTitle, const QString& HTMLBody, bool AddBodyTags);
    // Creates or replaces FolderName/FileName holding FileBody.
    void CreateFile(const QString& FolderName, const QString& FileName, const QString& FileBody);
    // As above, for a body too long to hold whole: it is written as produce hands it over.
    void CreateFile(const QString& FolderName, const QString& FileName,
                    const TextProducer& produce);
    // Adds FileBody to the end of the existing file FolderName/FileName; a missing file is a
    // failure and is not created.
    void AppendFile(const QString& FolderName, const QString& FileName, const QString& FileBody);

    // Table markup (html_table_markup.cpp), the only producers of table markup in the pages.
    // Each returns one line ended by CR LF. Heading is markup and goes in unchanged; the
    // project's colours are escaped as attribute values.
    QString GetHTMLTableOpener() const;
    QString GetHTMLTableOpenerWithWidth(qint32 PercentageWidth) const;
    QString GetHTMLTableRowOpener() const;
    QString GetHTMLTableRowCloser() const;
    QString GetHTMLTableHeaderCell(const QString& Heading, bool NoWrap) const;
    QString GetHTMLTableBodyCell(const QString& Heading, bool NoWrap) const;
    QString GetHTMLTableCloser() const;

    // Site frame (site_frame.cpp, database_pages.cpp).
    // The frameset of Default.htm.
    QString GetDefaultPageHTML() const;
    // Who the navigation page is for: the site, which links the report files beside it, or the
    // HTML Help file, which holds none of them.
    enum class NavigationFor { Site, HelpFile };
    // The body of the navigation page Databases.htm. For the site it also creates the text
    // reports when the build makes them.
    QString GetDatabaseListPageHTML(NavigationFor target = NavigationFor::Site);
    // Writes Database_{DatabaseID}.htm for every database of the project and Introduction.htm.
    void CreateDatabasePages();

    // Changes (changes_page.cpp). The page exists when the documented parse has an earlier
    // parse in its project extracted without errors; it compares the newest such parse with
    // the documented one.
    // "Changes since {date and time of the earlier parse}": the page's title and the text of the
    // links to it.
    QString ChangesPageTitle() const;
    // The body of the changes page.
    QString GetChangesPageHTML() const;

    // Search (search_page.cpp): writes the search page Search.htm of the site with its script
    // and the index of the documented objects it searches.
    void CreateSearchPage();

    // Object counting (object_counting.cpp): the objects of the loaded parse that get a page of
    // their own.
    qint32 CountDatabaseSpecificObjects();
    qint32 CountServerSpecificObjects();

    // HTML Help (html_help_index.cpp, html_help_files.cpp).
    // Records one index item.
    void StoreHTMLHelpIndexContent(const QString& ItemName, const QString& ItemType,
                                   const QString& ItemFileName, const QString& ItemBookmark,
                                   qint32 ItemDatabaseID, qint32 ItemTableID, qint32 ItemViewID);
    QString GetHTMLHelpProjectFile() const;
    QString GetHTMLHelpIndexFile() const;
    QString GetHTMLHelpTableOfContentsFile() const;
    // The same texts handed over piece by piece: at 10,000 tables they run to tens of megabytes.
    void WriteHTMLHelpIndexFile(TextSink& text) const;
    void WriteHTMLHelpTableOfContentsFile(TextSink& text) const;

    // How long the HTML Help compiler may run; the default suits real compiles, a test gives a
    // short one.
    void SetHTMLHelpCompileTimeLimit(const HTMLHelpCompileTimeLimit& limit) {
        compileTimeLimit_ = limit;
    }

    // Runs program with arguments (no shell) in workingFolder, letting window events run while
    // it waits, and ends it, with every process it started, once timeLimit has passed. A
    // program that cannot be started is reported here; the caller judges the rest.
    ChildProcessResult ExecCmd(const QString& program, const QStringList& arguments,
                               const QString& workingFolder, std::chrono::milliseconds timeLimit);

    // What the page writers read and use.
    Reporter& reporter() const;
    // The settings of the project being documented: name, output options, colours, header and
    // footer HTML.
    const ProjectSettings& project() const { return project_; }
    // The parse being documented, as BuildDocumentation loaded it.
    const catalogue::Parse& DocParse() const { return DocParse_; }
    qint32 DocParseID() const { return DocParseID_; }
    const QString& DocFolderPath() const { return DocFolderPath_; }
    const QDateTime& DocParseDate() const { return DocParseDate_; }
    // What changed since the earlier parse; none when there is no earlier parse to compare with.
    const std::optional<catalogue::ParseDiff>& Changes() const { return Changes_; }
    const QStringList& FilesCreated() const { return FilesCreated_; }
    // The one renderer of the build's diagrams, started when the first is drawn.
    GraphvizRenderer& DiagramRenderer();
    // Removes the previous files of the pages the build replaces, started with the first.
    FileRemover& PreviousFiles();
    const std::vector<HTMLHelpIndexItem>& HTMLHelpIndexContents() const {
        return HTMLHelpIndexContents_;
    }
    bool MakeRTFFile() const { return MakeRTFFile_; }
    bool MakeTextFile() const { return MakeTextFile_; }
    bool MakeHTMLHelp() const { return MakeHTMLHelp_; }
    bool UseColourCoding() const { return UseColourCoding_; }
    bool UseRTFDescriptions() const { return UseRTFDescriptions_; }

  private:
    // The page skeleton around HTMLBody, as CreatePage writes it.
    QString PageHTML(const QString& PageTitle, const QString& HTMLTitle, const QString& HTMLBody,
                     bool AddBodyTags) const;
    void status(const QString& text);
    void statusAndLog(const QString& text);
    void log(const QString& text);
    DataStoreClass& DataStore();
    // Loads the documented parse and, when there is an earlier parse to compare it with, that
    // one too, and compares them.
    void loadParses(const ErrorContext& where);
    void buildObjectPages();
    void buildHTMLHelp(qint32 helpShare, qint32 compileShare);
    void compileHTMLHelp(qint32 step, qint32 compileShare);
    // Fills the compiler's folder: the pages, with the navigation page in its help file version,
    // and the project, index and contents files. Empty, or what failed.
    QString stageHTMLHelp(const HTMLHelpStagingFolder& staging, const QString& projectFile);

    DataStoreAccess& access_;
    const ProjectSettings& project_;
    ObjectPageBuilders objectPages_;
    HTMLHelpCompileTimeLimit compileTimeLimit_;
    Clock clock_ = [] { return QDateTime::currentDateTime(); };

    QString DatabaseStoreConnectionString_;
    std::unique_ptr<DataStoreClass> DataStore_;
    qint32 DocParseID_ = 0;
    QString DocFolderPath_;
    QStringList FilesCreated_;
    std::vector<HTMLHelpIndexItem> HTMLHelpIndexContents_;
    bool MakeRTFFile_ = false;
    bool MakeTextFile_ = false;
    bool MakeHTMLHelp_ = false;
    bool UseColourCoding_ = false;
    bool UseRTFDescriptions_ = false;
    QDateTime DocParseDate_;
    catalogue::Parse DocParse_;
    std::optional<catalogue::ParseDiff> Changes_;
    std::unique_ptr<GraphvizRenderer> DiagramRenderer_;
    std::unique_ptr<FileRemover> PreviousFiles_;  // the files of the previous site, replaced
};

}  // namespace quorvane
