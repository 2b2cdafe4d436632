// The relationship diagrams: a table page's neighbourhood and each database's Diagrams page.
//
// The site shows each diagram as an SVG file of its own, through an object element whose
// content is what a viewer without SVG shows instead. The compiled help file's viewer is such a
// viewer: the drawings are not among its pages, so the help file shows that text, while the
// site and the help file share one version of every page.

#include <QRegularExpression>
#include <cmath>

#include "catalogue/orders.h"
#include "docbuilder/diagram_dot.h"
#include "docbuilder/diagram_pages.h"
#include "docbuilder/doc_builder_class.h"
#include "docbuilder/markup_escaping.h"
#include "docbuilder/object_pages.h"
#include "docbuilder/output_names.h"
#include "platform/graphviz_render.h"
#include "support/display.h"
#include "support/report_error.h"
#include "support/reporter.h"

namespace quorvane {

namespace {

using catalogue::Database;
using catalogue::Table;

// Every line of markup written here ends with CR LF.
const QString kCrLf = QStringLiteral("\r\n");

// The table name is escaped as HTML text, so a name holding < or & shows as written; the link
// target comes from the table's ID, not its name.
QString TableLink(qint32 databaseID, const Table& table) {
    return "<a href=\"" + ObjectPageFileName(databaseID, "_Table_", table.id) + "\">" +
           EscapeHTML(table.name) + "</a>";
}

// Links keep the order of tables, separated by commas; an empty list gives an empty string.
QString TableLinks(qint32 databaseID, const std::vector<const Table*>& tables) {
    QStringList links;
    for (const Table* table : tables) links << TableLink(databaseID, *table);
    return links.join(QStringLiteral(", "));
}

// The drawing's size in CSS pixels, from the points Graphviz gives its svg element.
QString SizeAttributes(const QString& svg) {
    // Static, so the pattern is compiled once for every drawing; it needs width before height,
    // both in points, on the svg element.
    static const QRegularExpression size(
        QStringLiteral("<svg width=\"([0-9.]+)pt\" height=\"([0-9.]+)pt\""));
    const QRegularExpressionMatch match = size.match(svg);
    // Without a match the object element gets no size attributes and the browser sizes it.
    if (!match.hasMatch()) return {};
    const auto pixels = [](const QString& points) {
        // A point is 1/72 inch and a CSS pixel 1/96, so pixels are points times 4/3, rounded up so
        // the box does not clip the drawing: 300.5pt gives 400.67, so 401.
        return QString::number(static_cast<qint64>(std::ceil(points.toDouble() * 4 / 3)));
    };
    return " width=\"" + pixels(match.captured(1)) + "\" height=\"" + pixels(match.captured(2)) +
           "\"";
}

// Draws dotText into svgFile and returns the markup that shows it, with fallbackHTML for
// viewers without SVG. A graph that cannot be drawn is reported and leaves the fallback alone.
QString DrawDiagram(DocBuilderClass& builder, const QString& svgFile, const QString& dotText,
                    const QString& fallbackHTML) {
    // DiagramRenderer is made on first use and reset at the end of the build, so all diagrams of a
    // build share one renderer.
    const GraphvizResult drawn = builder.DiagramRenderer().renderSvg(dotText);
    // Any error text marks the drawing as failed: no SVG file is written, and the page shows the
    // fallback in a plain paragraph.
    if (!drawn.errorText.isEmpty()) {
        ReportError(
            builder.reporter(), -1, "Cannot draw " + svgFile + ": " + drawn.errorText,
            {"DocBuilderClass", "DrawDiagram", "FileName As String", svgFile, "Drawing Diagram"});
        return "<p>" + fallbackHTML + "</p>" + kCrLf;
    }
    // The SVG goes into the output folder beside the pages, which is where the object element's
    // link points.
    builder.CreateFile(builder.DocFolderPath(), svgFile, drawn.svg);
    return "<p><object type=\"image/svg+xml\" data=\"" + FileLink(svgFile) + "\"" +
           SizeAttributes(drawn.svg) + ">" + fallbackHTML + "</object></p>" + kCrLf;
}

// Writes one database's Diagrams page and, when there are many diagrams, the pages they are spread
// over.
class DiagramsPageWriter {
  public:
    DiagramsPageWriter(DocBuilderClass& builder, const Database& database)
        : builder_(builder),
          database_(database),
          keys_(database),
          graph_(database, keys_),
          display_(builder.reporter().display()) {}

