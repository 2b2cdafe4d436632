#pragma once

#include <QString>

namespace quorvane {

// Whether the current row of a result set has a column of that name; false for a closed result
// set or one at its end. Works for any result set type with isOpen(), eof() and fieldIndex().
template <typename RecordSetType>
bool FieldExists(const RecordSetType& RecordSet, const QString& FieldName) {
    return RecordSet.isOpen() && !RecordSet.eof() && RecordSet.fieldIndex(FieldName) >= 0;
}

}  // namespace quorvane
