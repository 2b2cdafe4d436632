// The tables of every database: a list page, one page per table (columns, the triggers on it,
// its compound primary key, its indexes, then the sections of table_page_details.cpp and the
// diagram of diagram_pages.cpp), the tables sections of the text and RTF reports and the HTML
// Help index items of tables, columns and compound keys.

#include "catalogue/orders.h"
#include "docbuilder/diagram_pages.h"
#include "docbuilder/doc_builder_class.h"
#include "docbuilder/markup_escaping.h"
#include "docbuilder/object_page_parts.h"
#include "docbuilder/object_pages.h"
#include "docbuilder/output_names.h"
#include "docbuilder/table_page_details.h"
#include "support/cconcat.h"
#include "support/display.h"
#include "support/reporter.h"

namespace quorvane {

namespace {

using catalogue::Column;
using catalogue::Database;
using catalogue::Table;

// All markup line ends here are CR LF.
const QString kCrLf = QStringLiteral("\r\n");

// The tables kind given to KindSections for each database; its "_Tables.htm" suffix is the one the
// navigation page in site_frame.cpp links to.
const KindSections::Kind kTables{
    "TABLES", "Tables", "No tables were found.", "Tables in Database ", "_Tables.htm", true, true};

// Writes every table page of one database. The foreign keys and the relationship graph are built
// once in the constructor and shared by all of that database's pages.
class TablePageWriter {
  public:
    TablePageWriter(DocBuilderClass& builder, const Database& database, KindSections& sections)
        : builder_(builder),
          database_(database),
          sections_(sections),
          foreignKeys_(database),
          graph_(database, foreignKeys_) {}

    void write(const Table& table) {
        // The same name ColumnLink, TableLink and the index key links build, so their anchors land
        // on this page.
        const QString pageFile = ObjectPageFileName(database_.id, "_Table_", table.id);
        // For example, database Sales and table Orders give "Sales..Orders", used for the display,
        // the title and, with a column name appended, the current item.
        const QString qualifiedName = database_.name + ".." + table.name;
        Display& display = builder_.reporter().display();
        CConCat page;
        page.Cat(DescriptionParagraph(table.description));
        display.updateCurrentItem(qualifiedName);
        // The table is registered with the list sections and the help index before its page is
        // built.
        sections_.add(pageFile, table.name);
        builder_.StoreHTMLHelpIndexContent(table.name, "Table", pageFile, {}, database_.id,
                                           table.id, 0);

        writeColumns(table, pageFile, qualifiedName, page);
        writeTriggers(table, page);
        writeCompoundKey(table, pageFile, page);
        writeIndexes(table, page);
        // The detail sections follow the indexes; the diagram comes last and only when the project
        // documents diagrams.
        page.Cat(TableDetailSections(builder_, database_.id, table, foreignKeys_));
        if (builder_.project().DocumentDiagrams)
            page.Cat(TableDiagramSection(builder_, database_.id, table, graph_));

        const QString title = "Table " + qualifiedName;
        builder_.CreatePage(title, builder_.DocFolderPath(), pageFile, title, page.Text(), true);
        // One progress step for each finished table page.
        IncrementProgress(display, 1);
    }

