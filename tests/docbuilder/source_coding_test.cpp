// The SQL source as the pages and the RTF report show it. Every expected text is worked out by
// hand from the rules: keyword groups as single passes that consume both neighbours, comments
// found per line, one flag carrying a block comment from line to line.
#include "docbuilder/source_coding.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane {
namespace {

// The four transforms under test, each sent to its own function by Apply.
enum class Transform { CopyBlock, Plain, ColourHTML, RTF };

struct Case {
    const char* what;
    Transform transform;
    bool colour;  // the project's colour setting, read by ColorCodeRTF only
    QString source;
    QString expected;
};

// Only RTF reads colour. The return after the switch is reached only by a value outside the four.
QString Apply(const Case& c) {
    switch (c.transform) {
        case Transform::CopyBlock:
            // Escaping alone: line ends stay as stored and no colour is added.
            return CodeHTMLBasic(c.source);
        case Transform::Plain:
            // Escapes and makes blanks and tabs visible, without colour.
            return CodeHTML(c.source);
        case Transform::ColourHTML:
            return ColorCodeHTML(c.source);
        case Transform::RTF:
            return ColorCodeRTF(c.source, c.colour);
    }
    return {};
}

// Pieces the expected HTML is built from: B opens a keyword's blue, G a comment's green, and E
// closes either.
const QString B = "<font color=\"blue\">";
const QString G = "<font color=\"green\">";
const QString E = "</font>";
// Ends each HTML line; coloured HTML and RTF also put one blank before every line end.
const QString BR = "<br>\r\n";
// What a tab or a pair of blanks becomes in HTML: "c   d" gives NB4 then " d", the pair used up
// and the third blank kept.
const QString NB4 = "&nbsp;&nbsp;&nbsp;&nbsp;";
// Ends each RTF line; in the expected RTF \cf3 opens a keyword, \cf1 a comment and \cf0 goes back.
const QString PAR = "\\par\r\n";

// Built once on first call and kept for the rest of the run. Line-end worked: "SELECT 1\r\n" is
// two lines, the second empty, so each gets its blank and break and the text ends " " + BR.
const std::vector<Case>& Cases() {
    using enum Transform;
    static const std::vector<Case> cases = {
        // Empty source and a trailing line end.
        {"empty source, HTML", ColourHTML, true, "", ""},
        {"empty source, RTF", RTF, true, "", ""},
        {"trailing CR LF adds a line of one blank, HTML", ColourHTML, true, "SELECT 1\r\n",
         B + "SELECT" + E + " 1 " + BR + " " + BR},
        {"trailing CR LF adds a line of one blank, RTF", RTF, true, "SELECT 1\r\n",
         R"(\cf3 SELECT\cf0  1 )" + PAR + " " + PAR},

        // Keywords: one pass per group, neighbours consumed.
        {"NULL after NOT is missed: same group, blank consumed", ColourHTML, true,
         "WHERE a IS NOT NULL",
         B + "WHERE" + E + " a " + B + "IS" + E + " " + B + "NOT" + E + " NULL " + BR},
        {"NULL after NOT is missed, RTF", RTF, true, "WHERE a IS NOT NULL",
         R"(\cf3 WHERE\cf0  a \cf3 IS\cf0  \cf3 NOT\cf0  NULL )" + PAR},
        {"type names are not keywords", ColourHTML, true, "col INT NOT NULL,",
         "col INT " + B + "NOT" + E + " NULL, " + BR},
        {"lower case kept; the longer alternative found after backtracking", ColourHTML, true,
         "current_date)", B + "current_date" + E + ") " + BR},
        {"a semicolon does not follow a keyword", ColourHTML, true, "END;", "END; " + BR},
        {"HTML: a tab is already &nbsp; when keywords are sought", ColourHTML, true, "SELECT\tx",
         "SELECT" + NB4 + "x " + BR},
        {"HTML: so are two blanks", ColourHTML, true, "SELECT  x", "SELECT" + NB4 + "x " + BR},
        {"RTF: a tab follows a keyword", RTF, true, "SELECT\tx", "\\cf3 SELECT\\cf0 \tx " + PAR},
        {"NATIONAL CHAR: CHAR is a type", ColourHTML, true, "NATIONAL CHAR(1)",
         B + "NATIONAL" + E + " CHAR(1) " + BR},
        {"keywords inside quotes are coloured", ColourHTML, true, "a='select'",
         "a='" + B + "select" + E + "' " + BR},

        // Line comments.
        {"trailing comment: its keywords lose the blue", ColourHTML, true,
         "SELECT a FROM t -- select all from t",
         B + "SELECT" + E + " a " + B + "FROM" + E + " t " + G + "-- select all from t " + E + BR},
        {"whole-line comment: no keyword colouring", ColourHTML, true, "-- select all",
         G + "-- select all " + E + BR},
        {"whole-line comment after one blank", ColourHTML, true, " -- select all",
         G + " -- select all " + E + BR},
        {"comment indented by two blanks is a trailing comment", ColourHTML, true,
         "  -- select all", NB4 + G + "-- select all " + E + BR},
        {"comment indented by a tab is a trailing comment", ColourHTML, true, "\t-- select all",
         NB4 + G + "-- select all " + E + BR},
        {"RTF: a tab-indented comment is a whole-line comment", RTF, true, "\t-- select all",
         "\\cf1 \t-- select all \\cf0 " + PAR},
        {"HTML: two -- give one font tag from the first; each keeps its own strip", ColourHTML,
         true, "SELECT a -- from -- to", B + "SELECT" + E + " a " + G + "-- from -- to " + E + BR},
        {"RTF: every -- opens the colour", RTF, true, "SELECT a -- from -- to",
         R"(\cf3 SELECT\cf0  a \cf1 -- from \cf1 -- to \cf0 )" + PAR},
        {"the strip stops after 16 tags: the ninth keyword stays blue", ColourHTML, true,
         "x -- select from where and not into table order by",
         "x " + G + "-- select from where and not into table order " + B + "by" + E + " " + E + BR},
        {"the strip stops after 16 markers, RTF", RTF, true,
         "x -- select from where and not into table order by",
         R"(x \cf1 -- select from where and not into table order \cf3 by\cf0  \cf0 )" + PAR},

        // Block comments.
        {"statement and a whole block comment: green from the start, blue kept", ColourHTML, true,
         "SELECT a /* from t */",
         G + B + "SELECT" + E + " a /* " + B + "from" + E + " t */" + E + " " + BR},
        {"lines inside a block comment, and code after its end, stay uncoloured", ColourHTML, true,
         "SELECT 1 /* note\r\nSELECT 2\r\nclose */ SELECT 3",
         G + B + "SELECT" + E + " 1 /* note " + E + BR + G + "SELECT 2 " + E + BR + G + "close */" +
             E + " SELECT 3 " + BR},
        {"lines inside a block comment, RTF", RTF, true,
         "SELECT 1 /* note\r\nSELECT 2\r\nclose */ SELECT 3",
         R"(\cf1 \cf3 SELECT\cf0  1 /* note \cf0 )" + PAR + R"(\cf1 SELECT 2 \cf0 )" + PAR +
             R"(\cf1 close */\cf0  SELECT 3 )" + PAR},
        {"/* inside a -- comment opens a block comment", ColourHTML, true, "-- see /*\r\nSELECT 1",
         G + "-- see /* " + E + BR + G + "SELECT 1 " + E + BR},
        {"/* inside quotes opens a block comment", ColourHTML, true, "SELECT '/*'\r\nFROM t",
         G + B + "SELECT" + E + " '/*' " + E + BR + G + "FROM t " + E + BR},
        {"a line holding */ leaves the block closed though /* follows", ColourHTML, true,
         "a */ b /* c\r\nSELECT 1",
         G + "a */" + E + " b /* c " + BR + B + "SELECT" + E + " 1 " + BR},
        {"a whole-line comment that closes a block is wrapped twice", ColourHTML, true,
         "/* a\r\n-- b */", G + "/* a " + E + BR + G + G + "-- b */" + E + " " + E + BR},

        // Colour off.
        {"RTF without colour: each line, one blank, \\par", RTF, false, "SELECT 1",
         "SELECT 1 " + PAR},
        {"RTF without colour leaves comments alone", RTF, false, "-- a\r\nb /* c */",
         "-- a " + PAR + "b /* c */ " + PAR},

        // Escaping.
        {"copy block: & first, so a reference in the source stays visible", CopyBlock, false,
         "a<b && c>'&lt;'", "a&lt;b &amp;&amp; c&gt;'&amp;lt;'"},
        {"plain HTML escapes & < > and makes tabs and blank pairs visible", Plain, false,
         "a\t<b>  c   d & e", "a" + NB4 + "&lt;b&gt;" + NB4 + "c" + NB4 + " d &amp; e"},
        {"coloured HTML escapes & before it adds &nbsp;", ColourHTML, true, "SELECT '&lt;'\t&",
         B + "SELECT" + E + " '&amp;lt;'" + NB4 + "&amp; " + BR},
        {"RTF escapes backslash and braces", RTF, true, R"(SELECT '\', '{', '}')",
         R"(\cf3 SELECT\cf0  '\\', '\{', '\}' )" + PAR},
        {"RTF: an escaped backslash before cf3 in a comment is text, not a marker", RTF, true,
         R"(SELECT 1 -- \cf3 from)", R"(\cf3 SELECT\cf0  1 \cf1 -- \\cf3 from \cf0 )" + PAR},
        {"RTF: Greek, CJK and an emoji as signed UTF-16 units", RTF, true, "SELECT 'αβ', '表', '😀'",
         R"(\cf3 SELECT\cf0  '\u945?\u946?', '\u-30616?', '\u-10179?\u-8704?' )" + PAR},
        {"RTF without colour still escapes", RTF, false, "{é}", R"(\{\u233?\} )" + PAR},

        // Line ends.
        {"copy block keeps the stored line ends", CopyBlock, false, "a\nb\r\nc\rd", "a\nb\r\nc\rd"},
        {"plain HTML: bare LF and CR LF end lines, a lone CR is text", Plain, false,
         "a\nb\r\nc\rd\r\n", "a" + BR + "b" + BR + "c\rd" + BR},
        {"coloured HTML: a bare LF ends a line", ColourHTML, true, "SELECT 1\nFROM t",
         B + "SELECT" + E + " 1 " + BR + B + "FROM" + E + " t " + BR},
        {"coloured HTML: a lone CR is text and follows a keyword", ColourHTML, true,
         "SELECT\rFROM t", B + "SELECT" + E + "\r" + B + "FROM" + E + " t " + BR},
        {"RTF: a bare LF ends a line", RTF, true, "SELECT 1\nFROM t",
         R"(\cf3 SELECT\cf0  1 )" + PAR + R"(\cf3 FROM\cf0  t )" + PAR},
        {"RTF: a comment runs on over a lone CR", RTF, true, "-- x\rSELECT 1",
         "\\cf1 -- x\rSELECT 1 \\cf0 " + PAR},
        {"RTF: CR before CR LF stays text", RTF, false, "a\r\r\nb", "a\r " + PAR + "b " + PAR},
    };
    return cases;
}

// SCOPED_TRACE names the case in each failure, and every case runs even after one fails.
TEST(SourceCoding, TransformsEachCase) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        // Compared as std::string for a readable message with its control characters shown.
        EXPECT_EQ(Apply(c).toStdString(), c.expected.toStdString());
    }
}

}  // namespace
}  // namespace quorvane