    // Draws every part of every group to its own SVG file first, then places the markup on this
    // page or on numbered pages, lists the tables with no relationships, and writes the Diagrams
    // page last.
    void write() {
        const std::vector<std::vector<const Table*>> groups = ConnectedComponents(graph_);
        QString body;
        if (groups.empty()) {
            body += "<p>No foreign keys join the tables of this database.</p>" + kCrLf;
        } else {
            body +=
                "<p>The tables joined by foreign keys, in groups of tables joined to each "
                "other, the largest group first. Each box links to its table's page.</p>" +
                kCrLf;
        }
        Diagrams diagrams;
        for (size_t g = 0; g < groups.size(); ++g) {
            const std::vector<const Table*>& group = groups[g];
            const QString groupName = "Group " + QString::number(g + 1);
            // The box kind is chosen per group, not per part: with groupWithColumns at 12, every
            // part of a 13-table group shows names only.
            const DiagramDot::Box box = group.size() <= limits_.groupWithColumns
                                            ? DiagramDot::Box::KeyColumns
                                            : DiagramDot::Box::Name;
            const auto parts = SplitComponent(graph_, group, limits_.tablesPerDiagram);
            for (size_t p = 0; p < parts.size(); ++p) {
                QString heading = groupName + ": " + TablesText(group.size());
                // A group cut into parts gets a heading per part, such as "Group 1, part 3 of 3:
                // 10 tables of 90".
                if (parts.size() > 1) {
                    heading = groupName + ", part " + QString::number(p + 1) + " of " +
                              QString::number(parts.size()) + ": " + TablesText(parts[p].size()) +
                              " of " + QString::number(group.size());
                }
                // Numbers run over all groups of the database, from 1, so each diagram's file name
                // is different.
                const qint32 number = static_cast<qint32>(diagrams.size()) + 1;
                diagrams.emplace_back(
                    heading, DrawDiagram(builder_, DatabaseDiagramFileName(database_.id, number),
                                         GroupDot(graph_, database_.id, parts[p], box),
                                         TableLinks(database_.id, ByName(parts[p]))));
                // A database of thousands of tables draws hundreds of these.
                display_.processEvents();
            }
        }
        const QString title = "Diagrams of Database " + database_.name;
        // With diagramsPerPage at 20, 20 diagrams stay on this page and 21 go to separate pages; a
        // limit of 0 counts as 1.
        body += diagrams.size() <= std::max<size_t>(1, limits_.diagramsPerPage)
                    ? Shown(diagrams.begin(), diagrams.end())
                    : writePages(diagrams, title);
        const std::vector<const Table*> unrelated = UnrelatedTables(graph_);
        if (!unrelated.empty()) {
            body += "<h2>Tables without relationships</h2>" + kCrLf;
            body += "<p>" + TableLinks(database_.id, unrelated) + "</p>" + kCrLf;
        }
        builder_.CreatePage(title, builder_.DocFolderPath(),
                            DatabasePageFileName(database_.id, "_Diagrams.htm"), title, body, true);
    }

  private:
    // Each diagram's heading and markup, in the order shown.
    using Diagrams = std::vector<std::pair<QString, QString>>;

    // Each diagram in [first, last) as its heading followed by its markup.
    static QString Shown(Diagrams::const_iterator first, Diagrams::const_iterator last) {
        QString markup;
        for (auto it = first; it != last; ++it)
            markup += "<h2>" + it->first + "</h2>" + kCrLf + it->second;
        return markup;
    }

