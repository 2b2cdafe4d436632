#include "datastore/jet_dialect.h"

namespace quorvane {

namespace {

bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '@' || c == '$'; }

}  // namespace

QString TranslateJetSql(const QString& statement) {
    QString out;
    out.reserve(statement.size());
    const qsizetype n = statement.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = statement[i];
        // Quoted text and quoted names pass unchanged; a doubled quote stays inside.
        if (c == '\'' || c == '"' || c == '[' || c == '`') {
            const QChar close = (c == '[') ? QChar(']') : c;
            qsizetype j = i + 1;
            while (j < n) {
                if (statement[j] == close) {
                    if (close != ']' && j + 1 < n && statement[j + 1] == close) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += QStringView(statement).mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (IsWordChar(c)) {
            qsizetype j = i;
            while (j < n && IsWordChar(statement[j])) ++j;
            const QStringView word = QStringView(statement).mid(i, j - i);
            // A word glued to a dot is a qualified name (t.yes), not a literal.
            const bool qualified =
                (i > 0 && statement[i - 1] == '.') || (j < n && statement[j] == '.');
            if (!qualified && word.compare(QLatin1StringView("yes"), Qt::CaseInsensitive) == 0) {
                out += '1';
            } else if (!qualified &&
                       word.compare(QLatin1StringView("no"), Qt::CaseInsensitive) == 0) {
                out += '0';
            } else if (word.compare(QLatin1StringView("@@identity"), Qt::CaseInsensitive) == 0) {
                out += QStringLiteral("nullif(last_insert_rowid(), 0)");
            } else {
                out += word;
            }
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace quorvane
