/*
 * TextOf turns the fuzzer's bytes into UTF-8 text, and Fail reports a broken invariant and aborts.
 * The parser and the decoders read the transforms' outputs without using their code. Each decoder
 * accepts only a narrow grammar and returns nullopt on anything outside it, which the targets
 * treat as a failure. LinesWithoutBlanks and WithoutBlanks strip blanks and tabs so that source
 * and output lines can be compared.
 */
#include "fuzz_checks.h"

#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>

namespace quorvane::fuzz {

QString TextOf(const uint8_t* data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void Fail(const char* invariant, const QString& input, const QString& output) {
    // Both texts are percent-encoded, with blanks left readable, so that control bytes and
    // non-ASCII survive on stderr.
    std::fprintf(stderr, "broken: %s\ninput:  %s\noutput: %s\n", invariant,
                 input.toUtf8().toPercentEncoding(" ").constData(),
                 output.toUtf8().toPercentEncoding(" ").constData());
    std::abort();
}

QList<ConnectionPair> ParseConnectionString(const QString& text) {
    QList<ConnectionPair> pairs;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype equals = text.indexOf('=', i);
        const qsizetype semicolon = text.indexOf(';', i);
        // A segment with no "=" before its ";" is skipped: "a;b=1" yields only b = "1".
        if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
            i = semicolon < 0 ? n : semicolon + 1;
            continue;
        }
        ConnectionPair pair;
        pair.key = text.mid(i, equals - i).trimmed();
        pair.valueStart = equals + 1;
        qsizetype j = equals + 1;
        while (j < n && text[j].isSpace()) ++j;
        qsizetype end = 0;
        if (j < n && text[j] == '{') {
            for (++j; j < n; ++j) {
                if (text[j] != '}') {
                    pair.value += text[j];
                } else if (j + 1 < n && text[j + 1] == '}') {
                    pair.value += '}';
                    ++j;
                } else {
                    ++j;
                    break;
                }
            }
            // Text after the closing brace, up to the next ";", is not part of the value but still
            // falls inside [valueStart, valueEnd).
            end = text.indexOf(';', j);
            if (end < 0) end = n;
        } else {
            end = semicolon < 0 ? n : semicolon;
            pair.value = text.mid(equals + 1, end - equals - 1).trimmed();
        }
        pair.valueEnd = end;
        pairs.append(pair);
        // Steps past the ";" that ended the pair, or past the end of the text.
        i = end + 1;
    }
    return pairs;
}

bool IsPasswordKey(const QString& key) {
    return key.compare("Password", Qt::CaseInsensitive) == 0 ||
           key.compare("PWD", Qt::CaseInsensitive) == 0;
}

std::optional<QString> DecodeHTMLText(const QString& html) {
    static const struct {
        QString reference;
        QString text;
    } kReferences[] = {{"&amp;", "&"},   {"&lt;", "<"},  {"&gt;", ">"},
                       {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", ""}};
    QString text;
    for (qsizetype i = 0; i < html.size();) {
        const QChar c = html[i];
        if (c == '<' || c == '>') return std::nullopt;
        if (c != '&') {
            text += c;
            ++i;
            continue;
        }
        // References are matched by prefix; an "&" that starts none of them makes the whole input
        // invalid.
        bool known = false;
        for (const auto& r : kReferences) {
            if (QStringView(html).sliced(i).startsWith(r.reference)) {
                text += r.text;
                i += r.reference.size();
                known = true;
                break;
            }
        }
        if (!known) return std::nullopt;
    }
    return text;
}

std::optional<QString> DecodeRTFText(const QString& rtf) {
    QString text;
    const qsizetype n = rtf.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = rtf[i];
        // Any non-ASCII character or unescaped brace rejects the input.
        if (c.unicode() > 0x7f || c == '{' || c == '}') return std::nullopt;
        if (c != '\\') {
            text += c;
            ++i;
            continue;
        }
        // A lone trailing backslash rejects the input.
        if (i + 1 >= n) return std::nullopt;
        const QChar next = rtf[i + 1];
        if (next == '\\' || next == '{' || next == '}') {
            text += next;
            i += 2;
            continue;
        }
        const QStringView rest = QStringView(rtf).sliced(i);
        // Only "\par" followed directly by CR LF counts as a line end.
        if (rest.startsWith(u"\\par\r\n")) {
            text += '\n';
            i += 6;
            continue;
        }
        if (rest.startsWith(u"\\cf") || rest.startsWith(u"\\u")) {
            const bool unicode = rest[1] == 'u';
            qsizetype j = i + (unicode ? 2 : 3);
            const qsizetype digitsStart = j;
            if (unicode && j < n && rtf[j] == '-') ++j;
            while (j < n && rtf[j].isDigit() && rtf[j].unicode() < 0x80) ++j;
            bool ok = false;
            // An empty digit run fails toInt, so "\cf " with no number is rejected.
            const int number = rtf.mid(digitsStart, j - digitsStart).toInt(&ok);
            // "\uN" takes one fallback character, "?"; "\cfN" ends at its delimiting blank.
            if (!ok || j >= n || rtf[j] != (unicode ? '?' : ' ')) return std::nullopt;
            if (unicode) text += QChar(static_cast<char16_t>(static_cast<int16_t>(number)));
            i = j + 1;
            continue;
        }
        return std::nullopt;
    }
    return text;
}

QStringList LinesWithoutBlanks(const QString& source) {
    // A lone CR does not split a line; it stays in the line's text.
    static const QRegularExpression lineEnd(QStringLiteral("\r?\n"));
    QStringList lines = source.split(lineEnd);
    for (QString& line : lines) line = WithoutBlanks(line);
    return lines;
}

QString WithoutBlanks(QString text) {
    text.remove(' ');
    text.remove('\t');
    return text;
}

}  // namespace quorvane::fuzz
