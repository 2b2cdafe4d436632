#include "datastore/jet_dialect.h"

#include <initializer_list>

namespace quorvane {

namespace {

bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '@' || c == '$'; }

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Characters SQLite reads as part of a name or number beside them: a literal touching one is
// not a plain value (x'00', 1.5, t.yes).
bool JoinsToken(QChar c) { return IsWordChar(c) || c == '.' || c.unicode() >= 0x80; }

bool IsWord(QStringView word, QLatin1StringView name) {
    return word.compare(name, Qt::CaseInsensitive) == 0;
}

bool IsAnyWord(QStringView word, std::initializer_list<QLatin1StringView> names) {
    for (const QLatin1StringView name : names) {
        if (IsWord(word, name)) return true;
    }
    return false;
}

// Statements whose values may be lifted out, told by their first word.
enum class Form { Other, Insert, Update, Delete };

Form FormOf(const QString& statement) {
    const qsizetype n = statement.size();
    qsizetype i = 0;
    while (i < n && statement[i].isSpace()) ++i;
    qsizetype j = i;
    while (j < n && IsWordChar(statement[j])) ++j;
    const QStringView word = QStringView(statement).mid(i, j - i);
    if (IsAnyWord(word, {QLatin1StringView("insert"), QLatin1StringView("replace")})) {
        return Form::Insert;
    }
    if (IsWord(word, QLatin1StringView("update"))) return Form::Update;
    if (IsWord(word, QLatin1StringView("delete"))) return Form::Delete;
    return Form::Other;
}

// The translated text and, while the statement can still be lifted, its shape beside it.
class Output {
  public:
    Output(qsizetype size, bool shaping) : shaping_(shaping) {
        result_.text.reserve(size);
        if (shaping_) result_.shape.reserve(size);
    }
    bool shaping() const { return shaping_; }

    void append(QStringView piece) {
        result_.text += piece;
        if (shaping_) result_.shape += piece;
    }
    void append(QChar c) {
        result_.text += c;
        if (shaping_) result_.shape += c;
    }
    void lift(QStringView literal, SqliteValue value) {
        result_.text += literal;
        result_.shape += '?';
        result_.values.push_back(std::move(value));
    }
    // The statement is not one to lift: it runs from its text alone.
    void abandonShape() {
        shaping_ = false;
        result_.shape.clear();
        result_.values.clear();
    }
    TranslatedJetSql take() { return std::move(result_); }

