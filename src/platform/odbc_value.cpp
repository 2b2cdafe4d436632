/*
 * Converts a field's text to a 32-bit integer, trying a whole number first and then a rounded
 * decimal.
 */
#include "platform/odbc_value.h"

#include <cmath>
#include <limits>

namespace quorvane {

qint32 OdbcValue::toInt() const {
    bool ok = false;
    const QString text = text_.trimmed();
    const qint32 whole = text.toInt(&ok);
    if (ok) {
        return whole;
    }
    const double number = text.toDouble(&ok);
    // NaN or anything beyond the qint32 range, such as "3e9", gives 0.
    if (!ok || std::isnan(number) || std::abs(number) > std::numeric_limits<qint32>::max()) {
        return 0;
    }
    return static_cast<qint32>(std::lround(number));
}

}  // namespace quorvane
