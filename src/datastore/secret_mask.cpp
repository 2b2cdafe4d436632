#include "datastore/secret_mask.h"

#include "support/connection_string.h"
#include "support/text_functions.h"

namespace quorvane {

namespace {

// As a connection string shows a masked password.
const QString kMask = QStringLiteral("********");

enum class Secret { None, Password, ConnectionString };

struct Token {
    enum class Kind { Word, Literal, Symbol };
    Kind kind;
    QString text;   // as written; a literal with its apostrophes
    QString value;  // a literal's text with its doubled apostrophes made single
};

bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == '_' || c == '.' || c == '@' || c == '$';
}

// The statement cut into words (names, keywords, numbers; quoted names without their quotes),
// 'text' literals and single symbols.
QList<Token> Tokenize(const QString& sql) {
    QList<Token> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == '\'') {
            qsizetype end = i + 1;
            while (end < n) {
                if (sql[end] == '\'') {
                    if (end + 1 < n && sql[end + 1] == '\'') {
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
            const QString text = sql.mid(i, end - i);
            QString value = text.mid(
                1, text.endsWith('\'') && text.size() > 1 ? text.size() - 2 : text.size() - 1);
            tokens.append({Token::Kind::Literal, text, value.replace("''", "'")});
            i = end;
        } else if (c == '[' || c == '"' || c == '`') {
            const QChar close = c == '[' ? QChar(']') : c;
            const qsizetype end = sql.indexOf(close, i + 1);
            const qsizetype stop = end < 0 ? n : end;
            tokens.append({Token::Kind::Word, sql.mid(i + 1, stop - i - 1), {}});
            i = stop + 1;
        } else if (IsWordCharacter(c)) {
            qsizetype end = i + 1;
            while (end < n && IsWordCharacter(sql[end])) ++end;
            tokens.append({Token::Kind::Word, sql.mid(i, end - i), {}});
            i = end;
        } else {
            tokens.append({Token::Kind::Symbol, QString(c), {}});
            ++i;
        }
    }
    return tokens;
}

Secret SecretOfColumn(const QString& column) {
    const QString name = column.section('.', -1);
    if (name.compare("DatabasePassword", Qt::CaseInsensitive) == 0) return Secret::Password;
    if (name.compare("ConnectionString", Qt::CaseInsensitive) == 0) return Secret::ConnectionString;
    return Secret::None;
}

Secret SecretOfToken(const Token& token) {
    return token.kind == Token::Kind::Word ? SecretOfColumn(token.text) : Secret::None;
}

bool IsSymbol(const Token& token, char symbol) {
    return token.kind == Token::Kind::Symbol && token.text == QChar(symbol);
}

// The items of the parenthesised list that opens at tokens[open], split at its own commas;
// last is set to the index of its closing parenthesis (or past the end).
QList<QList<Token>> ListItems(const QList<Token>& tokens, qsizetype open, qsizetype& last) {
    QList<QList<Token>> items(1);
    int depth = 0;
    for (last = open; last < tokens.size(); ++last) {
        const Token& token = tokens[last];
        if (IsSymbol(token, '(')) {
            if (depth++ == 0) continue;
        } else if (IsSymbol(token, ')')) {
            if (--depth == 0) return items;
        } else if (depth == 1 && IsSymbol(token, ',')) {
            items.append(QList<Token>());
            continue;
        }
        items.last().append(token);
    }
    return items;
}

// The opening parenthesis of the list that closes at tokens[close], -1 when there is none.
qsizetype OpeningOf(const QList<Token>& tokens, qsizetype close) {
    int depth = 0;
    for (qsizetype i = close; i >= 0; --i) {
        if (IsSymbol(tokens[i], ')')) ++depth;
        if (IsSymbol(tokens[i], '(') && --depth == 0) return i;
    }
    return -1;
}

}  // namespace

SecretMask::SecretMask(const QString& statement) {
    // Extraction sends tens of thousands of statements, none of them about connections.
    if (!statement.contains(QLatin1String("DatabasePassword"), Qt::CaseInsensitive) &&
        !statement.contains(QLatin1String("ConnectionString"), Qt::CaseInsensitive)) {
        return;
    }
    const QList<Token> tokens = Tokenize(statement);
    const auto addLiteral = [this](Secret secret, const Token& literal) {
        if (secret == Secret::Password) {
            if (!literal.value.isEmpty()) add(literal.text, '\'' + kMask + '\'');
        } else if (secret == Secret::ConnectionString) {
            add(literal.text,
                '\'' + EscapeSQLText(MaskConnectionStringPasswords(literal.value)) + '\'');
        }
    };

    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        // "column = 'text'" and "'text' = column", in SET lists and conditions alike.
        if (IsSymbol(token, '=') && i > 0 && i + 1 < tokens.size()) {
            const Token& left = tokens[i - 1];
            const Token& right = tokens[i + 1];
            if (right.kind == Token::Kind::Literal) addLiteral(SecretOfToken(left), right);
            if (left.kind == Token::Kind::Literal) addLiteral(SecretOfToken(right), left);
        }
        // "( columns ) VALUES ( values ), ( values )": each value goes with its column.
        if (token.kind == Token::Kind::Word &&
            token.text.compare("VALUES", Qt::CaseInsensitive) == 0 && i > 0 &&
            IsSymbol(tokens[i - 1], ')')) {
            const qsizetype open = OpeningOf(tokens, i - 1);
            if (open < 0) continue;
            qsizetype last = 0;
            const QList<QList<Token>> columns = ListItems(tokens, open, last);
            for (qsizetype row = i + 1; row < tokens.size() && IsSymbol(tokens[row], '(');) {
                const QList<QList<Token>> values = ListItems(tokens, row, last);
                for (qsizetype k = 0; k < values.size() && k < columns.size(); ++k) {
                    if (columns[k].size() == 1 && values[k].size() == 1 &&
                        values[k].first().kind == Token::Kind::Literal) {
                        addLiteral(SecretOfToken(columns[k].first()), values[k].first());
                    }
                }
                row = last + 1;
                if (row < tokens.size() && IsSymbol(tokens[row], ',')) ++row;
            }
        }
    }
}

void SecretMask::addReadValue(const QString& column, const QString& value) {
    switch (SecretOfColumn(column)) {
        case Secret::Password:
            if (!value.isEmpty()) add('"' + value + '"', '"' + kMask + '"');
            break;
        case Secret::ConnectionString:
            addConnectionString(value);
            break;
        case Secret::None:
            break;
    }
}

void SecretMask::addConnectionString(const QString& connectionString) {
    add('"' + connectionString + '"', '"' + MaskConnectionStringPasswords(connectionString) + '"');
}

void SecretMask::add(const QString& shown, const QString& masked) {
    if (shown == masked || replacements_.contains({shown, masked})) return;
    // Longest first: a short secret must not cut into a longer one before that is replaced.
    qsizetype at = 0;
    while (at < replacements_.size() && replacements_[at].first.size() >= shown.size()) ++at;
    replacements_.insert(at, {shown, masked});
}

QString SecretMask::apply(const QString& text) const {
    QString masked = text;
    for (const auto& [shown, replacement] : replacements_) masked.replace(shown, replacement);
    return masked;
}

}  // namespace quorvane
