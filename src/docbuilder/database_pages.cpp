// One page per database listing its documented objects, and the summary page Introduction.htm.

#include "catalogue/orders.h"
#include "docbuilder/date_text.h"
#include "docbuilder/doc_builder_class.h"
#include "docbuilder/markup_escaping.h"
#include "docbuilder/output_names.h"
#include "support/cconcat.h"
#include "support/product.h"

namespace quorvane {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// One kind's section of a database page and its line in the summary.
struct SectionKind {
    const char* heading;
    // Passed to ObjectPageFileName with the database and object IDs to name each linked object's
    // page.
    const char* infix;
    // Begins the kind's line on the summary page, followed by its count.
    const char* countLabel;
    // Passed to DatabasePageFileName to name the page listing this kind; the summary links to it
    // only when the count is above zero.
    const char* listSuffix;
    const char* plural;
    // Shown on the database page in place of the links when no object of the kind was added.
    const char* noneSentence;
};

const SectionKind kTables{"<h2>Tables</h2>", "_Table_", "Number of Tables: ",
                          "_Tables.htm",     "Tables",  "No tables were found."};
const SectionKind kViews{
    "<h2>Views</h2>", "_View_", "Number of Views: ", "_Views.htm", "Views", "No views were found."};
const SectionKind kStoredProcedures{
    "<h2>Stored Procedures</h2>", "_StoredProcedure_", "Number of Stored Procedures: ",
    "_StoredProcedures.htm",      "Stored Procedures", "No stored procedures were found."};
const SectionKind kFunctions{"<h2>Functions</h2>", "_Function_", "Number of Functions: ",
                             "_Functions.htm",     "Functions",  "No functions were found."};
const SectionKind kTriggers{"<h2>Triggers</h2>", "_Trigger_", "Number of Triggers: ",
                            "_Triggers.htm",     "Triggers",  "No triggers were found."};
const SectionKind kEvents{"<h2>Events</h2>", "_Event_", "Number of Events: ",
                          "_Events.htm",     "Events",  "No events were found."};

// Gathers the links of one kind's section while its rows are read.
class Section {
  public:
    Section(const SectionKind& kind, qint32 databaseID) : kind_(kind), databaseID_(databaseID) {}

    // Each call appends one link that opens in the mainFrame frame, in call order, and counts it.
    // The name is escaped; the file name is not.
    void add(qint32 objectID, const QString& name) {
        links_ += "<a href=\"" + ObjectPageFileName(databaseID_, kind_.infix, objectID) +
                  "\" target=\"mainFrame\">" + kCrLf;
        links_ += EscapeHTML(name) + "</a><br>" + kCrLf;
        ++count_;
    }

    // Adds the summary line and the page section.
    void finish(CConCat& summary, CConCat& page) const {
        // Writes to both outputs at once, so the order of finish calls in CreateDatabasePages sets
        // the order of sections on the page and of lines in the summary. With 3 tables in database
        // 7, the summary gets "Number of Tables: 3 [ View Tables ]", linking to the page that
        // DatabasePageFileName(7, "_Tables.htm") names.
        QString section = QString::fromLatin1(kind_.heading) + kCrLf;
        if (count_ > 0) {
            summary.Cat(kind_.countLabel + QString::number(count_) + " [ <a href=\"" +
                        DatabasePageFileName(databaseID_, kind_.listSuffix) + "\">View " +
                        kind_.plural + "</a> ]<br>" + kCrLf);
            section += links_;
        } else {
            // With no objects, the summary line has no list link and the page shows noneSentence
            // after the heading.
            summary.Cat(kind_.countLabel + QStringLiteral("0<br>") + kCrLf);
            section += QString::fromLatin1(kind_.noneSentence);
        }
        page.Cat(section);
    }

  private:
    // A reference, not a copy: the SectionKind must outlive the Section, as the file-scope
    // constants do.
    const SectionKind& kind_;
    qint32 databaseID_;
    QString links_;
    qint32 count_ = 0;
};

}  // namespace

