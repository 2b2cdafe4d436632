/*
 * Composes output file names from project and database names, which pass through SafeFileName, and
 * from numeric IDs. Object, diagram and diagrams-page names all build on DatabasePageFileName, so
 * each per-database file begins with "Database_{ID}".
 */
#include "docbuilder/output_names.h"

#include "support/text_functions.h"

namespace quorvane {

QString ProjectFileName(const QString& projectName, const QString& extension) {
    // Only the project name is made safe; the extension is joined on after that step.
    return SafeFileName(projectName) + extension;
}

QString TextReportFileName(const QString& projectName, const QString& databaseName) {
    // The names are joined before SafeFileName, so the joined name is made safe as a whole:
    // project "Sales" and database "db1" give "Sales_db1.txt" when SafeFileName leaves them
    // unchanged.
    return SafeFileName(projectName + "_" + databaseName) + ".txt";
}

QString DatabasePageFileName(qint32 databaseID, const QString& suffix) {
    return "Database_" + QString::number(databaseID) + suffix;
}

QString ObjectPageFileName(qint32 databaseID, const QString& infix, qint32 objectID) {
    // Database 3, infix "_View_" and object 12 give "Database_3_View_12.htm".
    return DatabasePageFileName(databaseID, infix + QString::number(objectID) + ".htm");
}

QString TableDiagramFileName(qint32 databaseID, qint32 tableID) {
    return DatabasePageFileName(databaseID, "_Table_" + QString::number(tableID) + ".svg");
}

QString DatabaseDiagramsPageFileName(qint32 databaseID, qint32 number) {
    return DatabasePageFileName(databaseID, "_Diagrams_" + QString::number(number) + ".htm");
}

QString DatabaseDiagramFileName(qint32 databaseID, qint32 number) {
    return DatabasePageFileName(databaseID, "_Diagram_" + QString::number(number) + ".svg");
}

QString ChangesPageFileName() { return QStringLiteral("Changes.htm"); }

QString SearchPageFileName() { return QStringLiteral("Search.htm"); }

QString SearchScriptFileName() { return QStringLiteral("Search.js"); }

QString SearchIndexFileName() { return QStringLiteral("SearchIndex.js"); }

}  // namespace quorvane
