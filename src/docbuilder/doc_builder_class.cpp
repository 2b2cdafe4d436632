// The build driver: the order in which a build writes its outputs, its status and log lines and
// its progress bar.

#include "docbuilder/doc_builder_class.h"

#include <QFile>
#include <QFileInfo>
#include <functional>

#include "datastore/datastore_access.h"
#include "datastore/datastore_class.h"
#include "datastore/parse_history.h"
#include "datastore/parse_loader.h"
#include "docbuilder/html_help_compiler.h"
#include "docbuilder/html_help_staging.h"
#include "docbuilder/output_names.h"
#include "docbuilder/progress_plan.h"
#include "docbuilder/rtf_report.h"
#include "platform/file_remover.h"
#include "platform/graphviz_render.h"
#include "platform/yielding_call.h"
#include "support/display.h"
#include "support/log_file.h"
#include "support/product.h"
#include "support/report_error.h"
#include "support/reporter.h"
#include "support/visible_text.h"

namespace quorvane {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString TrueFalse(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

DocBuilderClass::DocBuilderClass(DataStoreAccess& access, const ProjectSettings& project,
                                 ObjectPageBuilders objectPages)
    : access_(access), project_(project), objectPages_(std::move(objectPages)) {}

Reporter& DocBuilderClass::reporter() const { return access_.reporter(); }

// The loaded parse, the comparison and the help index of thousands of tables are millions of
// strings: the window repaints while they are freed.
DocBuilderClass::~DocBuilderClass() {
    DestroyWhileWaiting(std::make_tuple(std::move(DocParse_), std::move(Changes_),
                                        std::move(HTMLHelpIndexContents_), std::move(FilesCreated_),
                                        std::move(PreviousFiles_)),
                        RepaintCallback(reporter().display()));
}

void DocBuilderClass::SetDataStoreConnectionString(const QString& ConnectionString) {
    DatabaseStoreConnectionString_ = ConnectionString;
    if (DataStore_) DataStore_->SetConnectionString(ConnectionString);
}

DataStoreClass& DocBuilderClass::DataStore() {
    if (!DataStore_) {
        DataStore_ = std::make_unique<DataStoreClass>(access_);
        DataStore_->SetConnectionString(DatabaseStoreConnectionString_);
    }
    return *DataStore_;
}

GraphvizRenderer& DocBuilderClass::DiagramRenderer() {
    if (!DiagramRenderer_) DiagramRenderer_ = std::make_unique<GraphvizRenderer>();
    return *DiagramRenderer_;
}

FileRemover& DocBuilderClass::PreviousFiles() {
    if (!PreviousFiles_) PreviousFiles_ = std::make_unique<FileRemover>();
    return *PreviousFiles_;
}

void DocBuilderClass::status(const QString& text) { reporter().display().updateStatus(text); }

// Lines here carry the names of the project and its objects: none of them may end its line.
void DocBuilderClass::log(const QString& text) {
    AppendToCurrentLog(reporter(), VisibleControlCharacters(text) + kCrLf);
}

void DocBuilderClass::statusAndLog(const QString& text) {
    status(text);
    log(text);
}

bool DocBuilderClass::BuildDocumentation(qint32 ParseID, const QString& FolderPath,
                                         bool BuildHTMLDocumentation,
                                         bool BuildHTMLHelpDocumentation,
                                         bool BuildTextDocumentation, bool BuildRTFDocumentation,
                                         bool UseDescriptionsInRTF, bool ColourCodeSource) {
    // BuildHTMLDocumentation is only reported: the pages are the documentation, always written.
    const ErrorContext where{
        "DocBuilderClass", "BuildDocumentation",
        "ParseID As Long, FolderPath As String, BuildHTMLDocumentation As Boolean, "
        "BuildHTMLHelpDocumentation As Boolean, BuildTextDocumentation As Boolean, "
        "BuildRTFDocumentation As Boolean, ColourCodeSource As Boolean",
        QString::number(ParseID) + ", \"" + FolderPath + "\", " +
            TrueFalse(BuildHTMLDocumentation) + ", " + TrueFalse(BuildHTMLHelpDocumentation) +
            ", " + TrueFalse(BuildTextDocumentation) + ", " + TrueFalse(BuildRTFDocumentation) +
            ", " + TrueFalse(ColourCodeSource),
        ""};
    const ProjectSettings& project = project_;
    Display& display = reporter().display();

    DocParseID_ = ParseID;
    DocFolderPath_ = FolderPath;
    // A build stopped part-way leaves hidden files beside the pages, and perhaps the help
    // compiler's folder: they go with the previous site's files.
    const QDateTime started = QDateTime::currentDateTime();
    for (const QString& leftover : InterruptedRegenerationFiles(DocFolderPath_, started))
        PreviousFiles().remove(leftover);
    HTMLHelpStagingFolder::RemoveInterrupted(DocFolderPath_, started, RepaintCallback(display));
    MakeRTFFile_ = BuildRTFDocumentation;
    UseRTFDescriptions_ = UseDescriptionsInRTF;
    MakeTextFile_ = BuildTextDocumentation;
    MakeHTMLHelp_ = BuildHTMLHelpDocumentation;
    UseColourCoding_ = ColourCodeSource;
    loadParses(where);

    const ProgressPlan plan =
        PlanProgress(CountDatabaseSpecificObjects() + CountServerSpecificObjects(), MakeHTMLHelp_);
    display.setProgressValue(0);
    if (plan.total > 0) display.setProgressMaximum(plan.maximum());

    statusAndLog("Building documentation for project " + project.ProjectName);
    display.updateCurrentItem({});

    const QString rtfFile = ProjectFileName(project.ProjectName, ".rtf");
    if (MakeRTFFile_) CreateFile(DocFolderPath_, rtfFile, RtfReportOpening(project.ProjectName));

    CreatePage("Documentation", DocFolderPath_, "Default.htm", "Database Documentation",
               GetDefaultPageHTML(), false);
    CreatePage("Databases", DocFolderPath_, "Databases.htm", "Databases", GetDatabaseListPageHTML(),
               true);
    statusAndLog("Building databases documentation");
    CreateDatabasePages();
    if (Changes_) {
        statusAndLog("Building changes documentation");
        const QString title = ChangesPageTitle();
        CreatePage(title, DocFolderPath_, ChangesPageFileName(), title, GetChangesPageHTML(), true);
    }
    buildObjectPages();
    log("Building of indexes documentation skipped due to project settings");
    statusAndLog("Building search page");
    CreateSearchPage();
    display.updateCurrentItem({});

    if (MakeRTFFile_) AppendFile(DocFolderPath_, rtfFile, RtfReportClosing());
    if (MakeHTMLHelp_) buildHTMLHelp(plan.step, plan.compileShare);
    // The library's context goes with the build that drew with it.
    DiagramRenderer_.reset();
    // The files of the previous site are removed while the build writes its own; what is left
    // is waited for here, so that no file of the build is being removed once it has ended.
    DestroyWhileWaiting(std::move(PreviousFiles_), RepaintCallback(display));

    log("**Documentation generation completed for project '" + project.ProjectName + "'**");
    return true;
}

void DocBuilderClass::loadParses(const ErrorContext& where) {
    const qint32 earlierParseID = NewestCleanParseBefore(
        ReadSiblingParses(reporter(), DataStore(), DocParseID_, where), DocParseID_);
    // Columns, keys and parameters appear on the objects' own pages only: without object page
    // writers the build reads the objects alone, unless a comparison needs them.
    const bool everything = objectPages_.writesAny() || earlierParseID != 0;
    DocParse_ = LoadParse(reporter(), DataStore(), DocParseID_, where,
                          everything ? ParseDepth::Everything : ParseDepth::Objects);
    // A date that cannot be read (reported by the loader) leaves the previous one in place.
    if (DocParse_.date.isValid()) DocParseDate_ = DocParse_.date;
    Changes_.reset();
    if (earlierParseID != 0) {
        catalogue::Parse earlier = LoadParse(reporter(), DataStore(), earlierParseID, where);
        // Comparing two parses of 10,000 tables takes most of a second, and freeing one a tenth:
        // the window repaints meanwhile. Nothing else reads or changes the parses until then.
        const std::function<void()> repaint = RepaintCallback(reporter().display());
        Changes_ =
            CallWhileWaiting([&] { return catalogue::CompareParses(earlier, DocParse_); }, repaint);
        DestroyWhileWaiting(std::move(earlier), repaint);
    }
}

void DocBuilderClass::buildObjectPages() {
    const ProjectSettings& project = project_;
    const auto run = [this](const std::function<void(DocBuilderClass&)>& writer) {
        if (writer) writer(*this);
    };
    if (project.DocumentTables) {
        statusAndLog("Building tables documentation");
        run(objectPages_.CreateTablesListAndTablesPages);
        if (project.DocumentDiagrams) {
            statusAndLog("Building diagrams documentation");
            run(objectPages_.CreateDiagramsPages);
        }
    }
    if (project.DocumentViews) {
        statusAndLog("Building views documentation");
        run(objectPages_.CreateViewsListAndTablesPages);
    }
    if (project.DocumentStoredProcedures || project.DocumentFunctions) {
        statusAndLog("Building stored procedure documentation");
        run(objectPages_.CreateStoredProceduresListAndTablesPages);
    } else {
        log("Building of stored procedure documentation skipped due to project settings");
    }
    if (project.DocumentTriggers) {
        statusAndLog("Building triggers documentation");
        run(objectPages_.CreateTriggersListAndTablesPages);
    } else {
        log("Building of triggers documentation skipped due to project settings");
    }
    if (project.DocumentEvents) {
        statusAndLog("Building events documentation");
        run(objectPages_.CreateEventsListAndEventPages);
    } else {
        log("Building of events documentation skipped due to project settings");
    }
}

void DocBuilderClass::buildHTMLHelp(qint32 step, qint32 compileShare) {
    Display& display = reporter().display();
    const QString& projectName = project_.ProjectName;
    statusAndLog("Building project HTML Help documentation");
    IncrementProgress(display, step);

    struct HelpFile {
        QString kind;
        QString name;
        TextProducer text;
    };
    const HelpFile files[] = {
        {"project file ", ProjectFileName(projectName, ".hhp"),
         [this](TextSink& text) { text.Cat(GetHTMLHelpProjectFile()); }},
        {"index file ", ProjectFileName(projectName, ".hhk"),
         [this](TextSink& text) { WriteHTMLHelpIndexFile(text); }},
        {"table of contents file ", ProjectFileName(projectName, ".hhc"),
         [this](TextSink& text) { WriteHTMLHelpTableOfContentsFile(text); }},
    };
    for (const HelpFile& file : files) {
        statusAndLog("Building content for HTML Help " + file.kind + file.name);
        CreateFile(DocFolderPath_, file.name, file.text);
        IncrementProgress(display, step);
    }
    compileHTMLHelp(step, compileShare);
}

void DocBuilderClass::compileHTMLHelp(qint32 step, qint32 compileShare) {
    Display& display = reporter().display();
    const QString& projectName = project_.ProjectName;
    const QString projectFile = ProjectFileName(projectName, ".hhp");
    const QString chmFile = ProjectFileName(projectName, ".chm");
    const QString chmPath = DocFolderPath_ + '/' + chmFile;
    const ErrorContext where{"DocBuilderClass", "BuildDocumentation", "", "",
                             "Compiling HTML Help"};

    status("Compiling project HTML Help documentation");
    // A help file left by an earlier build must not pass for this build's.
    QFile::remove(chmPath);
    HTMLHelpStagingFolder staging(DocFolderPath_);
    const QString failedStaging = stageHTMLHelp(staging, projectFile);
    const HTMLHelpCompilerCommand command =
        FindHTMLHelpCompiler(reporter().programFolder(), staging.path() + '/' + projectFile);
    log("Compiling project HTML Help documentation. Command used: " + command.CommandLine());
    IncrementProgress(display, step);

    // The check and the clean-up after the compile take seconds for a site of thousands of
    // pages: the window repaints meanwhile.
    const std::function<void()> whileWaiting = RepaintCallback(display);

    if (!failedStaging.isEmpty()) {
        ReportError(reporter(), -1, failedStaging, where);
    } else if (command.program.isEmpty()) {
        ReportError(reporter(), -1,
                    "No HTML Help compiler was found: neither an executable hhc in " +
                        reporter().programFolder() + " nor chmcmd on the PATH",
                    where);
    } else {
        const std::chrono::milliseconds timeLimit = compileTimeLimit_.For(FilesCreated_.size());
        const ChildProcessResult run =
            ExecCmd(command.program, command.arguments, staging.path(), timeLimit);
        // The compiler's own log file is named in the project file; chmcmd does not write it.
        const QString logFile = ProjectFileName(projectName, "_HTMLHelpLog.txt");
        CreateFile(DocFolderPath_, logFile, QString::fromUtf8(run.output));
        QString failure;
        if (run.timedOut) {
            // Whatever it wrote before it was ended is not a help file; it goes with the folder.
            failure = "it was ended after running for " + DurationText(timeLimit);
        } else if (run.exitCode != 0 || QFileInfo(staging.path() + '/' + chmFile).size() <= 0) {
            // A compiler that says it failed has failed; but chmcmd also exits 0 when it fails,
            // so a help file must be there, not empty, and readable to the last page.
            failure = "exit code " + QString::number(run.exitCode);
        } else if (const QString problem = CompiledHelpFileProblem(staging.path() + '/' + chmFile,
                                                                   FilesCreated_, whileWaiting);
                   !problem.isEmpty()) {
            failure = "exit code " + QString::number(run.exitCode) + ", " + problem;
        } else if (!staging.moveOut(chmFile)) {
            failure = "exit code " + QString::number(run.exitCode) + ", it could not be moved";
        }
        if (!failure.isEmpty()) {
            ReportError(reporter(), run.exitCode,
                        "The HTML Help compiler did not produce " + chmPath + " (" + failure +
                            "; see " + logFile + ")",
                        where);
        }
    }
    staging.remove(whileWaiting);
    IncrementProgress(display, compileShare);
}

QString DocBuilderClass::stageHTMLHelp(const HTMLHelpStagingFolder& staging,
                                       const QString& projectFile) {
    if (staging.path().isEmpty())
        return "Cannot make a folder for the HTML Help compiler: " + staging.errorText();
    const QString& projectName = project_.ProjectName;
    const QString navigationPage = QStringLiteral("Databases.htm");
    QStringList files = FilesCreated_;
    files << projectFile << ProjectFileName(projectName, ".hhk")
          << ProjectFileName(projectName, ".hhc");
    // Tens of thousands of links for a large schema: the window repaints meanwhile.
    PeriodicYield yield(reporter().display());
    for (const QString& file : std::as_const(files)) {
        yield.step();
        if (file == navigationPage) continue;
        if (!staging.linkFile(file))
            return "Cannot show " + file + " to the HTML Help compiler in " + staging.path();
    }
    CreateFile(
        staging.path(), navigationPage,
        PageHTML("Databases", "Databases", GetDatabaseListPageHTML(NavigationFor::HelpFile), true));
    return {};
}

ChildProcessResult DocBuilderClass::ExecCmd(const QString& program, const QStringList& arguments,
                                            const QString& workingFolder,
                                            std::chrono::milliseconds timeLimit) {
    Display& display = reporter().display();
    const ChildProcessResult result = RunChildProcess(
        program, arguments, workingFolder, {timeLimit, [&display] { display.processEvents(); }});
    if (!result.started) {
        ReportError(reporter(), -1, "Cannot start " + program + ": " + result.errorText,
                    {"DocBuilderClass", "ExecCmd", "Program As String, Arguments As String",
                     program + ", " + arguments.join(' '), "Running Command"});
    }
    return result;
}

}  // namespace quorvane
