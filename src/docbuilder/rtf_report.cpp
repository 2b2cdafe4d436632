/*
 * Builds the fixed text that opens and closes the RTF report. Only the project name varies, and it
 * is escaped for RTF so it cannot break the heading's group.
 */
#include "docbuilder/rtf_report.h"

#include "docbuilder/markup_escaping.h"

namespace quorvane {

QString RtfReportOpening(const QString& projectName) {
    return QStringLiteral(
               "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\\deflangfe1033{\\fonttbl{"
               "\\f0\\froman"
               "\\fprq2\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}}\r\n"
               "{\\colortbl ;\\red0\\green128\\blue0;\\red255\\green0\\blue0;\\red0\\green0"
               "\\blue255;}\r\n"
               "{\\stylesheet{ Normal;}{\\s1 heading 1;}{\\s2 heading 2;}}\r\n"
               "\\viewkind4\\uc1\\pard\\keepn\\s1\\sb240\\sa60\\lang2057\\kerning32\\b\\f0\\fs32 "
               "MySQL Documentation for project ") +
           EscapeRTF(projectName) + QStringLiteral("\\par\r\n");
}

// The brace closes the group the opening starts, so it must be appended exactly once, after every
// section.
QString RtfReportClosing() { return QStringLiteral("}\r\n"); }

}  // namespace quorvane
