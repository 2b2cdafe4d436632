#include "docbuilder/source_coding.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <vector>

#include "docbuilder/markup_escaping.h"
#include "support/text_functions.h"

// Every pattern below is a constant, valid expression, and replacing with a valid expression
// cannot fail, so these transforms have no error to report.

namespace quorvane {
namespace {

const QString kNbsp4 = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

// The reserved words of Transact-SQL, applied unchanged to MySQL source. One group is one
// replacement pass, so the grouping shows: a match consumes the characters on both sides of
// its keyword, and the next keyword of the same group right after a single blank is missed
// ("NOT NULL" colours NOT only).
constexpr std::array<const char*, 16> kKeywordGroups = {
    "ADD|ALL|ALTER|AND|ANY|AS|ASC|AUTHORIZATION|BACKUP|BEGIN|BETWEEN|BREAK|BROWSE",
    "BULK|BY|CASCADE|CASE|CHECK|CHECKPOINT|CLOSE|CLUSTERED|COALESCE|COLLATE|COLUMN",
    "COMMIT|COMPUTE|CONSTRAINT|CONTAINS|CONTAINSTABLE|CONTINUE|CONVERT|CREATE|CROSS",
    "CURRENT|CURRENT_DATE|CURRENT_TIME|CURRENT_TIMESTAMP|CURRENT_USER|CURSOR|DATABASE",
    "DBCC|DEALLOCATE|DECLARE|DEFAULT|DELETE|DENY|DESC|DISK|DISTINCT|DISTRIBUTED|DOUBLE",
    "DROP|DUMMY|DUMP|ELSE|END|ERRLVL|ESCAPE|EXCEPT|EXEC|EXECUTE|EXISTS|EXIT|FETCH|FILE",
    "FILLFACTOR|FOR|FOREIGN|FREETEXT|FREETEXTTABLE|FROM|FULL|FUNCTION|GOTO|GRANT|GROUP",
    "HAVING|HOLDLOCK|IDENTITY|IDENTITYCOL|IDENTITY_INSERT|IF|IN|INDEX|INNER|INSERT",
    "INTERSECT|INTO|IS|JOIN|KEY|KILL|LEFT|LIKE|LINENO|LOAD|NATIONAL|NOCHECK|NONCLUSTERED",
    "NOT|NULL|NULLIF|OF|OFF|OFFSETS|ON|OPEN|OPENDATASOURCE|OPENQUERY|OPENROWSET|OPENXML",
    "OPTION|OR|ORDER|OUTER|OVER|PERCENT|PLAN|PRECISION|PRIMARY|PRINT|PROC|PROCEDURE|PUBLIC",
    "RAISERROR|READ|READTEXT|RECONFIGURE|REFERENCES|REPLICATION|RESTORE|RESTRICT|RETURN|RETURNS|"
    "REVOKE",
    "RIGHT|ROLLBACK|ROWCOUNT|ROWGUIDCOL|RULE|SAVE|SCHEMA|SELECT|SESSION_USER|SET|SETUSER|SHUTDOWN",
    "SOME|STATISTICS|SYSTEM_USER|TABLE|TEXTSIZE|THEN|TO|TOP|TRAN|TRANSACTION|TRIGGER|TRUNCATE",
    "TSEQUAL|UNION|UNIQUE|UPDATE|UPDATETEXT|USE|USER|VALUES|VARYING|VIEW|WAITFOR|WHEN|WHERE",
    "WHILE|WITH|WRITETEXT",
};

// Compiled at once, so that later matches only read the object.
QRegularExpression Compiled(const QString& pattern, QRegularExpression::PatternOptions options =
                                                        QRegularExpression::NoPatternOption) {
    QRegularExpression expression(pattern, options);
    expression.optimize();
    return expression;
}

// A keyword counts after the start of the line or a character that is not a letter, digit or
// underscore, and before one of: blank | : ( ) , ' tab CR LF %.
const std::vector<QRegularExpression>& KeywordPatterns() {
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> compiled;
        for (const char* group : kKeywordGroups) {
            compiled.push_back(Compiled(QStringLiteral(R"((^|[^\w])()") + QLatin1String(group) +
                                            QStringLiteral(R"()([ |:|\(|\)|,|'|\t|\r|\n|%]))"),
                                        QRegularExpression::CaseInsensitiveOption));
        }
        return compiled;
    }();
    return patterns;
}

const QRegularExpression& WholeLineComment() {
    static const QRegularExpression expression = Compiled(QStringLiteral(R"(^\s*--)"));
    return expression;
}

const QRegularExpression& LineEnd() {
    static const QRegularExpression expression = Compiled(QStringLiteral("\r?\n"));
    return expression;
}

// After each "--" of a line, the first keyword tag that follows it.
const QRegularExpression& TagAfterLineComment() {
    static const QRegularExpression expression = Compiled(QStringLiteral("(--[^<]*)<[^>]+>"));
    return expression;
}

// After each "--" of a line, the first keyword marker "\cf3 " or "\cf0 " that follows it. The
// text before it is walked in escape pairs, so an escaped backslash followed by "cf3 " in the
// source is never taken for a marker.
const QRegularExpression& MarkerAfterLineComment() {
    static const QRegularExpression expression =
        Compiled(QStringLiteral(R"((--(?:[^\\]++|\\(?!cf[03] )[\s\S])*+)\\cf[03] )"));
    return expression;
}

// The characters HTML gives a meaning, then tabs and pairs of blanks made visible. The
// "&nbsp;" inserted here are markup, so "&" goes first.
QString EscapeSourceHTML(QString text) {
    return text.replace('&', QStringLiteral("&amp;"))
        .replace('\t', kNbsp4)
        .replace('<', QStringLiteral("&lt;"))
        .replace('>', QStringLiteral("&gt;"))
        .replace(QStringLiteral("  "), kNbsp4);
}

// An empty source has no lines; one ending with a line end has an empty last line.
QStringList SourceLines(const QString& text) {
    if (text.isEmpty()) return {};
    return text.split(LineEnd());
}

// How one output format marks keywords and comments.
struct CodingMarkup {
    QString keyword;  // replaces a keyword match; $1 and $3 give back the neighbours
    QString openComment;
    QString closeComment;
    QString blockCommentEnd;  // replaces "*/"
    const QRegularExpression& keywordMarkupInComment;
    bool markEveryLineComment;  // each "--" opens the colour, not only the first
    QString lineEnd;
};

// The line walk shared by the HTML and RTF colouring. Each line arrives with its blank appended
// (it gives a keyword at the end of the line a following character) and escaped for the
// format. Keywords are wrapped before comments are recognised, so a trailing comment has its
// keyword markup stripped again: 16 passes, one tag per "--" each, so only the first 16 go.
QString ColourLines(const QStringList& lines, const CodingMarkup& markup, bool colour) {
    QString result;
    bool inBlockComment = false;
    for (QString line : lines) {
        const bool lineComment = WholeLineComment().match(line).hasMatch();
        if (colour && !lineComment && !inBlockComment) {
            for (const QRegularExpression& keywords : KeywordPatterns()) {
                line = RegExpReplace(line, markup.keyword, keywords, true);
            }
        }
        if (line.contains(QLatin1String("/*"))) inBlockComment = true;
        // A line holding "*/" closes the block even when it opened it, or opens another after.
        if (line.contains(QLatin1String("*/"))) {
            if (inBlockComment && colour) {
                line.prepend(markup.openComment);
                line.replace(QLatin1String("*/"), markup.blockCommentEnd);
            }
            inBlockComment = false;
        }
        if (colour) {
            bool wrapped = false;
            if (WholeLineComment().match(line).hasMatch()) {
                line = markup.openComment + line + markup.closeComment;
                wrapped = true;
            } else if (lineComment) {
                // A whole-line comment that closed a block comment and so lost its leading "--".
                line = markup.openComment + line + markup.closeComment;
            } else if (line.contains(QLatin1String("--"))) {
                for (int pass = 0; pass < 16; ++pass) {
                    const QString stripped = RegExpReplace(line, QStringLiteral("$1"),
                                                           markup.keywordMarkupInComment, true);
                    // Each removal shortens the line; a pass that removes nothing leaves
                    // nothing for the passes after it either.
                    if (stripped.size() == line.size()) break;
                    line = stripped;
                }
                if (markup.markEveryLineComment) {
                    line.replace(QLatin1String("--"), markup.openComment + "--");
                } else {
                    line.insert(line.indexOf(QLatin1String("--")), markup.openComment);
                }
                line += markup.closeComment;
            }
            if (!wrapped && inBlockComment) {
                line = markup.openComment + line + markup.closeComment;
            }
        }
        result += line + markup.lineEnd;
    }
    return result;
}

}  // namespace

