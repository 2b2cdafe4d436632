// The views of every database: a list page, one page per view (columns, its SQL for reading and
// for copying), the views sections of the text and RTF reports and the HTML Help index items of
// views and their columns.

#include "catalogue/orders.h"
#include "docbuilder/doc_builder_class.h"
#include "docbuilder/markup_escaping.h"
#include "docbuilder/object_page_parts.h"
#include "docbuilder/object_pages.h"
#include "docbuilder/output_names.h"
#include "support/cconcat.h"
#include "support/display.h"
#include "support/reporter.h"

namespace quorvane {

namespace {

using catalogue::Database;
using catalogue::View;

// Line end written after the HTML heading and after the RTF paragraph end.
const QString kCrLf = QStringLiteral("\r\n");

// Labels and list file suffix of the views sections, handed to KindSections for each database.
const KindSections::Kind kViews{
    "VIEWS", "Views", "No views were found.", "Views in Database ", "_Views.htm", true, true};

// Writes one view's page and feeds its list entry, HTML Help index items and RTF rows into the
// database's sections; called once per view, in name order.
void WriteViewPage(DocBuilderClass& builder, const Database& database, const View& view,
                   KindSections& sections) {
    const QString pageFile = ObjectPageFileName(database.id, "_View_", view.id);
    const QString qualifiedName = database.name + ".." + view.name;
    Display& display = builder.reporter().display();
    CConCat page;
    page.Cat(DescriptionParagraph(view.description));
    // The display names the view as database..view while its page is built; the column loop
    // narrows this to each column.
    display.updateCurrentItem(qualifiedName);
    sections.add(pageFile, view.name);
    // The view's own index item has no anchor; each column item below passes the column id, which
    // matches the anchor written in that column's name cell.
    builder.StoreHTMLHelpIndexContent(view.name, "View", pageFile, {}, database.id, 0, view.id);

    page.Cat(builder.GetHTMLTableOpener());
    page.Cat(builder.GetHTMLTableRowOpener());
    for (const char* heading : {"&nbsp;", "Column Name", "Type", "Length", "Nullable"})
        page.Cat(builder.GetHTMLTableHeaderCell(heading, false));
    page.Cat(builder.GetHTMLTableRowCloser());

    // RTF text collects in this database's sections and reaches the report only after finish: per
    // view a title row, a heading row and one row per column.
    CConCat& rtf = sections.rtf();
    if (builder.MakeRTFFile()) {
        // The description appears in the RTF title row only when RTF descriptions are enabled;
        // otherwise an empty text is passed.
        rtf.Cat(RtfTitleRow(false, view.name,
                            builder.UseRTFDescriptions() ? view.description : QString()) +
                RtfHeadingRow({"Column Name", "Type", "Length", "Nullable"}));
    }
    for (const catalogue::ViewColumn& column : view.columns) {
        display.updateCurrentItem(qualifiedName + '.' + column.name);
        builder.StoreHTMLHelpIndexContent(column.name, "Column", pageFile,
                                          QString::number(column.id), database.id, 0, view.id);
        const QString nullable = NullableText(column.nullable);
        page.Cat(builder.GetHTMLTableRowOpener());
        page.Cat(builder.GetHTMLTableBodyCell(
            column.primaryKey ? QStringLiteral("Primary Key") : QStringLiteral("&nbsp;"), false));
        page.Cat(builder.GetHTMLTableBodyCell(
            "<a name=\"" + QString::number(column.id) + "\">" + EscapeHTML(column.name) + "</a>",
            false));
        page.Cat(builder.GetHTMLTableBodyCell(EscapeHTML(column.type), false));
        page.Cat(builder.GetHTMLTableBodyCell(LengthCellHTML(column.length), false));
        page.Cat(builder.GetHTMLTableBodyCell(CellHTML(nullable), false));
        page.Cat(builder.GetHTMLTableRowCloser());
        if (builder.MakeRTFFile()) {
            // The RTF row leaves the key cell empty where the HTML row writes &nbsp;.
            rtf.Cat(RtfColumnRow(column.primaryKey ? QStringLiteral("Primary Key") : QString(),
                                 column.name, column.type, column.length, nullable));
        }
    }
    page.Cat(builder.GetHTMLTableCloser());

    page.Cat("<h2>View SQL</h2>" + kCrLf);
    page.Cat("<p>" + DisplayedSource(builder, view.text) + "</p>");
    page.Cat(CopyBlock("FormView", "View", view.text));
    // The view's SQL stays out of the RTF report.
    if (builder.MakeRTFFile()) rtf.Cat("\\pard\\par" + kCrLf);

    const QString title = "View " + qualifiedName;
    builder.CreatePage(title, builder.DocFolderPath(), pageFile, title, page.Text(), true);
    // Each view advances the progress bar by one, after its page is written.
    IncrementProgress(display, 1);
}

}  // namespace

void CreateViewsListAndTablesPages(DocBuilderClass& builder) {
    bool first = true;
    for (const Database& database : builder.DocParse().databases) {
        // Only the first database's sections are built with first set to true.
        KindSections sections(kViews, builder, database, first);
        first = false;
        for (const View* view : catalogue::ByName(database.views))
            WriteViewPage(builder, database, *view, sections);
        // finish yields the RTF and text parts, which are appended to their reports before the
        // next database starts.
        const KindSections::Finished finished = sections.finish();
        AppendRtfReport(builder, finished.rtf);
        AppendTextReport(builder, database, finished.text);
    }
}

}  // namespace quorvane
