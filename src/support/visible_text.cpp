#include "support/visible_text.h"

namespace quorvane {

namespace {

// C0 controls, DEL, the C1 controls (NEL among them) and the two Unicode separators: every
// character a viewer may take for a line end or a terminal for a command.
bool IsControl(char16_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

QString Escape(char16_t c) {
    if (c == '\n') return QStringLiteral("\\n");
    if (c == '\r') return QStringLiteral("\\r");
    if (c == '\t') return QStringLiteral("\\t");
    const auto code = static_cast<uint>(c);
    return code <= 0xff ? QStringLiteral("\\x%1").arg(code, 2, 16, QChar('0'))
                        : QStringLiteral("\\u%1").arg(code, 4, 16, QChar('0'));
}

}  // namespace

QString VisibleControlCharacters(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && !IsControl(text[first].unicode())) ++first;
    if (first == text.size()) return text;  // the common case: nothing to copy

    QString shown = text.left(first);
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (IsControl(c)) {
            shown += Escape(c);
        } else {
            shown += QChar(c);
        }
    }
    return shown;
}

}  // namespace quorvane
