#include "extract/extraction_run.h"

#include <QRegularExpression>
#include <tuple>

#include "platform/yielding_call.h"

#include "support/display.h"
#include "support/log_file.h"
#include "support/text_functions.h"
#include "support/visible_text.h"

namespace quorvane {

ExtractionRun::~ExtractionRun() {
    DestroyWhileWaiting(std::make_tuple(std::move(triggersByTable), std::move(tableCatalogues),
                                        std::move(parametersByRoutine)),
                        RepaintCallback(reporter.display()));
}

void ExtractionRun::log(const QString& line) { AppendToCurrentLog(reporter, line); }

void ExtractionRun::status(const QString& text) { reporter.display().updateStatus(text); }

void ExtractionRun::item(const QString& text) { reporter.display().updateCurrentItem(text); }

bool ExtractionRun::store(const QString& statement) {
    return !stopped() && dataStore.ExecuteSQL(statement);
}

qint32 ExtractionRun::storeReturningIdentity(const QString& statement) {
    return stopped() ? 0 : dataStore.ExecuteSQLReturnIdentity(statement);
}

OdbcRecordSet ExtractionRun::runStatement(const QString& statement, const QString& indent) {
    const QString shown = VisibleControlCharacters(statement);
    log(indent + "Executing SQL statement: " + shown + "\r\n");
    OdbcRecordSet rows = target.execute(statement);
    const OdbcErrors& errors = rows.failed() ? rows.errors() : target.errors();
    if (!errors.isEmpty()) {
        QString lines = indent + "ERROR: Problem executing the SQL statement: " + shown + "\r\n";
        for (const OdbcError& error : errors) {
            lines += indent +
                     "ERROR: SQL Server error: " + VisibleControlCharacters(error.message) + "\r\n";
        }
        log(lines);
        if (!counting)
            this->errors.add("Problem executing the SQL statement: " + statement, errors);
        return {};
    }
    // The catalogue listings of a large database run to tens of thousands of rows.
    rows.setWhileReading(RepaintCallback(reporter.display()));
    return rows;
}

QString MySqlName(const QString& name) {
    QString quoted = name;
    return '`' + quoted.replace('`', QStringLiteral("``")) + '`';
}

QString MySqlText(const QString& text) {
    QString escaped = EscapeSQLText(text);
    // In MySQL's default mode a backslash escapes inside quotes; double it so text stays text.
    return '\'' + escaped.replace('\\', QStringLiteral("\\\\")) + '\'';
}

qint32 ColumnLength(const QString& typeText) {
    // Compiled once: extraction applies it to every column it reads.
    static const QRegularExpression kLengthPattern(QStringLiteral(R"(.+\((\d+)\).*)"),
                                                   QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kVowel(QStringLiteral("[aeiou]"));
    QString t = typeText;
    // The pattern spans the type text but for what follows a line break: keep that untouched,
    // as a replacement of the match with its group would.
    if (const QRegularExpressionMatch match = kLengthPattern.match(t); match.hasMatch()) {
        t = t.left(match.capturedStart()) + match.captured(1) + t.mid(match.capturedEnd());
    }
    for (const char* word : {"'", "(", "timestamp", "blob", "datetime", "text", "time"}) {
        if (t.contains(QLatin1String(word))) return 1;
    }
    if (t.contains(kVowel)) return 1;
    bool isNumber = false;
    const qint32 length = t.toInt(&isNumber);
    return isNumber ? length : 1;
}

}  // namespace quorvane