  private:
    // Writes the HTML column table and, when an RTF file is made, the matching RTF rows into the
    // sections' RTF text shared by the database's tables.
    void writeColumns(const Table& table, const QString& pageFile, const QString& qualifiedName,
                      CConCat& page) {
        // The same flag decides both the heading and each row's cell, keeping the column counts
        // equal.
        const bool descriptions = builder_.project().DocumentTableColumnDescriptions;
        const bool rtfDescriptions = builder_.UseRTFDescriptions();
        page.Cat(builder_.GetHTMLTableOpener());
        page.Cat(builder_.GetHTMLTableRowOpener());
        for (const char* heading : {"&nbsp;", "Column Name", "Type", "Length", "Nullable"})
            page.Cat(builder_.GetHTMLTableHeaderCell(heading, false));
        if (descriptions) page.Cat(builder_.GetHTMLTableHeaderCell("Description", false));
        page.Cat(builder_.GetHTMLTableRowCloser());

        CConCat& rtf = sections_.rtf();
        if (builder_.MakeRTFFile()) {
            // The described RTF layout puts the table description in its title row; the other
            // layout has a plain title and four headings.
            if (rtfDescriptions) {
                rtf.Cat(RtfDescribedTitleRow(table.name, table.description) +
                        RtfDescribedHeadingRow());
            } else {
                rtf.Cat(RtfTitleRow(true, table.name, {}) +
                        RtfHeadingRow({"Column Name", "Type", "Length", "Nullable"}));
            }
        }

        Display& display = builder_.reporter().display();
        for (const Column& column : table.columns) {
            display.updateCurrentItem(qualifiedName + '.' + column.name);
            // Each column gets a help index entry whose anchor is its id, the name written in the
            // column's cell below.
            builder_.StoreHTMLHelpIndexContent(column.name, "Column", pageFile,
                                               QString::number(column.id), database_.id, table.id,
                                               0);
            const QString nullable = NullableText(column.nullable);
            QString htmlKey;
            QString rtfKey;
            // Key text: identity alone gives "Identity" and a primary key alone gives "Primary
            // Key". Both give the two joined, split by a line break in HTML and by a comma in RTF.
            // Neither leaves the cell empty.
            if (column.identity) htmlKey = rtfKey = QStringLiteral("Identity");
            if (column.primaryKey) {
                if (column.identity) {
                    htmlKey = QStringLiteral("Identity,<br>Primary Key");
                    rtfKey = QStringLiteral("Identity, Primary Key");
                } else {
                    htmlKey = rtfKey = QStringLiteral("Primary Key");
                }
            }

            page.Cat(builder_.GetHTMLTableRowOpener());
            page.Cat(builder_.GetHTMLTableBodyCell(CellHTML(htmlKey), false));
            // The anchor named by the column id is the target of column links from other pages.
            page.Cat(builder_.GetHTMLTableBodyCell("<a name=\"" + QString::number(column.id) +
                                                       "\">" + EscapeHTML(column.name) + "</a>",
                                                   false));
            page.Cat(builder_.GetHTMLTableBodyCell(EscapeHTML(column.type), false));
            page.Cat(builder_.GetHTMLTableBodyCell(LengthCellHTML(column.length), false));
            page.Cat(builder_.GetHTMLTableBodyCell(CellHTML(nullable), false));
            if (descriptions) {
                page.Cat(
                    builder_.GetHTMLTableBodyCell(CellHTML(EscapeHTML(column.description)), false));
            }
            page.Cat(builder_.GetHTMLTableRowCloser());

            // The RTF row is skipped when no RTF file is made; the HTML row is already complete.
            if (!builder_.MakeRTFFile()) continue;
            rtf.Cat(rtfDescriptions
                        ? RtfDescribedColumnRow(rtfKey, column.name, column.description,
                                                column.type, column.length, nullable)
                        : RtfColumnRow(rtfKey, column.name, column.type, column.length, nullable));
        }
        page.Cat(builder_.GetHTMLTableCloser());
        // Ends the RTF table after its last row with a paragraph break.
        if (builder_.MakeRTFFile()) rtf.Cat("\\pard\\par" + kCrLf);
    }

    void writeTriggers(const Table& table, CConCat& page) {
        // Tables without triggers get no trigger section.
        if (table.triggers.empty()) return;
        page.Cat("<h2>Triggers on this table</h2>" + kCrLf);
        page.Cat(builder_.GetHTMLTableOpenerWithWidth(60));
        page.Cat(builder_.GetHTMLTableRowOpener());
        for (const char* heading : {"&nbsp;", "Trigger", "For"})
            page.Cat(builder_.GetHTMLTableHeaderCell(heading, false));
        page.Cat(builder_.GetHTMLTableRowCloser());
        for (const catalogue::Trigger& trigger : table.triggers) {
            page.Cat(builder_.GetHTMLTableRowOpener());
            page.Cat(builder_.GetHTMLTableBodyCell("&nbsp;", false));
            page.Cat(builder_.GetHTMLTableBodyCell(
                "<a href=\"" + ObjectPageFileName(database_.id, "_Trigger_", trigger.id) + "\">" +
                    EscapeHTML(trigger.name) + "</a>",
                false));
            // Shows the events the trigger fires on.
            page.Cat(builder_.GetHTMLTableBodyCell(TriggerEventsText(trigger), false));
            page.Cat(builder_.GetHTMLTableRowCloser());
        }
        page.Cat(builder_.GetHTMLTableCloser());
    }

