#pragma once

#include <QList>
#include <QListWidget>

namespace quorvane::testing {

// The identity every row of the list carries, top to bottom.
inline QList<qint32> RowIDs(const QListWidget& list) {
    QList<qint32> ids;
    for (int row = 0; row < list.count(); ++row) {
        ids << list.item(row)->data(Qt::UserRole).value<qint32>();
    }
    return ids;
}

}  // namespace quorvane::testing
