#pragma once

#include <QString>

namespace quorvane {

// A name or a server text as a log line may hold it: every control character written as an
// escape ("\n", "\r", "\t", "\x1b", "\u2028"), so that no value can end a line or start a forged
// one. Printable text, backslashes included, comes back unchanged.
QString VisibleControlCharacters(const QString& text);

}  // namespace quorvane
