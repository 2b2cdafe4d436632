/*
 * Wraps a prepared SQLite statement as a forward-only cursor. Construction records the column
 * names and which columns are declared BOOLEAN, then steps to the first row, so eof is meaningful
 * at once. step records the end, or an error and its description, and field reads values of the
 * current row only.
 */
#include "datastore/record_set.h"

#include "platform/sqlite_connection.h"

namespace quorvane {

RecordSet::RecordSet() = default;

RecordSet::RecordSet(std::unique_ptr<SqliteStatement> statement)
    : statement_(std::move(statement)) {
    for (int i = 0; i < statement_->columnCount(); ++i) {
        names_.append(statement_->columnName(i));
        // Only a declared type of exactly BOOLEAN, in any case, marks a column. FieldValue gets
        // the flag so it can read that column as a Boolean.
        booleans_.push_back(
            statement_->columnDeclaredType(i).compare("BOOLEAN", Qt::CaseInsensitive) == 0);
    }
    step();
}

RecordSet::RecordSet(RecordSet&&) noexcept = default;
RecordSet& RecordSet::operator=(RecordSet&&) noexcept = default;
RecordSet::~RecordSet() = default;

void RecordSet::step() {
    switch (statement_->step()) {
        case SqliteStatement::Step::Row:
            atEnd_ = false;
            break;
        case SqliteStatement::Step::Done:
            atEnd_ = true;
            break;
        case SqliteStatement::Step::Error:
            atEnd_ = true;
            failed_ = true;
            errorDescription_ = statement_->lastError().description;
            break;
    }
}

void RecordSet::moveNext() {
    // Once at the end, whether done or failed, further calls do not step the statement again.
    if (!eof()) step();
}

int RecordSet::fieldIndex(const QString& name) const {
    for (int i = 0; i < names_.size(); ++i) {
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

FieldValue RecordSet::field(const QString& name) const { return field(fieldIndex(name)); }

FieldValue RecordSet::field(int index) const {
    // Past the end or for an unknown index, a default FieldValue is returned instead of touching
    // the statement.
    if (eof() || index < 0 || index >= fieldCount()) return {};
    return FieldValue(statement_->value(index), booleans_[static_cast<size_t>(index)]);
}

void RecordSet::close() {
    statement_.reset();
    atEnd_ = true;
}

}  // namespace quorvane
