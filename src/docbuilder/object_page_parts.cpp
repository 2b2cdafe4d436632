/*
 * Provides the shared pieces of the object page writers: small cell texts, RTF report rows built
 * from fixed border strings and cell edges, the source display, and KindSections. A writer makes
 * one KindSections per kind and database. It calls add for each object page it writes and appends
 * that object's RTF rows through rtf(). Then it calls finish once, which writes the list page and
 * returns the text section and the RTF not yet in the report. The caller hands these to
 * AppendTextReport and AppendRtfReport.
 */
#include "docbuilder/object_page_parts.h"

#include <QStringList>

#include "catalogue/parse.h"
#include "docbuilder/doc_builder_class.h"
#include "docbuilder/markup_escaping.h"
#include "docbuilder/output_names.h"
#include "docbuilder/source_coding.h"

namespace quorvane {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The border groups of the plain RTF tables: the row's, then each cell's.
const QString kRowBorders = QStringLiteral(
    "\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 \\trbrdrb\\brdrs\\brdrw10 "
    "\\trbrdrr\\brdrs\\brdrw10 ");
const QString kCellBorders = QStringLiteral(
    "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs\\clbrdrb\\brdrw15\\brdrs"
    "\\clbrdrr\\brdrw15\\brdrs ");

// The same for the layout with descriptions, with its cell padding.
const QString kDescribedRowBorders = QStringLiteral(
    "\\trbrdrl\\brdrs\\brdrw10 \\trbrdrt\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 "
    "\\trbrdrb\\brdrs\\brdrw10 \\trpaddl108\\trpaddr108\\trpaddfl3\\trpaddfr3");
const QString kDescribedCellBorders = QStringLiteral(
    "\\clbrdrl\\brdrw10\\brdrs\\clbrdrt\\brdrw10\\brdrs\\clbrdrr\\brdrw10\\brdrs"
    "\\clbrdrb\\brdrw10\\brdrs ");

// Each edge gets its own border group followed by \cellx; the edges are right edges in twips, so
// {1527, 3716} makes two cells ending at 1527 and 3716.
QString CellEdges(const QString& borders, std::initializer_list<int> rightEdges) {
    QString cells;
    for (const int edge : rightEdges) cells += borders + "\\cellx" + QString::number(edge);
    return cells;
}

QString DescriptionBelow(const QString& description) {
    // The description starts a new paragraph in the same cell, with bold turned off. Empty gives
    // nothing, so no empty paragraph is left under the name.
    return description.isEmpty() ? QString() : "\\par\\b0 " + EscapeRTF(description);
}

}  // namespace