// Builds one page per database in DocParse_ while collecting the summary, then writes the summary
// as Introduction.htm last, once every database has added its lines.
void DocBuilderClass::CreateDatabasePages() {
    const ProjectSettings& project = project_;
    CConCat summary;
    summary.Cat("<h2>Database Documentation Summary</h2>" + kCrLf);
    // The changes link heads the summary only when a comparison was loaded; its text comes from
    // ChangesPageTitle.
    if (Changes_) {
        summary.Cat("<p><a href=\"" + FileLink(ChangesPageFileName()) + "\">" +
                    EscapeHTML(ChangesPageTitle()) + "</a></p>" + kCrLf);
    }
    // Databases and their objects in the DataStore's order.
    for (const catalogue::Database& database : DocParse_.databases) {
        CConCat page;
        // Each database page opens with its escaped description, even when that is empty.
        page.Cat("<p>" + EscapeHTML(database.description) + "</p>" + kCrLf);
        summary.Cat("<h3>Database <a href=\"" + DatabasePageFileName(database.id) + "\">" +
                    EscapeHTML(database.name) + "</a></h3>" + kCrLf);

        // A kind's section appears only when the project setting for that kind is on; with it off,
        // neither the page nor the summary mentions the kind.
        if (project.DocumentTables) {
            Section tables(kTables, database.id);
            for (const catalogue::Table& table : database.tables) tables.add(table.id, table.name);
            tables.finish(summary, page);
        }
        if (project.DocumentViews) {
            Section views(kViews, database.id);
            for (const catalogue::View& view : database.views) views.add(view.id, view.name);
            views.finish(summary, page);
        }
        if (project.DocumentStoredProcedures) {
            // Procedures and functions share one pass.
            Section procedures(kStoredProcedures, database.id);
            Section functions(kFunctions, database.id);
            // A routine of kind Function goes to the functions section and any other kind to
            // procedures. Both sections depend on DocumentStoredProcedures alone, and procedures
            // come first.
            for (const catalogue::Routine& routine : database.routines) {
                (routine.kind == catalogue::Routine::Kind::Function ? functions : procedures)
                    .add(routine.id, routine.name);
            }
            procedures.finish(summary, page);
            functions.finish(summary, page);
        }
        if (project.DocumentTriggers) {
            Section triggers(kTriggers, database.id);
            for (const catalogue::TableTrigger& entry : catalogue::TriggersOf(database))
                triggers.add(entry.trigger->id, entry.trigger->name);
            triggers.finish(summary, page);
        }
        // Only a database with events gets the section: few databases have any.
        if (project.DocumentEvents && !database.events.empty()) {
            Section events(kEvents, database.id);
            for (const catalogue::Event& event : database.events) events.add(event.id, event.name);
            events.finish(summary, page);
        }

        // Each database page is written as soon as its sections are done, before the next database
        // is read.
        CreatePage("Database " + database.name, DocFolderPath_, DatabasePageFileName(database.id),
                   "Database " + database.name, page.Text(), true);
    }

    // The clock is read once, so the date and time shown come from the same moment.
    const QDateTime now = clock_();
    summary.Cat("<p>Documentation was created by the <a href=\"" +
                EscapeHTML(kProductWebAddress + "?V=" + AppVersion()) +
                "\" target=\"_blank\" title=\"" + EscapeHTML(kAppTitle) + " website \">" +
                EscapeHTML(kAppTitle) + "</a>" + kCrLf);
    summary.Cat(" on " + kCrLf);
    summary.Cat(LongDate(now.date()) + kCrLf);
    summary.Cat(" at " + kCrLf);
    summary.Cat(HoursAndMinutes(now.time()) +
                ", based on an examination of the database(s) performed on " + kCrLf);
    // The examination's moment comes from DocParseDate_, not from the clock.
    summary.Cat(LongDate(DocParseDate_.date()) + kCrLf);
    summary.Cat(" at " + kCrLf);
    summary.Cat(HoursAndMinutes(DocParseDate_.time()) + ".</p>" + kCrLf);

    CreatePage("Introduction", DocFolderPath_, "Introduction.htm", "Introduction", summary.Text(),
               true);
}

}  // namespace quorvane
