#include "support/text_functions.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace quorvane {

QString EscapeSQLText(const QString& Text) {
    QString escaped = Text;
    return escaped.replace(QChar('\''), QStringLiteral("''"));
}

namespace {

QRegularExpression MakeExpression(const QString& pattern, bool ignoreCase) {
    QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
    if (ignoreCase) options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(pattern, options);
}

// Appends a replacement text with $1..$99 and $$ expanded against one match.
void AppendReplacement(QString& out, const QString& replaceWith,
                       const QRegularExpressionMatch& match) {
    for (qsizetype i = 0; i < replaceWith.size(); ++i) {
        const QChar c = replaceWith[i];
        if (c != '$' || i + 1 >= replaceWith.size()) {
            out += c;
            continue;
        }
        const QChar next = replaceWith[i + 1];
        if (next == '$') {
            out += '$';
            ++i;
        } else if (next == '&') {
            out += match.capturedView(0);
            ++i;
        } else if (next.isDigit()) {
            int group = next.digitValue();
            qsizetype used = 1;
            // A second digit counts only when that group exists.
            if (i + 2 < replaceWith.size() && replaceWith[i + 2].isDigit()) {
                const int twoDigits = group * 10 + replaceWith[i + 2].digitValue();
                if (twoDigits <= match.lastCapturedIndex()) {
                    group = twoDigits;
                    used = 2;
                }
            }
            if (group <= match.lastCapturedIndex()) {
                out += match.capturedView(group);
                i += used;
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
}

}  // namespace

bool RegExpTest(const QString& SourceText, const QString& Pattern, bool IgnoreCase,
                bool /*Global*/) {
    const QRegularExpression expression = MakeExpression(Pattern, IgnoreCase);
    return expression.isValid() && expression.match(SourceText).hasMatch();
}

QString RegExpReplace(const QString& SourceText, const QString& ReplaceWith, const QString& Pattern,
                      bool IgnoreCase, bool Global) {
    return RegExpReplace(SourceText, ReplaceWith, MakeExpression(Pattern, IgnoreCase), Global);
}

QString RegExpReplace(const QString& SourceText, const QString& ReplaceWith,
                      const QRegularExpression& Expression, bool Global) {
    if (!Expression.isValid()) return {};
    auto matches = Expression.globalMatch(SourceText);
    if (!matches.hasNext()) return SourceText;  // shared, not copied
    const QStringView source(SourceText);
    QString out;
    out.reserve(SourceText.size() + ReplaceWith.size());
    qsizetype copiedUpTo = 0;
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        out += source.sliced(copiedUpTo, match.capturedStart() - copiedUpTo);
        AppendReplacement(out, ReplaceWith, match);
        copiedUpTo = match.capturedEnd();
        if (!Global) break;
    }
    out += source.sliced(copiedUpTo);
    return out;
}

namespace {

constexpr qsizetype kSuffixHexDigits = 8;

// "~" and hex digits of a hash of the original name's UTF-8 bytes: the same on every run and
// machine, and different for the names that one made-safe form would otherwise share.
QString DistinguishingSuffix(const QString& name) {
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256);
    return '~' + QString::fromLatin1(digest.left(kSuffixHexDigits / 2).toHex());
}

// A name that already ends like a suffix gets one of its own, so that no name kept as it is
// can equal the suffixed form of another.
bool EndsLikeSuffix(const QString& name) {
    if (name.size() < kSuffixHexDigits + 1) return false;
    const QStringView tail = QStringView(name).last(kSuffixHexDigits + 1);
    if (tail.front() != '~') return false;
    for (const QChar c : tail.sliced(1)) {
        const char16_t u = c.unicode();
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex) return false;
    }
    return true;
}

qsizetype Utf8Length(QStringView text) { return text.toUtf8().size(); }

// The longest start of text within budget bytes of UTF-8, never splitting a character.
QString CutToUtf8Bytes(const QString& text, qsizetype budget) {
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype width = text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const qsizetype bytes = Utf8Length(QStringView(text).sliced(end, width));
        if (used + bytes > budget) break;
        used += bytes;
        end += width;
    }
    return text.left(end);
}

bool RefusedInFileName(QStringView name, qsizetype i) {
    static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
    const QChar c = name[i];
    if (c.category() == QChar::Other_Control || kRefused.contains(c)) return true;
    // An unpaired surrogate has no UTF-8 form: file systems would see a substitute.
    if (c.isHighSurrogate()) return i + 1 >= name.size() || !name[i + 1].isLowSurrogate();
    if (c.isLowSurrogate()) return i == 0 || !name[i - 1].isHighSurrogate();
    return false;
}

}  // namespace

QString SafeFileName(const QString& name) {
    QString safe = name;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (RefusedInFileName(name, i)) safe[i] = '_';
    }
    // Leading dots would make "." and ".." or a hidden file; trailing blanks and dots are
    // dropped by some file systems and would give two names one file.
    qsizetype start = 0;
    while (start < safe.size() && safe[start] == '.') ++start;
    if (start > 0) safe.replace(0, start, QString(start, QChar('_')));
    while (!safe.isEmpty() && (safe.back() == ' ' || safe.back() == '.')) safe.chop(1);
    if (safe.isEmpty()) safe = QStringLiteral("_");

    if (safe == name && !EndsLikeSuffix(name) && Utf8Length(safe) <= kSafeFileNameMaxBytes) {
        return safe;
    }
    const QString suffix = DistinguishingSuffix(name);
    return CutToUtf8Bytes(safe, kSafeFileNameMaxBytes - suffix.size()) + suffix;
}

}  // namespace quorvane
