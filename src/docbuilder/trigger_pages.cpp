// The triggers of every database: a list page, one page per trigger (its table, the events
// that fire it, its SQL for reading and for copying), the triggers section of the text report
// and an HTML Help index item per trigger. Triggers have no part in the RTF report, and their
// pages do not advance the progress bar.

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

const QString kCrLf = QStringLiteral("\r\n");

const KindSections::Kind kTriggers{
    "TRIGGERS",      "Triggers", "No triggers were found.", "Triggers in Database ",
    "_Triggers.htm", false};

void WriteTriggerPage(DocBuilderClass& builder, const Database& database,
                      const catalogue::TableTrigger& entry, KindSections& sections) {
    const catalogue::Trigger& trigger = *entry.trigger;
    const QString pageFile = ObjectPageFileName(database.id, "_Trigger_", trigger.id);
    const QString qualifiedName = database.name + ".." + trigger.name;
    builder.reporter().display().updateCurrentItem(qualifiedName);

    CConCat page;
    page.Cat(DescriptionParagraph(trigger.description));
    builder.StoreHTMLHelpIndexContent(trigger.name, "Trigger", pageFile, {}, database.id, 0, 0);

    page.Cat(builder.GetHTMLTableOpener());
    page.Cat(builder.GetHTMLTableRowOpener());
    for (const char* heading : {"&nbsp;", "On Table", "For"})
        page.Cat(builder.GetHTMLTableHeaderCell(heading, false));
    page.Cat(builder.GetHTMLTableRowCloser());
    page.Cat(builder.GetHTMLTableRowOpener());
    page.Cat(builder.GetHTMLTableBodyCell("&nbsp;", false));
    page.Cat(builder.GetHTMLTableBodyCell(
        "<a href=\"" + ObjectPageFileName(database.id, "_Table_", entry.table->id) + "\">" +
            EscapeHTML(entry.table->name) + "</a>",
        false));
    page.Cat(builder.GetHTMLTableBodyCell(TriggerEventsText(trigger), false));
    page.Cat(builder.GetHTMLTableRowCloser());
    page.Cat(builder.GetHTMLTableCloser());
    sections.add(pageFile, trigger.name);

    page.Cat("<h2>Trigger SQL</h2>" + kCrLf);
    page.Cat(DisplayedSource(builder, trigger.text));
    page.Cat(CopyBlock("FormView", "Trigger", trigger.text));
    const QString title = "Trigger " + qualifiedName;
    builder.CreatePage(title, builder.DocFolderPath(), pageFile, title, page.Text(), true);
    // No progress for a trigger, but the window repaints: a database can have thousands.
    builder.reporter().display().processEvents();
}

}  // namespace

void CreateTriggersListAndTablesPages(DocBuilderClass& builder) {
    for (const Database& database : builder.DocParse().databases) {
        KindSections sections(kTriggers, builder, database, true);
        for (const catalogue::TableTrigger& entry : catalogue::TriggersByName(database))
            WriteTriggerPage(builder, database, entry, sections);
        AppendTextReport(builder, database, sections.finish().text);
    }
}

}  // namespace quorvane
