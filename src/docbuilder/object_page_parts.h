#pragma once

#include <QString>
#include <optional>

#include "support/cconcat.h"

namespace quorvane {

class DocBuilderClass;

namespace catalogue {
struct Database;
struct Trigger;
}  // namespace catalogue

// The pieces the table, view, routine and trigger writers share: cell texts, the RTF report's
// rows, the source display with its copy block, and the list page / text report / RTF section
// every kind writes per database.

// Nullable cells: "Yes", "No", or nothing when the DataStore holds no value.
QString NullableText(std::optional<bool> nullable);
// A body cell's text as the page shows it: "&nbsp;" in place of nothing.
QString CellHTML(const QString& html);
// The paragraph an object page opens with: its description, or nothing when it has none.
QString DescriptionParagraph(const QString& description);
// The HTML length cell: the length when it is above zero, otherwise "&nbsp;".
QString LengthCellHTML(qint32 length);
// The RTF length cell with the separators around it, as the RTF column rows place it.
QString LengthCellRTF(qint32 length);

// The events a trigger fires on, "Insert, Delete"; empty for none.
QString TriggerEventsText(const catalogue::Trigger& trigger);

// RTF report rows. Text arguments are plain text and are escaped here.
// The one-cell title row of an object's RTF table: the name in bold, and the description below
// it when there is one to show.
QString RtfTitleRow(bool autofit, const QString& name, const QString& description);
// The five-cell heading row under a title row: an empty first cell, then the four labels.
QString RtfHeadingRow(const char* const (&labels)[4]);
// The one-cell row that holds a routine's colour-coded source.
QString RtfSourceRow(const QString& source, bool colourCoding);
// A row of four plain texts under a heading row, its first cell empty.
QString RtfTextRow(const QString (&texts)[4]);
// A column row: key, name, type, length and nullable cells (columns of the plain layout).
QString RtfColumnRow(const QString& key, const QString& name, const QString& type, qint32 length,
                     const QString& nullable);

// The table layout with description columns (columns of tables only).
QString RtfDescribedTitleRow(const QString& name, const QString& description);
QString RtfDescribedHeadingRow();
QString RtfDescribedColumnRow(const QString& key, const QString& name, const QString& description,
                              const QString& type, qint32 length, const QString& nullable);

// The source of a view, routine or trigger as the page shows it: colour-coded or plain.
QString DisplayedSource(const DocBuilderClass& builder, const QString& source);
// The copy-and-paste block under the displayed source.
QString CopyBlock(const QString& formName, const QString& label, const QString& source);

// What one kind (tables, views, stored procedures, ...) writes for one database besides its
// object pages: the list page, the kind's text report section and its RTF section. Objects are
// added as their pages are written; finish() writes the list page and, when the build makes
// them, hands the text and RTF sections on.
class KindSections {
  public:
    struct Kind {
        const char* textHeading;   // "TABLES"
        const char* rtfTitle;      // "Tables": "{DatabaseName} Tables" heads the RTF section
        const char* noneSentence;  // "No tables were found."
        const char* listTitle;     // "Tables in Database "
        const char* listSuffix;    // "_Tables.htm"
        bool inRtfReport = true;   // triggers have no part in the RTF report
        // Its writer adds nothing else to the RTF report while it builds the section, so the
        // section can go into the report in parts as it grows rather than whole at the end: the
        // tables of a 10,000-table database are 35 MB of RTF, twice that as text in memory.
        bool rtfInParts = false;
    };

    // firstDatabase: the RTF section of every later database starts on a new page.
    KindSections(const Kind& kind, DocBuilderClass& builder, const catalogue::Database& database,
                 bool firstDatabase);

    // Lists an object whose page is fileName. The RTF rows of the objects listed before it go
    // into the report here when the kind's section goes in parts and has grown long.
    void add(const QString& fileName, const QString& name);
    // The RTF section under construction, for the object's RTF rows.
    CConCat& rtf() { return rtf_; }

    // Writes the list page; ends the RTF section when the build makes one and returns it, or
    // what of it is not in the report yet (the caller decides when it goes in); returns the text
    // report section.
    struct Finished {
        QString text;
        QString rtf;
    };
    Finished finish();

  private:
    bool writesRtf() const;

    const Kind& kind_;
    DocBuilderClass& builder_;
    const catalogue::Database& database_;
    CConCat list_;
    QString text_;
    CConCat rtf_;
    qint32 count_ = 0;
};

// Appends a database's text report sections (each followed by one more line end) when the
// build makes text reports.
void AppendTextReport(DocBuilderClass& builder, const catalogue::Database& database,
                      const QString& sections);
// Appends to the RTF report when the build makes one.
void AppendRtfReport(DocBuilderClass& builder, const QString& rtf);

}  // namespace quorvane
