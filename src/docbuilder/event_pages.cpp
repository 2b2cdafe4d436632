// The scheduled events of every database that has any: a list page, one page per event (its
// schedule, status and body for reading and for copying), the events sections of the text and
// RTF reports and an HTML Help index item per event. Few databases have events: one without
// them gets none of these, as the navigation gets no link for it.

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
using catalogue::Event;

const QString kCrLf = QStringLiteral("\r\n");

const KindSections::Kind kEvents{
    "EVENTS", "Events", "No events were found.", "Events in Database ", "_Events.htm", true, true};

void WriteEventPage(DocBuilderClass& builder, const Database& database, const Event& event,
                    KindSections& sections) {
    const QString pageFile = ObjectPageFileName(database.id, "_Event_", event.id);
    const QString qualifiedName = database.name + ".." + event.name;
    Display& display = builder.reporter().display();
    display.updateCurrentItem(qualifiedName);

    CConCat page;
    page.Cat(DescriptionParagraph(event.comment));
    builder.StoreHTMLHelpIndexContent(event.name, "Event", pageFile, {}, database.id, 0, 0);
    sections.add(pageFile, event.name);

    const QString cells[] = {event.schedule, event.status, event.onCompletion, event.definer};
    page.Cat(builder.GetHTMLTableOpener());
    page.Cat(builder.GetHTMLTableRowOpener());
    for (const char* heading : {"&nbsp;", "Schedule", "Status", "On Completion", "Definer"})
        page.Cat(builder.GetHTMLTableHeaderCell(heading, false));
    page.Cat(builder.GetHTMLTableRowCloser());
    page.Cat(builder.GetHTMLTableRowOpener());
    page.Cat(builder.GetHTMLTableBodyCell("&nbsp;", false));
    for (const QString& cell : cells)
        page.Cat(builder.GetHTMLTableBodyCell(CellHTML(EscapeHTML(cell)), false));
    page.Cat(builder.GetHTMLTableRowCloser());
    page.Cat(builder.GetHTMLTableCloser());

    page.Cat("<h2>Event SQL</h2>" + kCrLf);
    page.Cat(DisplayedSource(builder, event.text));
    page.Cat(CopyBlock("FormEvent", "Event", event.text));
    const QString title = "Event " + qualifiedName;
    builder.CreatePage(title, builder.DocFolderPath(), pageFile, title, page.Text(), true);

    if (builder.MakeRTFFile()) {
        sections.rtf().Cat(RtfTitleRow(true, event.name,
                                       builder.UseRTFDescriptions() ? event.comment : QString()) +
                           RtfHeadingRow({"Schedule", "Status", "On Completion", "Definer"}) +
                           RtfTextRow(cells) +
                           RtfSourceRow(event.text, builder.project().ColourCodeSource));
    }
    IncrementProgress(display, 1);
}

}  // namespace

void CreateEventsListAndEventPages(DocBuilderClass& builder) {
    bool first = true;
    for (const Database& database : builder.DocParse().databases) {
        if (database.events.empty()) continue;
        KindSections sections(kEvents, builder, database, first);
        first = false;
        for (const Event* event : catalogue::ByName(database.events))
            WriteEventPage(builder, database, *event, sections);
        const KindSections::Finished finished = sections.finish();
        AppendRtfReport(builder, finished.rtf);
        AppendTextReport(builder, database, finished.text);
    }
}

}  // namespace quorvane