    // Writes the diagrams on pages of their own and returns the Diagrams page's list of them,
    // each page with the headings it holds.
    QString writePages(const Diagrams& diagrams, const QString& title) {
        // The same floor of 1 as in write, so a zero limit cannot divide by zero.
        const size_t perPage = std::max<size_t>(1, limits_.diagramsPerPage);
        // Rounds up: 45 diagrams at 20 a page make 3 pages, the last holding 5.
        const qint32 pages = static_cast<qint32>((diagrams.size() + perPage - 1) / perPage);
        QString list = "<h2>Pages of diagrams</h2>" + kCrLf + "<ul>" + kCrLf;
        for (qint32 page = 1; page <= pages; ++page) {
            const auto first = diagrams.begin() + (page - 1) * perPage;
            // Only the last page may hold fewer than perPage.
            const auto last = page == pages ? diagrams.end() : first + perPage;
            const QString file = DatabaseDiagramsPageFileName(database_.id, page);
            // Each entry names the page's first heading and, when it holds more than one diagram,
            // its last, so the list shows which groups each page covers.
            list += "<li><a href=\"" + FileLink(file) + "\">Page " + QString::number(page) +
                    "</a>: " + first->first +
                    (last - first > 1 ? " to " + (last - 1)->first : QString()) + "</li>" + kCrLf;
            const QString pageTitle =
                title + ", page " + QString::number(page) + " of " + QString::number(pages);
            // The same navigation line goes above and below the diagrams.
            const QString links = pageLinks(page, pages);
            builder_.CreatePage(pageTitle, builder_.DocFolderPath(), file, pageTitle,
                                links + Shown(first, last) + links, true);
        }
        return list + "</ul>" + kCrLf;
    }

    // Back to the Diagrams page, and to the pages before and after this one.
    QString pageLinks(qint32 page, qint32 pages) const {
        const auto link = [](const QString& file, const QString& text) {
            return "<a href=\"" + FileLink(file) + "\">" + text + "</a>";
        };
        // Every page links back to the Diagrams page; the first page has no Previous link and the
        // last no Next.
        QString links = link(DatabasePageFileName(database_.id, "_Diagrams.htm"), "All diagrams");
        if (page > 1)
            links +=
                " | " + link(DatabaseDiagramsPageFileName(database_.id, page - 1), "Previous page");
        if (page < pages)
            links +=
                " | " + link(DatabaseDiagramsPageFileName(database_.id, page + 1), "Next page");
        return "<p>" + links + "</p>" + kCrLf;
    }

    static QString TablesText(size_t count) {
        // Singular only for exactly one: 0 gives "0 tables".
        return QString::number(count) + (count == 1 ? " table" : " tables");
    }

    static std::vector<const Table*> ByName(std::vector<const Table*> tables) {
        // A stable sort keeps the given order among names CompareObjectNames ranks equal.
        std::stable_sort(tables.begin(), tables.end(), [](const Table* a, const Table* b) {
            return catalogue::CompareObjectNames(a->name, b->name) < 0;
        });
        return tables;
    }

    DocBuilderClass& builder_;
    const Database& database_;
    // keys_ is declared before graph_, so it is built first; the constructor hands it to graph_.
    const DatabaseForeignKeys keys_;
    const RelationshipGraph graph_;
    Display& display_;
    // Always the default limits: nothing sets others on this writer.
    const DiagramLimits limits_{};
};

}  // namespace

QString TableDiagramSection(DocBuilderClass& builder, qint32 databaseID, const Table& table,
                            const RelationshipGraph& graph, const DiagramLimits& limits) {
    // A table no foreign key joins gets no section and no SVG file.
    if (!graph.related(table)) return {};
    const NeighbourhoodDiagram diagram = NeighbourhoodDot(graph, databaseID, table, limits);
    QString section = "<h2>Diagram</h2>" + kCrLf;
    section += DrawDiagram(builder, TableDiagramFileName(databaseID, table.id), diagram.dot,
                           QStringLiteral("The diagram is an SVG image, which this viewer cannot "
                                          "show; the relationships above name the same tables."));
    // Neighbours beyond the drawn limit are still reached through these links.
    if (!diagram.notDrawn.empty()) {
        section += "<p>Also related, not drawn: " + TableLinks(databaseID, diagram.notDrawn) +
                   "</p>" + kCrLf;
    }
    return section;
}

void CreateDiagramsPages(DocBuilderClass& builder) {
    for (const Database& database : builder.DocParse().databases) {
        // A database without tables gets no Diagrams page.
        if (database.tables.empty()) continue;
        DiagramsPageWriter(builder, database).write();
    }
}

}  // namespace quorvane