  private:
    TranslatedJetSql result_;
    bool shaping_;
};

TranslatedJetSql Translate(const QString& statement, bool lift) {
    const qsizetype n = statement.size();
    // SQLite reads the text only up to a NUL; such a statement runs as it always has.
    const Form form = lift && !statement.contains(QChar(u'\0')) ? FormOf(statement) : Form::Other;
    Output out(n, form != Form::Other);
    // An INSERT's values start at VALUES; an INSERT ... SELECT has none to lift.
    bool inValues = form == Form::Update || form == Form::Delete;
    // After ORDER BY, GROUP BY, LIMIT or a window a number may be a column's position or a
    // frame bound: nothing more is lifted.
    bool stopped = false;
    int depth = 0;
    const auto liftable = [&](qsizetype begin, qsizetype end) {
        return out.shaping() && inValues && !stopped &&
               !(begin > 0 && JoinsToken(statement[begin - 1])) &&
               !(end < n && JoinsToken(statement[end]));
    };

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
            const QStringView literal = QStringView(statement).mid(i, j - i + 1);
            const bool closed = j < n;
            if (c == '\'' && closed && liftable(i, j + 1)) {
                QString value = literal.mid(1, literal.size() - 2).toString();
                value.replace(QLatin1StringView("''"), QLatin1StringView("'"));
                out.lift(literal, std::move(value));
            } else {
                if (!closed) out.abandonShape();
                out.append(literal);
            }
            i = j + 1;
            continue;
        }
        // A number, read as SQLite reads one; only a plain integer is a value to lift.
        if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(statement[i + 1]) &&
                           !(i > 0 && JoinsToken(statement[i - 1])))) {
            qsizetype j = i;
            while (j < n && IsDigit(statement[j])) ++j;
            bool plain = true;
            if (j < n && statement[j] == '.') {
                plain = false;
                ++j;
                while (j < n && IsDigit(statement[j])) ++j;
            }
            if (j < n && (statement[j] == 'e' || statement[j] == 'E')) {
                qsizetype k = j + 1;
                if (k < n && (statement[k] == '+' || statement[k] == '-')) ++k;
                if (k < n && IsDigit(statement[k])) {
                    plain = false;
                    j = k;
                    while (j < n && IsDigit(statement[j])) ++j;
                }
            }
            // Letters glued to the last digit make one word with it (0x10, 5abc).
            if (IsDigit(statement[j - 1])) {
                while (j < n && IsWordChar(statement[j])) {
                    plain = false;
                    ++j;
                }
            }
            const QStringView number = QStringView(statement).mid(i, j - i);
            bool fits = false;
            const qint64 value = plain && liftable(i, j) ? number.toLongLong(&fits) : 0;
            if (fits) {
                out.lift(number, value);
            } else {
                out.append(number);
            }
            i = j;
            continue;
        }
        if (IsWordChar(c)) {
            qsizetype j = i;
            while (j < n && IsWordChar(statement[j])) ++j;
            const QStringView word = QStringView(statement).mid(i, j - i);
            // A word glued to a dot is a qualified name (t.yes), not a literal.
            const bool qualified =
                (i > 0 && statement[i - 1] == '.') || (j < n && statement[j] == '.');
            const bool identity = IsWord(word, QLatin1StringView("@@identity"));
            if (out.shaping()) {
                // A parameter of the caller's own would take the place of a lifted value.
                if (!identity && (word.startsWith('$') || word.contains('@'))) {
                    out.abandonShape();
                } else if (form == Form::Insert && !inValues && depth == 0 && !qualified) {
                    if (IsWord(word, QLatin1StringView("values"))) inValues = true;
                    if (IsWord(word, QLatin1StringView("select"))) out.abandonShape();
                } else if (IsAnyWord(word,
                                     {QLatin1StringView("order"), QLatin1StringView("group"),
                                      QLatin1StringView("limit"), QLatin1StringView("offset"),
                                      QLatin1StringView("over"), QLatin1StringView("window")})) {
                    stopped = true;
                }
            }
            if (!qualified && IsWord(word, QLatin1StringView("yes"))) {
                if (liftable(i, j)) {
                    out.lift(u"1", qint64{1});
                } else {
                    out.append(u'1');
                }
            } else if (!qualified && IsWord(word, QLatin1StringView("no"))) {
                if (liftable(i, j)) {
                    out.lift(u"0", qint64{0});
                } else {
                    out.append(u'0');
                }
            } else if (identity) {
                out.append(QStringLiteral("nullif(last_insert_rowid(), 0)"));
            } else {
                out.append(word);
            }
            i = j;
            continue;
        }
        if (out.shaping()) {
            const QChar next = i + 1 < n ? statement[i + 1] : QChar();
            // Parameters and comments (where a quote need not pair up) are left to SQLite.
            if (c == '?' || c == ':' || c == '#' || (c == '-' && next == '-') ||
                (c == '/' && next == '*')) {
                out.abandonShape();
            }
            if (c == '(') ++depth;
            if (c == ')') --depth;
        }
        out.append(c);
        ++i;
    }
    if (form == Form::Insert && !inValues) out.abandonShape();
    return out.take();
}

}  // namespace

QString TranslateJetSql(const QString& statement) { return Translate(statement, false).text; }

TranslatedJetSql TranslateJetSqlLiftingValues(const QString& statement) {
    return Translate(statement, true);
}

}  // namespace quorvane
