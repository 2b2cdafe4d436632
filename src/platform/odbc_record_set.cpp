/*
 * Wraps one executed ODBC statement as a forward-only cursor over its rows. The constructor reads
 * the column labels and fetches the first row, and each moveNext fetches the next one. Every fetch
 * reads all of the row's fields as wide text through readField before the caller sees them. Any
 * failed call goes through fail, which stores the errors and makes eof true, so reading loops
 * stop.
 */
#include "platform/odbc_record_set.h"

#include "platform/odbc_api.h"
#include "platform/odbc_session.h"

namespace quorvane {

namespace {

// Wide characters read per SQLGetData call; longer texts come in several pieces.
constexpr SQLLEN kChunkCharacters = 32 * 1024;

}  // namespace

OdbcRecordSet::OdbcRecordSet(std::shared_ptr<OdbcSession> session, OdbcHandle statement)
    : session_(std::move(session)), statement_(std::move(statement)) {
    // readLabels has already called fail; close then frees the statement, so isOpen turns false.
    if (!readLabels()) {
        close();
        return;
    }
    // Zero result columns leaves nothing to fetch, so the set starts closed.
    if (names_.isEmpty()) {
        close();
        return;
    }
    atEnd_ = false;
    fetch();
}

OdbcRecordSet::~OdbcRecordSet() = default;
OdbcRecordSet::OdbcRecordSet(OdbcRecordSet&&) noexcept = default;
OdbcRecordSet& OdbcRecordSet::operator=(OdbcRecordSet&&) noexcept = default;

void OdbcRecordSet::moveNext() {
    if (!eof()) {
        fetch();
        // Rows are counted only while a callback is set; with every = 1024 it runs after the
        // 1024th, 2048th, ... moveNext.
        if (whileReading_ && ++rowsRead_ % rowsBetweenCalls_ == 0) whileReading_();
    }
}

int OdbcRecordSet::fieldIndex(const QString& name) const {
    for (int i = 0; i < names_.size(); ++i) {
        // When two columns share a label, the first one wins.
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

OdbcValue OdbcRecordSet::field(int index) const {
    if (eof() || index < 0 || index >= row_.size()) {
        return {};
    }
    return row_[index];
}

void OdbcRecordSet::close() {
    // The statement goes first: dropping session_ may disconnect, and a statement must be freed
    // before its connection.
    statement_.reset();
    session_.reset();
    row_.clear();
    atEnd_ = true;
}

bool OdbcRecordSet::readLabels() {
    SQLSMALLINT count = 0;
    SQLRETURN result = SQLNumResultCols(statement_.get(), &count);
    if (!SQL_SUCCEEDED(result)) {
        fail(FailedCallErrors(statement_, result, "SQLNumResultCols"));
        return false;
    }
    for (SQLUSMALLINT column = 1; column <= count; ++column) {
        std::vector<SQLWCHAR> name(256);
        SQLSMALLINT length = 0;
        for (;;) {
            result = SQLColAttributeW(statement_.get(), column, SQL_DESC_LABEL, name.data(),
                                      static_cast<SQLSMALLINT>(name.size() * sizeof(SQLWCHAR)),
                                      &length, nullptr);
            // length is in bytes and leaves out the NUL. With a 2-byte SQLWCHAR, a 300-character
            // label reports 600, so needed is 301; the buffer grows to 301 and the call is
            // repeated.
            const auto needed = static_cast<size_t>(length) / sizeof(SQLWCHAR) + 1;
            if (result != SQL_SUCCESS_WITH_INFO || needed <= name.size()) {
                break;
            }
            name.resize(needed);
        }
        if (!SQL_SUCCEEDED(result)) {
            fail(FailedCallErrors(statement_, result, "SQLColAttribute"));
            return false;
        }
        names_.append(FromWide(name.data(), length / static_cast<SQLSMALLINT>(sizeof(SQLWCHAR))));
    }
    return true;
}

void OdbcRecordSet::fetch() {
    // Cleared first, so a fetch that ends or fails leaves no stale row for field().
    row_.clear();
    const SQLRETURN result = SQLFetch(statement_.get());
    if (result == SQL_NO_DATA) {
        atEnd_ = true;
        return;
    }
    if (!SQL_SUCCEEDED(result)) {
        fail(FailedCallErrors(statement_, result, "SQLFetch"));
        return;
    }
    row_.reserve(names_.size());
    // Columns are read in ascending order, which SQLGetData requires unless the driver allows any
    // order.
    for (int i = 0; i < names_.size(); ++i) {
        OdbcValue value;
        if (!readField(i, value)) {
            return;
        }
        row_.append(std::move(value));
    }
}

// Reads the column in pieces: while the driver reports the buffer too small, each piece fills
// the buffer but for its terminating NUL, and the next call goes on where it stopped.
bool OdbcRecordSet::readField(int index, OdbcValue& value) {
    if (buffer_.empty()) {
        buffer_.resize(kChunkCharacters);
    }
    auto* buffer = reinterpret_cast<SQLWCHAR*>(buffer_.data());
    const SQLLEN bufferBytes = kChunkCharacters * static_cast<SQLLEN>(sizeof(SQLWCHAR));
    const auto column = static_cast<SQLUSMALLINT>(index + 1);
    QString text;
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN result =
            SQLGetData(statement_.get(), column, SQL_C_WCHAR, buffer, bufferBytes, &indicator);
        if (result == SQL_NO_DATA) {
            break;  // the previous piece was the last
        }
        if (!SQL_SUCCEEDED(result)) {
            fail(FailedCallErrors(statement_, result, "SQLGetData"));
            return false;
        }
        // Null shows on the first piece and gives a null value; an empty text gives a non-null
        // empty one.
        if (indicator == SQL_NULL_DATA) {
            value = OdbcValue();
            return true;
        }
        // Take a 2-byte SQLWCHAR and 100,000 characters. The indicators 200,000, 134,466 and
        // 68,932 each exceed 65,534, giving three pieces of 32,767. The last call reports 3,398
        // bytes (1,699 characters) and ends the loop.
        const bool truncated =
            result == SQL_SUCCESS_WITH_INFO &&
            (indicator == SQL_NO_TOTAL || indicator > bufferBytes - SQLLEN(sizeof(SQLWCHAR)));
        const SQLLEN characters =
            truncated ? kChunkCharacters - 1 : indicator / SQLLEN(sizeof(SQLWCHAR));
        text.append(FromWide(buffer, characters));
        if (!truncated) {
            break;
        }
    }
    value = OdbcValue(std::move(text));
    return true;
}

void OdbcRecordSet::fail(OdbcErrors errors) {
    errors_ = std::move(errors);
    row_.clear();
    atEnd_ = true;
}

}  // namespace quorvane