QString NullableText(std::optional<bool> nullable) {
    // When there is no value the result is empty; passed through CellHTML, that shows as a blank
    // cell.
    if (!nullable) return {};
    return *nullable ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString CellHTML(const QString& html) { return html.isEmpty() ? QStringLiteral("&nbsp;") : html; }

QString DescriptionParagraph(const QString& description) {
    return description.isEmpty() ? QString() : "<p>" + EscapeHTML(description) + "</p>" + kCrLf;
}

QString LengthCellHTML(qint32 length) {
    // A length of zero or below means there is no length to show.
    return length > 0 ? QString::number(length) : QStringLiteral("&nbsp;");
}

QString LengthCellRTF(qint32 length) {
    // Both branches begin and end with a cell separator, so callers place the result straight
    // between the type text and the nullable text. With no length, the cell holds only blanks.
    return length > 0 ? "\\cell " + QString::number(length) + "\\cell "
                      : QStringLiteral("\\cell  \\cell ");
}

QString TriggerEventsText(const catalogue::Trigger& trigger) {
    QStringList events;
    // The order is fixed: a trigger on insert and delete gives "Insert, Delete".
    if (trigger.onInsert) events << QStringLiteral("Insert");
    if (trigger.onUpdate) events << QStringLiteral("Update");
    if (trigger.onDelete) events << QStringLiteral("Delete");
    return events.join(QStringLiteral(", "));
}

QString RtfTitleRow(bool autofit, const QString& name, const QString& description) {
    // autofit adds \trautofit1. The single cell ends at 8452 twips, the right edge that every
    // table here shares.
    return QStringLiteral("\\trowd") + (autofit ? "\\trautofit1" : "") + "\\trgaph108\\trleft-108" +
           kRowBorders + kCellBorders + "\\cellx8452\\pard\\intbl\\b " + EscapeRTF(name) +
           DescriptionBelow(description) + "\\b0\\cell\\row" + kCrLf;
}

QString RtfHeadingRow(const char* const (&labels)[4]) {
    // The first cell, up to 1527, stays empty; each label follows in italics in a cell of its own.
    QString row = "\\trowd\\trgaph108\\trleft-108" + kRowBorders +
                  CellEdges(kCellBorders, {1527, 3716, 5381, 7149, 8452}) + "\\pard\\intbl \\cell";
    for (const char* label : labels) row += QStringLiteral("\\i ") + label + "\\i0\\cell";
    return row + "\\row" + kCrLf;
}

QString RtfSourceRow(const QString& source, bool colourCoding) {
    // Unlike the other rows, this one is followed by an empty paragraph outside the table.
    return "\\trowd\\trautofit1\\trgaph108\\trleft-108" + kRowBorders + kCellBorders +
           "\\cellx8452\\pard\\intbl " + ColorCodeRTF(source, colourCoding) + "\\cell\\row" +
           kCrLf + "\\pard\\par" + kCrLf;
}

QString RtfTextRow(const QString (&texts)[4]) {
    // The leading empty cell lines the texts up under the labels of RtfHeadingRow.
    QString row = QStringLiteral("\\intbl \\cell ");
    for (const QString& text : texts) row += EscapeRTF(text) + "\\cell ";
    // chopped(1) drops the space after the last \cell, so \row follows it directly.
    return row.chopped(1) + "\\row" + kCrLf;
}

QString RtfColumnRow(const QString& key, const QString& name, const QString& type, qint32 length,
                     const QString& nullable) {
    // key and nullable go in as given; only name and type are escaped here.
    return "\\intbl " + key + "\\cell " + EscapeRTF(name) + "\\cell " + EscapeRTF(type) +
           LengthCellRTF(length) + nullable + "\\cell\\row" + kCrLf;
}

QString RtfDescribedTitleRow(const QString& name, const QString& description) {
    // The row height is fixed by \trrh288, and unlike RtfTitleRow no line end follows the row.
    return "\\trowd\\trgaph108\\trleft-108\\trrh288" + kDescribedRowBorders +
           kDescribedCellBorders + "\\cellx8452\\pard\\intbl\\nowidctlpar\\b " + EscapeRTF(name) +
           DescriptionBelow(description) + "\\b0\\cell\\row";
}

QString RtfDescribedHeadingRow() {
    // Six cells: the first one, up to 993, is left empty; the other five hold the labels.
    return "\\trowd\\trgaph108\\trleft-108\\trrh577" + kDescribedRowBorders +
           CellEdges(kDescribedCellBorders, {993, 2694, 5387, 6379, 7371, 8452}) +
           "\\pard\\intbl\\nowidctlpar \\cell Column Name\\cell Description\\cell Type\\cell "
           "Length\\cell Nullable\\cell\\row";
}

QString RtfDescribedColumnRow(const QString& key, const QString& name, const QString& description,
                              const QString& type, qint32 length, const QString& nullable) {
    return "\\intbl " + key + "\\cell " + EscapeRTF(name) + "\\cell " + EscapeRTF(description) +
           "\\cell " + EscapeRTF(type) + LengthCellRTF(length) + nullable + "\\cell\\row" + kCrLf;
}

QString DisplayedSource(const DocBuilderClass& builder, const QString& source) {
    return builder.UseColourCoding() ? ColorCodeHTML(source) : CodeHTML(source);
}

QString CopyBlock(const QString& formName, const QString& label, const QString& source) {
    // formName and label go in unescaped. The source goes through CodeHTMLBasic whatever the
    // colour-coding setting is.
    return "<form name=\"" + formName + "\">" + kCrLf + "<hr>" + kCrLf +
           "Copy and Paste Version of " + label + " SQL:<br>" + kCrLf +
           "<textarea rows=\"18\" cols=\"70\">" + kCrLf + CodeHTMLBasic(source) + "</textarea>" +
           kCrLf + "</form>" + kCrLf;
}

KindSections::KindSections(const Kind& kind, DocBuilderClass& builder,
                           const catalogue::Database& database, bool firstDatabase)
    : kind_(kind),
      builder_(builder),
      database_(database),
      text_(QString::fromLatin1(kind.textHeading) + kCrLf + kCrLf) {
    // text_ always starts with the heading and a blank line. The RTF heading is written only when
    // writesRtf holds.
    if (!writesRtf()) return;
    // Every database after the first starts its RTF section on a new page.
    if (!firstDatabase) rtf_.Cat("\\page " + kCrLf);
    rtf_.Cat("\\pard\\keepn\\s2\\b\\kerning0\\fs28 " + kCrLf);
    // The database name is escaped; rtfTitle comes from the fixed Kind strings and is not.
    rtf_.Cat(EscapeRTF(database_.name) + ' ' + kind_.rtfTitle + " \\par" + kCrLf);
    rtf_.Cat("\\pard\\b0\\f0\\par\\fs20" + kCrLf);
}

bool KindSections::writesRtf() const { return kind_.inRtfReport && builder_.MakeRTFFile(); }

void KindSections::add(const QString& fileName, const QString& name) {
    // 1 << 20 is 1,048,576 characters.
    constexpr qint32 kRtfPart = 1 << 20;  // characters
    // The check runs before the new object is listed, so the part sent holds only rows of objects
    // added earlier. The new object's rows then start a fresh buffer.
    if (kind_.rtfInParts && rtf_.Length() >= kRtfPart) {
        AppendRtfReport(builder_, rtf_.Text());
        // Emptying the buffer keeps memory bounded; finish then returns only what has not yet been
        // sent.
        rtf_.setText({});
    }
    list_.Cat("<a href=\"" + FileLink(fileName) + "\">" + kCrLf);
    list_.Cat(EscapeHTML(name) + "</a><br>" + kCrLf);
    // The text report takes the name as plain text, unescaped.
    text_ += name + kCrLf;
    ++count_;
}

KindSections::Finished KindSections::finish() {
    const QString none = QString::fromLatin1(kind_.noneSentence);
    // With no objects, the list page, the text section and (when written) the RTF section each get
    // the kind's none sentence.
    if (count_ == 0) {
        list_.setText("<p>" + none + "</p>");
        text_ += none + kCrLf;
        if (writesRtf()) {
            rtf_.Cat("\\pard\\keepn\\s2\\kerning0\\fs20 " + kCrLf);
            rtf_.Cat(none + " \\par" + kCrLf);
            rtf_.Cat("\\pard\\f0\\par" + kCrLf);
        }
    }
    const QString title = kind_.listTitle + database_.name;
    // The list page is written whether or not any object was found, with the title passed both as
    // the page title and as the heading argument.
    builder_.CreatePage(title, builder_.DocFolderPath(),
                        DatabasePageFileName(database_.id, kind_.listSuffix), title, list_.Text(),
                        true);
    // The extra line end closes the kind's text section.
    return {text_ + kCrLf, rtf_.Text()};
}

void AppendTextReport(DocBuilderClass& builder, const catalogue::Database& database,
                      const QString& sections) {
    // Nothing is written when the build makes no text reports.
    if (!builder.MakeTextFile()) return;
    builder.AppendFile(builder.DocFolderPath(),
                       TextReportFileName(builder.project().ProjectName, database.name), sections);
}

void AppendRtfReport(DocBuilderClass& builder, const QString& rtf) {
    // Empty RTF is skipped, for example when a part already sent leaves nothing behind.
    if (!builder.MakeRTFFile() || rtf.isEmpty()) return;
    builder.AppendFile(builder.DocFolderPath(),
                       ProjectFileName(builder.project().ProjectName, ".rtf"), rtf);
}

}  // namespace quorvane
