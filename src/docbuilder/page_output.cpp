// Page and file output: every file a build writes passes through here.

#include "docbuilder/doc_builder_class.h"
#include "docbuilder/markup_escaping.h"
#include "platform/text_file.h"
#include "support/cconcat.h"
#include "support/display.h"
#include "support/log_file.h"
#include "support/product.h"
#include "support/report_error.h"
#include "support/reporter.h"
#include "support/visible_text.h"

namespace quorvane {

namespace {

// Every line a page or log entry writes ends with CR LF, whatever platform the build runs on.
const QString kCrLf = QStringLiteral("\r\n");
// The parameter list that ReportError is given for CreateFile and AppendFile. The values passed
// beside it always show the body as "N/A", so a large file body never goes into an error report.
const QString kFileArguments =
    QStringLiteral("FolderName As String, FileName As String, FileBody As String");

// Pages and the HTML Help sitemaps are HTML: ASCII with numeric character references. The RTF
// report escapes the same way in its own syntax; text reports and the help project are UTF-8.
TextEncoding EncodingForFile(const QString& fileName) {
    // The extension is matched after lowercasing, so "Index.HTM" or "TOC.HHC" gets HtmlAscii just
    // as "index.htm" does. Any extension not listed here, including none, falls through to UTF-8.
    const QString lower = fileName.toLower();
    if (lower.endsWith(".htm") || lower.endsWith(".hhc") || lower.endsWith(".hhk"))
        return TextEncoding::HtmlAscii;
    if (lower.endsWith(".rtf")) return TextEncoding::RtfAscii;
    return TextEncoding::Utf8;
}

}  // namespace

// Assembles a whole page in one CConCat, line by line. PageTitle and HTMLTitle are escaped, but
// HTMLBody and the project's header and footer HTML go in unescaped, so callers must pass markup
// that is already escaped. The header is always placed in the head. With AddBodyTags false, the
// body tags, the h1 and the footer are all left out, so HTMLBody must supply its own.
QString DocBuilderClass::PageHTML(const QString& PageTitle, const QString& HTMLTitle,
                                  const QString& HTMLBody, bool AddBodyTags) const {
    const ProjectSettings& project = project_;
    CConCat page;
    page.Cat("<html>" + kCrLf);
    page.Cat("<head>" + kCrLf);
    page.Cat("<title>" + EscapeHTML(PageTitle) + "</title>" + kCrLf);
    if (!project.ReportHeaderHTML.isEmpty()) page.Cat(project.ReportHeaderHTML + kCrLf);
    page.Cat("</head>" + kCrLf);
    if (AddBodyTags) {
        page.Cat("<body>" + kCrLf);
        page.Cat("<h1>" + EscapeHTML(HTMLTitle) + "</h1>" + kCrLf);
    }
    page.Cat(HTMLBody + kCrLf);
    if (AddBodyTags) {
        if (!project.ReportFooterHTML.isEmpty()) page.Cat(project.ReportFooterHTML + kCrLf);
        page.Cat("</body>" + kCrLf);
    }
    page.Cat("</html>" + kCrLf);
    return page.Text();
}

void DocBuilderClass::CreatePage(const QString& PageTitle, const QString& FolderName,
                                 const QString& FileName, const QString& HTMLTitle,
                                 const QString& HTMLBody, bool AddBodyTags) {
    AppendToCurrentLog(
        reporter(),
        "Creating file " +
            VisibleControlCharacters(FolderName + "/" + FileName + " (" + HTMLTitle + ")") + kCrLf);
    // Only the file name is recorded, without its folder. It is appended before the write, so a
    // page whose write fails is still listed.
    FilesCreated_.append(FileName);

    // The whole page is built before the write. A failure is only reported and logged, and the
    // build goes on with the next page.
    if (const auto error = RegenerateTextFile(
            FolderName + "/" + FileName, PageHTML(PageTitle, HTMLTitle, HTMLBody, AddBodyTags),
            EncodingForFile(FileName), PreviousFiles(), RepaintCallback(reporter().display()))) {
        // The HTML body is shown as "N/A" in the report, which keeps a large page out of the error
        // details.
        ReportError(reporter(), error->number, error->description,
                    {"DocBuilderClass", "CreatePage",
                     "PageTitle As String, FolderName As String, FileName As String, "
                     "HTMLTitle As String, HTMLBody As String, AddBodyTags As Boolean",
                     PageTitle + ", " + FolderName + ", " + FileName + ", " + HTMLTitle +
                         ", N/A, " + (AddBodyTags ? "True" : "False"),
                     ""});
    }
}

// Wraps the string in a producer so both overloads share one write path. Neither overload logs the
// file or records it in FilesCreated_, which CreatePage does.
void DocBuilderClass::CreateFile(const QString& FolderName, const QString& FileName,
                                 const QString& FileBody) {
    CreateFile(FolderName, FileName, [&FileBody](TextSink& body) { body.Cat(FileBody); });
}

void DocBuilderClass::CreateFile(const QString& FolderName, const QString& FileName,
                                 const TextProducer& produce) {
    const QString path = FolderName + "/" + FileName;
    const auto error = RegenerateTextFile(path, produce, EncodingForFile(FileName), PreviousFiles(),
                                          RepaintCallback(reporter().display()));
    // On failure the error is reported three ways: through ReportError, on the display's status
    // line, and as a log entry. The log entry carries the error number and description, with
    // control characters made visible.
    if (!error) return;
    ReportError(reporter(), error->number, error->description,
                {"DocBuilderClass", "CreateFile", kFileArguments,
                 FolderName + ", " + FileName + ", N/A", "Creating File"});
    reporter().display().updateStatus("Problem creating file " + path);
    AppendToCurrentLog(
        reporter(), "ERROR: Problem creating the file: " + VisibleControlCharacters(path) + kCrLf +
                        "\tDetails: (" + QString::number(error->number) + ") " +
                        VisibleControlCharacters(error->description) + kCrLf);
}

// Adds to an existing file through WriteTextFile in AppendExisting mode, rather than through
// RegenerateTextFile with PreviousFiles(). The same extension rule picks the encoding. On failure
// it reports and logs like CreateFile, but it leaves the status line unchanged.
void DocBuilderClass::AppendFile(const QString& FolderName, const QString& FileName,
                                 const QString& FileBody) {
    const QString path = FolderName + "/" + FileName;
    const auto error =
        WriteTextFile(path, FileBody, WriteMode::AppendExisting, EncodingForFile(FileName), false,
                      RepaintCallback(reporter().display()));
    if (!error) return;
    ReportError(reporter(), error->number, error->description,
                {"DocBuilderClass", "AppendFile", kFileArguments,
                 FolderName + ", " + FileName + ", N/A", "Appending to File"});
    AppendToCurrentLog(
        reporter(), "ERROR: Problem appending the file: " + VisibleControlCharacters(path) + kCrLf +
                        "\tDetails: (" + QString::number(error->number) + ") " +
                        VisibleControlCharacters(error->description) + kCrLf);
}

}  // namespace quorvane
