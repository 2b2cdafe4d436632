/*
 * Escapes plain text for the three formats the builder writes (HTML, RTF and JavaScript) and turns
 * output file names into link values. Each escaper walks the text one UTF-16 unit at a time and
 * builds a new string, reserving the unchanged size first, which covers text with nothing to
 * escape.
 */
#include "docbuilder/markup_escaping.h"

#include <QUrl>

#include "platform/text_file.h"

namespace quorvane {

QString EscapeHTML(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '&':
                escaped += QStringLiteral("&amp;");
                break;
            case '<':
                escaped += QStringLiteral("&lt;");
                break;
            case '>':
                escaped += QStringLiteral("&gt;");
                break;
            case '"':
                escaped += QStringLiteral("&quot;");
                break;
            case '\'':
                escaped += QStringLiteral("&#39;");
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

QString EscapeRTF(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        // The backslash goes in before the character itself, so a "{" comes out as "\{".
        if (c == '\\' || c == '{' || c == '}') escaped += '\\';
        escaped += c;
    }
    // The RtfAscii encoding turns characters beyond ASCII into escapes, so fromLatin1 can read the
    // bytes one for one.
    return QString::fromLatin1(EncodeText(escaped, TextEncoding::RtfAscii));
}

QString JavaScriptString(const QString& text) {
    static const char kHex[] = "0123456789ABCDEF";
    QString literal;
    literal.reserve(text.size() + 2);
    literal += '"';
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        // The single quote gets its backslash too, although the literal is delimited by double
        // quotes.
        if (unit == '"' || unit == '\\' || unit == '\'') {
            literal += '\\';
            literal += c;
        } else if (unit < 0x20 || unit >= 0x7F || unit == '<' || unit == '>' || unit == '&') {
            // UTF-16 units as they are: a character beyond U+FFFF is its surrogate pair.
            literal += QStringLiteral("\\u");
            for (int shift = 12; shift >= 0; shift -= 4)
                literal += QLatin1Char(kHex[(unit >> shift) & 0xF]);
        } else {
            literal += c;
        }
    }
    literal += '"';
    return literal;
}

QString FileLink(const QString& fileName) {
    // toPercentEncoding works on the UTF-8 bytes of the name, so a blank becomes %20. The result
    // is ASCII, which fromLatin1 reads unchanged.
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

}  // namespace quorvane