QString CodeHTMLBasic(const QString& HTML) {
    QString text = HTML;
    return text.replace('&', QStringLiteral("&amp;"))
        .replace('<', QStringLiteral("&lt;"))
        .replace('>', QStringLiteral("&gt;"));
}

QString CodeHTML(const QString& HTML) {
    return EscapeSourceHTML(HTML).replace(LineEnd(), QStringLiteral("<br>\r\n"));
}

QString ColorCodeHTML(const QString& HTML) {
    static const CodingMarkup markup{
        QStringLiteral("$1<font color=\"blue\">$2</font>$3"),
        QStringLiteral("<font color=\"green\">"),
        QStringLiteral("</font>"),
        QStringLiteral("*/</font>"),
        TagAfterLineComment(),
        false,
        QStringLiteral("<br>\r\n"),
    };
    QStringList lines = SourceLines(HTML);
    for (QString& line : lines) line = EscapeSourceHTML(line + ' ');
    return ColourLines(lines, markup, true);
}

QString ColorCodeRTF(const QString& HTML, bool ColourCodeSource) {
    static const CodingMarkup markup{
        QStringLiteral("$1\\cf3 $2\\cf0 $3"), QStringLiteral("\\cf1 "), QStringLiteral("\\cf0 "),
        QStringLiteral("*/\\cf0 "),           MarkerAfterLineComment(), true,
        QStringLiteral("\\par\r\n"),
    };
    // Escaped before the keyword pass, so that the markers it inserts stay markers.
    QStringList lines = SourceLines(EscapeRTF(HTML));
    for (QString& line : lines) line += ' ';
    return ColourLines(lines, markup, ColourCodeSource);
}

}  // namespace quorvane
