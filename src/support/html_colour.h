#pragma once

#include <QString>

namespace quorvane {

// Whether text is a colour as the report pages write it into bgcolor and color attributes:
// "#RGB" or "#RRGGBB" in hexadecimal digits, or one of the colour names browsers know (any
// case). Nothing else: no blanks around it, no other forms.
bool IsHtmlColour(const QString& text);

}  // namespace quorvane
