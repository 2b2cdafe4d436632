#pragma once

#include <QString>

namespace quorvane {

// The envelope of the RTF report: the opening (font, colour and style tables and the report's
// level-1 heading) that the build creates the file with, and the closing brace it appends last.
// The object writers append their sections in between.
QString RtfReportOpening(const QString& projectName);
QString RtfReportClosing();

}  // namespace quorvane
