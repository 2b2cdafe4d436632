#pragma once

#include <QStringList>
#include <array>

#include "platform/odbc_error.h"

namespace quorvane {

// The errors the catalogue reads of one run met. Extraction logs a failed step and goes on; this
// keeps what the run's caller reports afterwards: each failed step with the reasons the driver
// gave, in the order they happened.
class ExtractionErrors {
  public:
    void add(const QString& step, const OdbcErrors& reasons);

    qint32 count() const { return static_cast<qint32>(messages_.size()); }
    // "step: reason; reason", one per failed step.
    const QStringList& messages() const { return messages_; }

  private:
    QStringList messages_;
};

// Which of the five connection versions the database's connection has; exactly one is set.
using ConnectionVersionFlags = std::array<bool, 5>;

// All five flags False, then the one for versionID True (0, 2, 3 and 4 their own; any other 1).
void SetConnectionVersionFlags(ConnectionVersionFlags& flags, qint32 versionID);

}  // namespace quorvane
