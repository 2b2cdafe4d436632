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

// The translated text and, while the statement can still be lifted, its shape beside it. Both
// are the statement's own text but for a few replaced spans, so only those spans are written
// piece by piece: the text in between is copied in one run, or, when nothing in the text is
// replaced, shared with the statement.
class Output {
  public:
    Output(const QString& statement, bool shaping) : statement_(statement), shaping_(shaping) {}
    bool shaping() const { return shaping_; }

    // The span [begin, end) of the statement reads as replacement in the text.
    void replaceInText(qsizetype begin, qsizetype end, QStringView replacement) {
        copyUpTo(result_.text, textCopied_, begin);
        result_.text += replacement;
        textCopied_ = end;
        textReplaced_ = true;
    }
    // The same span reads as replacement in the shape.
    void replaceInShape(qsizetype begin, qsizetype end, QStringView replacement) {
        if (!shaping_) return;
        copyUpTo(result_.shape, shapeCopied_, begin);
        result_.shape += replacement;
        shapeCopied_ = end;
        shapeReplaced_ = true;
    }
    // A literal's span becomes a ? in the shape and value its value.
    void lift(qsizetype begin, qsizetype end, SqliteValue value) {
        replaceInShape(begin, end, u"?");
        result_.values.push_back(std::move(value));
    }
    // The statement is not one to lift: it runs from its text alone.
    void abandonShape() {
        shaping_ = false;
        result_.shape = QString();
        result_.values.clear();
    }
    TranslatedJetSql take() {
        result_.text = textReplaced_ ? copyRest(result_.text, textCopied_) : statement_;
        if (shaping_) {
            result_.shape = shapeReplaced_ ? copyRest(result_.shape, shapeCopied_) : statement_;
        }
        return std::move(result_);
    }

  private:
    void copyUpTo(QString& out, qsizetype& copied, qsizetype end) const {
        if (out.isNull()) out.reserve(statement_.size() + 32);
        out += QStringView(statement_).mid(copied, end - copied);
        copied = end;
    }
    QString copyRest(QString& out, qsizetype& copied) const {
        copyUpTo(out, copied, statement_.size());
        return std::move(out);
    }

    const QString& statement_;
    TranslatedJetSql result_;
    bool shaping_;
    qsizetype textCopied_ = 0;
    qsizetype shapeCopied_ = 0;
    bool textReplaced_ = false;
    bool shapeReplaced_ = false;
};

TranslatedJetSql Translate(const QString& statement, bool lift) {
    const qsizetype n = statement.size();
    // SQLite reads the text only up to a NUL; such a statement runs as it always has.
    const Form form = lift && !statement.contains(QChar(u'\0')) ? FormOf(statement) : Form::Other;
    Output out(statement, form != Form::Other);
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
            const bool closed = j < n;
            if (c == '\'' && closed && liftable(i, j + 1)) {
                QString value = statement.mid(i + 1, j - i - 1);
                value.replace(QLatin1StringView("''"), QLatin1StringView("'"));
                out.lift(i, j + 1, std::move(value));
            } else if (!closed) {
                out.abandonShape();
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
            bool fits = false;
            const qint64 value = plain && liftable(i, j)
                                     ? QStringView(statement).mid(i, j - i).toLongLong(&fits)
                                     : 0;
            if (fits) out.lift(i, j, value);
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
            const bool yes = !qualified && IsWord(word, QLatin1StringView("yes"));
            if (yes || (!qualified && IsWord(word, QLatin1StringView("no")))) {
                const QStringView digit = yes ? u"1" : u"0";
                out.replaceInText(i, j, digit);
                if (liftable(i, j)) {
                    out.lift(i, j, qint64{yes ? 1 : 0});
                } else {
                    out.replaceInShape(i, j, digit);
                }
            } else if (identity) {
                const QStringView lastRowId = u"nullif(last_insert_rowid(), 0)";
                out.replaceInText(i, j, lastRowId);
                out.replaceInShape(i, j, lastRowId);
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
