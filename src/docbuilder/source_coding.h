#pragma once

#include <QString>

namespace quorvane {

// The SQL source of views, triggers, stored procedures and functions as the documentation shows
// it. Keywords and comments are found line by line from their neighbouring characters, not by
// parsing: see source_coding.cpp for the rules and the quirks they bring.
//
// A line ends at CR LF or at a bare LF (MySQL stores sources with bare LF); a lone CR is text.

// For the copy-and-paste text area: "&", "<" and ">" escaped, line ends as stored.
QString CodeHTMLBasic(const QString& HTML);

// Displayable HTML without colour: tabs and pairs of blanks as "&nbsp;", every line ended by
// "<br>" CR LF.
QString CodeHTML(const QString& HTML);

// Displayable HTML with keywords in blue and comments in green, every line ended by "<br>" CR LF.
QString ColorCodeHTML(const QString& HTML);

// RTF paragraphs for the RTF report, every line ended by "\par" CR LF. With ColourCodeSource,
// keywords take colour 3 (blue) and comments colour 1 (green) of the report's colour table.
QString ColorCodeRTF(const QString& HTML, bool ColourCodeSource);

}  // namespace quorvane
