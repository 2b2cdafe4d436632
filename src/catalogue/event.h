#pragma once

#include <QString>

namespace quorvane::catalogue {

// A scheduled job of a database in one parse (t_Events).
struct Event {
    qint32 id = 0;
    QString name{};
    QString definer{};       // "user@host"
    QString schedule{};      // "EVERY 1 DAY STARTS '...'" or "AT '...'"
    QString status{};        // ENABLED, DISABLED or SLAVESIDE_DISABLED
    QString onCompletion{};  // PRESERVE or NOT PRESERVE
    QString comment{};
    QString text{};  // the body the event runs
};

}  // namespace quorvane::catalogue
