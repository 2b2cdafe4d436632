// The stored procedures and functions of every database, sorted into two of everything: two
// list pages, one page per routine (its source for reading and for copying), two sections of
// the text report and of the RTF report, and an HTML Help index item per routine.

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
using catalogue::Routine;

const QString kCrLf = QStringLiteral("\r\n");

const KindSections::Kind kStoredProcedures{
    "STORED PROCEDURES", "Stored Procedures", "No stored procedures were found.",
    "Stored Procedures in Database ", "_StoredProcedures.htm"};
const KindSections::Kind kFunctions{"FUNCTIONS", "Functions", "No functions were found.",
                                    "Functions in Database ", "_Functions.htm"};

void WriteRoutinePage(DocBuilderClass& builder, const Database& database, const Routine& routine,
                      KindSections& sections) {
    const bool function = routine.kind == Routine::Kind::Function;
    const QString kind = function ? QStringLiteral("Function") : QStringLiteral("Stored Procedure");
    const QString pageFile =
        ObjectPageFileName(database.id, function ? "_Function_" : "_StoredProcedure_", routine.id);
    const QString qualifiedName = database.name + ".." + routine.name;
    Display& display = builder.reporter().display();

    CConCat page;
    page.Cat(DescriptionParagraph(routine.description));
    display.updateCurrentItem(qualifiedName);
    if (builder.MakeRTFFile()) {
        sections.rtf().Cat(
            RtfTitleRow(true, routine.name,
                        builder.UseRTFDescriptions() ? routine.description : QString()) +
            RtfHeadingRow({"Column Name", "Data Type", "Length", "Column Type"}));
    }
    builder.StoreHTMLHelpIndexContent(routine.name, kind, pageFile, {}, database.id, 0, 0);
    sections.add(pageFile, routine.name);

    page.Cat(DisplayedSource(builder, routine.text));
    page.Cat(CopyBlock("FormStoredProcedure", kind, routine.text));
    const QString title = kind + ' ' + qualifiedName;
    builder.CreatePage(title, builder.DocFolderPath(), pageFile, title, page.Text(), true);

    if (builder.MakeRTFFile())
        sections.rtf().Cat(RtfSourceRow(routine.text, builder.project().ColourCodeSource));
    IncrementProgress(display, 1);
}

}  // namespace

void CreateStoredProceduresListAndTablesPages(DocBuilderClass& builder) {
    bool first = true;
    for (const Database& database : builder.DocParse().databases) {
        // Both kinds are written whichever of them the project documents.
        KindSections procedures(kStoredProcedures, builder, database, first);
        KindSections functions(kFunctions, builder, database, first);
        first = false;
        for (const Routine* routine : catalogue::ByName(database.routines)) {
            WriteRoutinePage(builder, database, *routine,
                             routine->kind == Routine::Kind::Function ? functions : procedures);
        }
        const KindSections::Finished procedureSections = procedures.finish();
        const KindSections::Finished functionSections = functions.finish();
        // Each database's functions follow its stored procedures.
        AppendRtfReport(builder, procedureSections.rtf + functionSections.rtf);
        AppendTextReport(builder, database, procedureSections.text + functionSections.text);
    }
}

}  // namespace quorvane