    void writeCompoundKey(const Table& table, const QString& pageFile, CConCat& page) {
        const std::vector<const Column*> keyColumns = catalogue::PrimaryKeyColumns(table);
        // Only a key of two or more columns gets this section; a one-column key shows in that
        // column's key cell.
        if (keyColumns.size() <= 1) return;
        const QString keyName = EscapeHTML(table.primaryKeyName);
        // The section's anchor is the escaped primary key name.
        page.Cat("<a name=\"" + keyName + "\"></a><h2>Table compound primary key " + keyName +
                 "</h2>" + kCrLf);
        page.Cat(
            "<p>This table's primary key consists of more than one column. The columns used in "
            "the primary key are:</p>" +
            kCrLf);
        page.Cat(builder_.GetHTMLTableOpenerWithWidth(25));
        page.Cat(builder_.GetHTMLTableRowOpener());
        page.Cat(builder_.GetHTMLTableHeaderCell("Column Name", false));
        page.Cat(builder_.GetHTMLTableRowCloser());
        // The help index entry points at this page with the key name as its anchor.
        builder_.StoreHTMLHelpIndexContent(table.primaryKeyName, "Compound Primary Key", pageFile,
                                           table.primaryKeyName, database_.id, table.id, 0);
        for (const Column* column : keyColumns) {
            page.Cat(builder_.GetHTMLTableRowOpener());
            page.Cat(builder_.GetHTMLTableBodyCell(EscapeHTML(column->name), false));
            page.Cat(builder_.GetHTMLTableRowCloser());
        }
        page.Cat(builder_.GetHTMLTableCloser());
    }

    void writeIndexes(const Table& table, CConCat& page) {
        if (table.indexes.empty()) return;
        page.Cat("<h2>Indexes on this table</h2>" + kCrLf);
        page.Cat(builder_.GetHTMLTableOpenerWithWidth(60));
        page.Cat(builder_.GetHTMLTableRowOpener());
        for (const char* heading : {"Index Name", "Index Description", "Index Keys"})
            page.Cat(builder_.GetHTMLTableHeaderCell(heading, false));
        page.Cat(builder_.GetHTMLTableRowCloser());
        for (const catalogue::Index& index : table.indexes) {
            QStringList keys;
            for (const catalogue::IndexColumn& column : index.columns) {
                // Each index key links to its column's anchor on the page of the table
                // column.tableID names.
                keys << "<a href=\"" + ObjectPageFileName(database_.id, "_Table_", column.tableID) +
                            '#' + QString::number(column.columnID) + "\">" +
                            EscapeHTML(column.columnName) + "</a>";
            }
            page.Cat(builder_.GetHTMLTableRowOpener());
            page.Cat(builder_.GetHTMLTableBodyCell(EscapeHTML(index.name), false));
            page.Cat(builder_.GetHTMLTableBodyCell(EscapeHTML(index.description), false));
            page.Cat(builder_.GetHTMLTableBodyCell(keys.join(QStringLiteral(",<br>")), false));
            page.Cat(builder_.GetHTMLTableRowCloser());
        }
        page.Cat(builder_.GetHTMLTableCloser());
    }

    DocBuilderClass& builder_;
    const Database& database_;
    KindSections& sections_;
    // Declared before graph_, so it is built first; graph_ reads it in its own constructor, and
    // swapping the two declarations would hand the graph an unbuilt object.
    const DatabaseForeignKeys foreignKeys_;
    const RelationshipGraph graph_;
};

}  // namespace

// Writes every database's table pages and list, then adds each database's tables to the RTF and
// text reports.
void CreateTablesListAndTablesPages(DocBuilderClass& builder) {
    bool first = true;
    for (const Database& database : builder.DocParse().databases) {
        // Only the first database's sections get first set to true.
        KindSections sections(kTables, builder, database, first);
        first = false;
        TablePageWriter writer(builder, database, sections);
        // Tables are written in the order ByName gives.
        for (const Table* table : catalogue::ByName(database.tables)) writer.write(*table);
        // Finishing the sections gives the RTF and text pieces appended to the reports below.
        const KindSections::Finished finished = sections.finish();
        AppendRtfReport(builder, finished.rtf);
        AppendTextReport(builder, database, finished.text);
    }
}

}  // namespace quorvane
