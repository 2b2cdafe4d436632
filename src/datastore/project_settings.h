#pragma once

#include <QString>

namespace quorvane {

// The selected project's settings, one field per settings column of t_Projects.
struct ProjectSettings {
    QString ProjectName;
    bool HTMLOutput = false;
    bool HTMLHelpOutput = false;
    bool TextOutput = false;
    bool RTFOutput = false;
    bool RTFShowDescriptions = false;
    bool ColourCodeSource = false;
    bool DocumentTableColumnDescriptions = false;
    bool DocumentJobs = false;  // never loaded
    bool DocumentStoredProcedures = false;
    bool DocumentFunctions = false;
    bool DocumentTriggers = false;
    bool DocumentTables = false;
    bool DocumentViews = false;
    bool DocumentEvents = false;
    // Relationship diagrams on the table pages and a Diagrams page per database.
    bool DocumentDiagrams = false;
    QString ReportTableHeaderBGColour;
    QString ReportTableBodyBGColour;
    QString ReportTableHeaderFGColour;
    QString ReportTableBodyFGColour;
    QString ReportHeaderHTML;
    QString ReportFooterHTML;
};

}  // namespace quorvane
