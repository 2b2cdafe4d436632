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
        if (c == '\\' || c == '{' || c == '}') escaped += '\\';
        escaped += c;
    }
    return QString::fromLatin1(EncodeText(escaped, TextEncoding::RtfAscii));
}

QString FileLink(const QString& fileName) {
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

}  // namespace quorvane
