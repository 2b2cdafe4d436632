// The table markup of the documentation pages, coloured with the project's report colours.

#include "docbuilder/doc_builder_class.h"
#include "docbuilder/markup_escaping.h"
#include "support/product.h"

namespace quorvane {

namespace {

// Tables and rows end in CR LF, as elsewhere in the builder's markup.
const QString kCrLf = QStringLiteral("\r\n");

// Colours are escaped as attribute values, but heading goes in as it is, so callers pass text
// already escaped or markup they built. The NoWrap attribute is added only when noWrap is set.
QString Cell(const QString& background, const QString& foreground, const QString& heading,
             bool noWrap) {
    return "\t\t<td bgcolor=\"" + EscapeHTML(background) + "\" align=\"left\" valign=\"top\"" +
           (noWrap ? " NoWrap" : "") + "><font color=\"" + EscapeHTML(foreground) + "\">" +
           heading + "</font></td>" + kCrLf;
}

}  // namespace

// The default table spans the whole width of the page.
QString DocBuilderClass::GetHTMLTableOpener() const { return GetHTMLTableOpenerWithWidth(100); }

QString DocBuilderClass::GetHTMLTableOpenerWithWidth(qint32 PercentageWidth) const {
    // PercentageWidth is written as given, so 100 gives width="100%".
    return "<p align=\"left\"><table border=\"0\" cellpadding=\"2\" cellspacing=\"2\" width=\"" +
           QString::number(PercentageWidth) + "%\">" + kCrLf;
}

QString DocBuilderClass::GetHTMLTableRowOpener() const { return "\t<tr>" + kCrLf; }

QString DocBuilderClass::GetHTMLTableRowCloser() const { return "\t</tr>" + kCrLf; }

// Header and body cells differ only in the pair of project colours they use; both hand their text
// to Cell unescaped.
QString DocBuilderClass::GetHTMLTableHeaderCell(const QString& Heading, bool NoWrap) const {
    const ProjectSettings& project = project_;
    return Cell(project.ReportTableHeaderBGColour, project.ReportTableHeaderFGColour, Heading,
                NoWrap);
}

QString DocBuilderClass::GetHTMLTableBodyCell(const QString& Heading, bool NoWrap) const {
    const ProjectSettings& project = project_;
    return Cell(project.ReportTableBodyBGColour, project.ReportTableBodyFGColour, Heading, NoWrap);
}

QString DocBuilderClass::GetHTMLTableCloser() const { return "</table></p>" + kCrLf; }

}  // namespace quorvane
