#include "support/text_functions.h"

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

QString SafeFileName(const QString& name) {
    static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || kRefused.contains(c)) {
            safe += '_';
        } else {
            safe += c;
        }
    }
    // Leading dots would make "." and ".." or a hidden file; trailing blanks and dots are
    // dropped by some file systems and would give two names one file.
    qsizetype start = 0;
    while (start < safe.size() && safe[start] == '.') ++start;
    if (start > 0) safe.replace(0, start, QString(start, QChar('_')));
    while (!safe.isEmpty() && (safe.back() == ' ' || safe.back() == '.')) safe.chop(1);
    if (safe.isEmpty()) safe = QStringLiteral("_");
    return safe;
}

}  // namespace quorvane
