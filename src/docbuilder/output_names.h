#pragma once

#include <QString>

namespace quorvane {

// The file names of a build's outputs, all directly in the output folder. Project and database
// names go through SafeFileName, so no name can lead a file out of the folder; pages link to
// these same names (through FileLink).

// "{ProjectName}{extension}": the RTF report, the HTML Help project, index, contents and
// compiled help (extension ".rtf", ".hhp", ...).
QString ProjectFileName(const QString& projectName, const QString& extension);

// "{ProjectName}_{DatabaseName}.txt": a database's text report.
QString TextReportFileName(const QString& projectName, const QString& databaseName);

// "Database_{DatabaseID}{suffix}": the database page (".htm") and its list pages
// ("_Tables.htm", ...).
QString DatabasePageFileName(qint32 databaseID, const QString& suffix = QStringLiteral(".htm"));

// "Database_{DatabaseID}{infix}{ObjectID}.htm": an object page (infix "_Table_", "_View_", ...).
QString ObjectPageFileName(qint32 databaseID, const QString& infix, qint32 objectID);

// "Database_{DatabaseID}_Table_{TableID}.svg": the diagram on a table's page.
QString TableDiagramFileName(qint32 databaseID, qint32 tableID);

// "Database_{DatabaseID}_Diagram_{Number}.svg": a diagram of the database's Diagrams page
// ("_Diagrams.htm"), numbered from 1.
QString DatabaseDiagramFileName(qint32 databaseID, qint32 number);

// "Database_{DatabaseID}_Diagrams_{Number}.htm": a page of the diagrams, numbered from 1, when
// there are too many for the Diagrams page itself.
QString DatabaseDiagramsPageFileName(qint32 databaseID, qint32 number);

// "Changes.htm": what changed since the earlier parse.
QString ChangesPageFileName();

// "Search.htm": the search page of the site; "Search.js": the script that searches;
// "SearchIndex.js": the names and comments it searches, with their pages.
QString SearchPageFileName();
QString SearchScriptFileName();
QString SearchIndexFileName();

}  // namespace quorvane
